#include "Convert.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <meshoptimizer.h>
#include <stb_image.h>
#include <tiny_obj_loader.h>

namespace dh::meshconv {
namespace {

// Faces meeting at less than this keep one smooth normal at their shared corners.
constexpr float kCreaseDegrees = 50.0f;
// How far the simplifier may move the surface, relative to the model's extent, before it is let off
// its topology (the sloppy pass) to meet the budget.
constexpr float kSimplifyError = 0.02f;
constexpr std::size_t kFewestFaces = 12;  // a surface keeps at least these (or all it has)

struct Group {
  int material = -1;
  std::vector<glm::vec3> positions;  // welded
  std::vector<unsigned> triangles;
};

// The mean colour of a texture image (sRGB bytes, as the MTL colour is), or white when unreadable.
glm::vec3 meanColour(const std::string& path) {
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 3);
  if (!pixels) return glm::vec3(1.0f);
  glm::dvec3 sum(0.0);
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  for (std::size_t i = 0; i < count; ++i) sum += glm::dvec3(pixels[3 * i], pixels[3 * i + 1], pixels[3 * i + 2]);
  stbi_image_free(pixels);
  return glm::vec3(sum / (255.0 * static_cast<double>(count)));
}

// The faces of every shape, grouped by material, their corners welded by position.
std::vector<Group> readGroups(const tinyobj::attrib_t& attrib, const std::vector<tinyobj::shape_t>& shapes,
                              const glm::mat3& turn) {
  std::map<int, Group> groups;
  std::map<int, std::map<std::array<float, 3>, unsigned>> welded;
  for (const tinyobj::shape_t& shape : shapes) {
    const auto& m = shape.mesh;
    for (std::size_t f = 0; f < m.num_face_vertices.size(); ++f) {
      const int id = m.material_ids.empty() ? -1 : m.material_ids[f];
      Group& g = groups[id];
      g.material = id;
      auto& seen = welded[id];
      std::array<unsigned, 3> corner{};
      for (std::size_t c = 0; c < 3; ++c) {
        const auto vi = static_cast<std::size_t>(m.indices[3 * f + c].vertex_index);
        const std::array<float, 3> p{attrib.vertices[3 * vi], attrib.vertices[3 * vi + 1], attrib.vertices[3 * vi + 2]};
        const auto [it, added] = seen.emplace(p, static_cast<unsigned>(g.positions.size()));
        // The OBJ's frame is right-handed, the game's left-handed: x is mirrored, so that the
        // model's front (+z in the catalogue) faces the game's forward, +z, out of the wall.
        if (added) g.positions.push_back(turn * glm::vec3(p[0], p[1], p[2]) * glm::vec3(-1, 1, 1));
        corner[c] = it->second;
      }
      if (corner[0] == corner[1] || corner[1] == corner[2] || corner[0] == corner[2]) continue;
      // Mirroring turns the winding over: swap two corners to keep the faces outward.
      g.triangles.insert(g.triangles.end(), {corner[0], corner[2], corner[1]});
    }
  }
  std::vector<Group> out;
  for (auto& [id, g] : groups)
    if (!g.triangles.empty()) out.push_back(std::move(g));
  return out;
}

std::vector<unsigned> simplify(const Group& g, std::size_t targetFaces) {
  if (g.triangles.size() / 3 <= targetFaces) return g.triangles;
  const std::size_t target = std::max<std::size_t>(targetFaces, 1) * 3;
  std::vector<unsigned> out(g.triangles.size());
  const float* points = &g.positions[0].x;
  std::size_t n = meshopt_simplify(out.data(), g.triangles.data(), g.triangles.size(), points, g.positions.size(),
                                   sizeof(glm::vec3), target, kSimplifyError, 0, nullptr);
  if (n > target)  // the error bound held it back: let it off the topology to meet the budget
    n = meshopt_simplifySloppy(out.data(), g.triangles.data(), g.triangles.size(), points, g.positions.size(),
                               sizeof(glm::vec3), target, 1.0f, nullptr);
  out.resize(n);
  return out;
}

// Each corner takes the mean of the face normals around its point that lie within the crease angle
// of its own face's; corners of equal point and normal become one vertex.
void shade(const std::vector<glm::vec3>& points, const std::vector<unsigned>& triangles, Surface& s) {
  std::vector<glm::vec3> faceNormal(triangles.size() / 3);
  std::vector<std::vector<std::size_t>> around(points.size());
  for (std::size_t f = 0; f < faceNormal.size(); ++f) {
    const glm::vec3 a = points[triangles[3 * f]], b = points[triangles[3 * f + 1]], c = points[triangles[3 * f + 2]];
    faceNormal[f] = glm::cross(b - a, c - a);  // area-weighted
    for (std::size_t k = 0; k < 3; ++k) around[triangles[3 * f + k]].push_back(f);
  }
  const float crease = std::cos(glm::radians(kCreaseDegrees));
  std::map<std::pair<unsigned, std::array<int, 3>>, unsigned> made;
  for (std::size_t f = 0; f < faceNormal.size(); ++f) {
    const float own = glm::length(faceNormal[f]);
    if (own <= 0.0f) continue;
    const glm::vec3 unit = faceNormal[f] / own;
    std::array<unsigned, 3> corner{};
    for (std::size_t k = 0; k < 3; ++k) {
      const unsigned p = triangles[3 * f + k];
      glm::vec3 sum(0.0f);
      for (const std::size_t other : around[p]) {
        const float len = glm::length(faceNormal[other]);
        if (len > 0.0f && glm::dot(faceNormal[other] / len, unit) >= crease) sum += faceNormal[other];
      }
      const glm::vec3 n = glm::normalize(sum);
      const std::array<int, 3> key{static_cast<int>(std::lround(n.x * 1000)), static_cast<int>(std::lround(n.y * 1000)),
                                   static_cast<int>(std::lround(n.z * 1000))};
      const auto [it, added] = made.emplace(std::pair(p, key), static_cast<unsigned>(s.positions.size()));
      if (added) {
        s.positions.push_back(points[p]);
        s.normals.push_back(n);
      }
      corner[k] = it->second;
    }
    s.triangles.insert(s.triangles.end(), corner.begin(), corner.end());
  }
  if (!s.triangles.empty())
    meshopt_optimizeVertexCache(s.triangles.data(), s.triangles.data(), s.triangles.size(), s.positions.size());
}

}  // namespace

std::size_t Model::faces() const {
  std::size_t n = 0;
  for (const Surface& s : surfaces) n += s.triangles.size() / 3;
  return n;
}

Model convertObj(const std::string& objPath, const Options& options) {
  tinyobj::ObjReaderConfig config;
  config.triangulate = true;
  config.mtl_search_path = std::filesystem::path(objPath).parent_path().string();
  tinyobj::ObjReader reader;
  if (!reader.ParseFromFile(objPath, config)) throw std::runtime_error(objPath + ": " + reader.Error());
  std::vector<Group> groups = readGroups(reader.GetAttrib(), reader.GetShapes(), options.rotation);
  if (groups.empty()) throw std::runtime_error(objPath + ": no faces");

  // Fitted to the asked extent (or centimetres made metres) and centred.
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (const Group& g : groups)
    for (const glm::vec3& p : g.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  const glm::vec3 extent = glm::max(hi - lo, glm::vec3(1e-6f));
  Model model;
  model.size = options.size == glm::vec3(0) ? extent * 0.01f : options.size;
  const glm::vec3 stretch = model.size / extent, middle = (lo + hi) * 0.5f;
  for (Group& g : groups)
    for (glm::vec3& p : g.positions) p = (p - middle) * stretch;

  // Each surface's share of the budget is by its faces, but a small part (a handle, an eye) keeps a
  // few faces at least, set aside from the budget first.
  const auto budget = static_cast<std::size_t>(options.faces);
  for (const Group& g : groups) model.sourceFaces += g.triangles.size() / 3;
  auto least = [](const Group& g) { return std::min(g.triangles.size() / 3, kFewestFaces); };
  auto small = [&](const Group& g) { return budget * (g.triangles.size() / 3) < least(g) * model.sourceFaces; };
  std::size_t reserved = 0, sharing = 0;
  for (const Group& g : groups) {
    if (small(g)) reserved += least(g);
    else sharing += g.triangles.size() / 3;
  }
  const std::size_t rest = budget > reserved ? budget - reserved : 0;
  const auto& materials = reader.GetMaterials();
  for (const Group& g : groups) {
    const std::size_t share = small(g) ? least(g) : rest * (g.triangles.size() / 3) / std::max<std::size_t>(sharing, 1);
    Surface s;
    if (g.material >= 0) {
      const tinyobj::material_t& m = materials[static_cast<std::size_t>(g.material)];
      s.mtl = m.name;
      glm::vec3 colour(m.diffuse[0], m.diffuse[1], m.diffuse[2]);
      if (!m.diffuse_texname.empty()) colour *= meanColour(config.mtl_search_path + "/" + m.diffuse_texname);
      s.color = glm::vec4(glm::clamp(colour, 0.0f, 1.0f), std::clamp(static_cast<float>(m.dissolve), 0.0f, 1.0f));
    }
    const auto named = options.surfaceMaterials.find(s.mtl);
    s.material = named != options.surfaceMaterials.end() ? named->second : options.material;
    shade(g.positions, simplify(g, share), s);
    if (!s.triangles.empty()) model.surfaces.push_back(std::move(s));
  }
  if (model.surfaces.empty()) throw std::runtime_error(objPath + ": nothing left within the face budget");
  return model;
}

std::string modelJson(const Model& model) {
  std::ostringstream out;
  auto list = [&](const auto& values, auto each) {
    out << '[';
    bool first = true;
    for (const auto& v : values) {
      out << (first ? "" : ",");
      first = false;
      each(v);
    }
    out << ']';
  };
  auto mm = [](float metres) { return std::lround(metres * 1000.0f); };
  auto unit = [](float v) { return std::lround(v * 1000.0f); };
  out << "{\"model\": 1, \"size\": [" << model.size.x << ", " << model.size.y << ", " << model.size.z
      << "],\n \"surfaces\": [";
  for (std::size_t i = 0; i < model.surfaces.size(); ++i) {
    const Surface& s = model.surfaces[i];
    out << (i ? ",\n  " : "\n  ") << "{\"color\": [" << s.color.r << ", " << s.color.g << ", " << s.color.b << ", "
        << s.color.a << "], \"material\": \"" << s.material << "\",\n   \"positions\": ";
    list(s.positions, [&](const glm::vec3& p) { out << mm(p.x) << ',' << mm(p.y) << ',' << mm(p.z); });
    out << ",\n   \"normals\": ";
    list(s.normals, [&](const glm::vec3& n) { out << unit(n.x) << ',' << unit(n.y) << ',' << unit(n.z); });
    out << ",\n   \"triangles\": ";
    list(s.triangles, [&](unsigned t) { out << t; });
    out << '}';
  }
  out << "\n ]}\n";
  return out.str();
}

}  // namespace dh::meshconv
