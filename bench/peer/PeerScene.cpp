/*
 * Turns the renderer's mesh instances into plain arrays of vertices, colours and indices, and
 * writes them out in a fixed order. Static instances are merged in world space, moving ones stay
 * in their own frame beside a transform; both go through append, which sorts triangles into
 * surfaces by look and works material and occlusion into the vertex colours. Looks are numbered in
 * one table for all meshes, and nodes name meshes by index, so write belongs after the last add.
 */
#include "bench/peer/PeerScene.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/MaterialTextures.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/StaticBatches.h"

namespace dh::peer {

namespace {

// The scene shader reads the occlusion this far off the surface, along its normal.
constexpr float kOcclusionOffset = 1.5f * OcclusionGrid::kCell;

// z turned round on both sides: a transform of our world as one of Godot's.
glm::mat4 mirroredTransform(const glm::mat4& m) {
  // The flip is its own inverse: the right one undoes the mirroring of the vertices, the left one
  // mirrors the placed result. A move by (2, 0, 5) becomes (2, 0, -5).
  const glm::mat4 flip =
      glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, -1, 0), glm::vec4(0, 0, 0, 1));
  return flip * m * flip;
}

int peerFloor(int floor) { return floor == kAnyFloor ? kPeerAnyFloor : floor; }

}  // namespace

int PeerScene::lookOf(const Look& look) {
  // The number offered is the size before the push, so a new look's number is its position in
  // looks_; map and list must grow together.
  const auto [it, added] = lookIndex_.try_emplace(look, static_cast<int>(looks_.size()));
  if (added) looks_.push_back(look);
  return it->second;
}

void PeerScene::append(const MeshInstance& instance, bool inWorld, Mesh& mesh) {
  MeshData data;
  MeshInstance local = instance;
  if (!inWorld) local.world = glm::mat4(1.0f);
  appendInstance(local, data);
  const glm::mat4 toWorld = inWorld ? glm::mat4(1.0f) : instance.world;
  // The inverse transpose keeps normals at right angles to surfaces under uneven scaling; it needs
  // a transform that can be inverted.
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  const bool blended = instance.color.a < 1.0f;
  // Each vertex is taken into the surface of its look once: (vertex, look) to its index there.
  std::unordered_map<std::uint64_t, int> taken;
  for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
    const SceneVertex& first = data.vertices[data.indices[t]];
    // The first vertex decides for the whole triangle, and its glow[3] is the material's number.
    const int look = lookOf({first.glow[3], first.glow[0], first.glow[1], first.glow[2], blended});
    auto surface =
        std::find_if(mesh.surfaces.begin(), mesh.surfaces.end(), [&](const Surface& s) { return s.look == look; });
    if (surface == mesh.surfaces.end()) {
      mesh.surfaces.push_back({});
      mesh.surfaces.back().look = look;
      // The push may have moved the surfaces, so the iterator is taken again.
      surface = std::prev(mesh.surfaces.end());
    }
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t index = data.indices[t + k];
      // The vertex fills the high 32 bits and the look the low ones, so a vertex shared by two
      // looks is stored once in each surface. New indices count on from the vertices that earlier
      // instances left there.
      const auto [found, added] = taken.try_emplace((std::uint64_t{index} << 32) | static_cast<std::uint32_t>(look),
                                                    static_cast<int>(surface->positions.size()));
      surface->indices.push_back(found->second);
      if (!added) continue;
      const SceneVertex& v = data.vertices[index];
      const MaterialLook& m = kMaterials[std::min<std::size_t>(v.glow[3], kMaterials.size() - 1)];
      // The texture's mapping, as the scene shader works it out per vertex.
      const bool swap = m.alongLength && v.uv.z > 0.5f;
      const glm::vec2 uv = (swap ? glm::vec2(v.uv.y, v.uv.x) : glm::vec2(v.uv.x, v.uv.y)) / m.repeat;
      const glm::vec3 worldPosition = glm::vec3(toWorld * glm::vec4(v.position, 1.0f));
      const glm::vec3 worldNormal = glm::normalize(normalToWorld * v.normal);
      // Read at the unmirrored world position, as the grid lies in our world. A moving mesh thus
      // keeps the shade of the place where it was added.
      const float open = occlusion_.at(worldPosition + worldNormal * kOcclusionOffset);
      // Colours are sRGB, the factor and the openness linear: their square roots scale the sRGB colour.
      const float shade = std::sqrt(m.albedo * open);
      // With albedo and openness both 0.5 the shade is 0.5, so a byte of 200 becomes about 0.39.
      // Alpha is not shaded.
      const glm::vec4 color(glm::vec3(v.color[0], v.color[1], v.color[2]) / 255.0f * shade, v.color[3] / 255.0f);
      surface->positions.push_back(mirrored(v.position));
      surface->normals.push_back(mirrored(v.normal));
      surface->uvs.push_back(uv);
      surface->colors.push_back(color);
    }
  }
}

void PeerScene::addStatics(std::span<const MeshInstance> statics) {
  std::map<std::tuple<int, int, int>, int> chunks;  // floor, square of ground: its mesh
  for (const MeshInstance& m : statics) {
    // The centre alone decides, so an instance that crosses a border goes whole into one square.
    const glm::ivec2 chunk = StaticBatches::chunkOf(m.worldCentre());
    const std::tuple<int, int, int> key{m.floor, chunk.x, chunk.y};
    const auto [it, added] = chunks.try_emplace(key, static_cast<int>(meshes_.size()));
    if (added) {
      meshes_.emplace_back();
      statics_.push_back({it->second, peerFloor(m.floor), glm::mat4(1.0f)});
    }
    append(m, true, meshes_[static_cast<std::size_t>(it->second)]);
  }
}

void PeerScene::addMoving(std::span<const MeshInstance> meshes) {
  for (const MeshInstance& m : meshes) {
    meshes_.emplace_back();
    // The reference holds because append adds surfaces to this mesh but no mesh to meshes_.
    append(m, false, meshes_.back());
    moving_.push_back({static_cast<int>(meshes_.size()) - 1, peerFloor(m.floor), mirroredTransform(m.world)});
  }
}

void PeerScene::write(VariantWriter& out) const {
  const int counts[] = {static_cast<int>(kMaterials.size()), MaterialTextures::kSize, static_cast<int>(meshes_.size())};
  out.ints(counts);
  // Each material: its shine (highlight, shininess, sheen) and its texture's texels.
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    const MaterialLook& m = kMaterials[i];
    const float shine[] = {m.highlight, m.shininess, m.sheen};
    out.reals(shine);
    out.bytes(paintMaterialLayer(i).rgba);
  }
  std::vector<int> looks;
  // Five ints a look, blended as 0 or 1; a surface's look counts in these groups.
  for (const auto& [material, r, g, b, blended] : looks_) looks.insert(looks.end(), {material, r, g, b, blended});
  out.ints(looks);
  for (const Mesh& mesh : meshes_) {
    const int count = static_cast<int>(mesh.surfaces.size());
    out.ints(std::span(&count, 1));
    for (const Surface& s : mesh.surfaces) {
      out.ints(std::span(&s.look, 1));
      out.vec3s(s.positions);
      out.vec3s(s.normals);
      out.vec2s(s.uvs);
      out.colors(s.colors);
      out.ints(s.indices);
    }
  }
  auto nodes = [&](const std::vector<Node>& list) {
    std::vector<int> ids;
    std::vector<float> transforms;
    for (const Node& n : list) {
      ids.insert(ids.end(), {n.mesh, n.floor});
      // Column by column without the bottom row: three axes, then the position, 12 floats a node.
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) transforms.push_back(n.transform[c][r]);
    }
    out.ints(ids);
    out.reals(transforms);
  };
  nodes(statics_);
  nodes(moving_);
}

}  // namespace dh::peer
