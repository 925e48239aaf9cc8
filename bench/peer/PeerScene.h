#pragma once
// The benchmark's house turned into what a Godot 3 scene is made of: meshes with one surface per
// stock material (a surface can have one texture and one glow), in Godot's right-handed world (z
// mirrored), the baked occlusion and each material's colour factor carried in the vertex colours,
// since a stock material has no 3-D texture to sample.
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "bench/peer/VariantWriter.h"
#include "engine/render/OcclusionBake.h"
#include "engine/render/RenderFrame.h"

namespace dh::peer {

// Ours is left-handed (z forward), Godot's right-handed: the same place with z turned round.
inline glm::vec3 mirrored(glm::vec3 v) { return {v.x, v.y, -v.z}; }

class PeerScene {
 public:
  struct Surface {
    int look = 0;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<int> indices;
  };
  struct Mesh {
    std::vector<Surface> surfaces;
  };
  struct Node {
    int mesh = 0;
    int floor = 0;
    glm::mat4 transform{1.0f};  // Godot's world
  };

  explicit PeerScene(const OcclusionGrid& occlusion) : occlusion_(occlusion) {}
  // The static meshes merged as the renderer batches them: one mesh per floor and square of ground.
  void addStatics(std::span<const MeshInstance> statics);
  // The moving meshes where they stand: a mesh each, in its own frame, placed by a transform.
  void addMoving(std::span<const MeshInstance> meshes);
  // The materials' textures and shine, the looks, the meshes, then the static and moving nodes.
  void write(VariantWriter& out) const;
  const std::vector<Mesh>& meshes() const { return meshes_; }
  const std::vector<Node>& moving() const { return moving_; }

 private:
  // Material, glow (bytes), blended.
  using Look = std::tuple<int, int, int, int, bool>;

  // Appends the instance to `mesh`, in the world or in its own frame; either way the occlusion is
  // read where it stands.
  void append(const MeshInstance& instance, bool inWorld, Mesh& mesh);
  int lookOf(const Look& look);

  const OcclusionGrid& occlusion_;
  std::map<Look, int> lookIndex_;
  std::vector<Look> looks_;
  std::vector<Mesh> meshes_;
  std::vector<Node> statics_, moving_;
};

// Floors as Godot's script reads them: kAnyFloor becomes this.
constexpr int kPeerAnyFloor = -1000;

}  // namespace dh::peer
