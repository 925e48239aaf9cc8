#pragma once
// Ambient occlusion baked from the static meshes: the house never moves, so how enclosed each spot is
// can be worked out once, as a grid of cells over everything static. A cell's openness falls with the
// solid that lies close to it along the six axis directions beyond the one surface it sits against:
// a wall alone leaves it open, a corner darkens it, under a table or a bed more, inside a cupboard
// most. The renderer samples it a little off every surface it shades (OcclusionVolume).
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace dh {

struct OcclusionGrid {
  static constexpr float kCell = 0.25f;        // metres
  glm::ivec3 dims{1};                          // a bake's sides are never powers of two
  glm::vec3 origin{0.0f};                      // the world position of the first cell's lower corner
  std::vector<std::uint8_t> openness = {255};  // x fastest, then y, then z; 255 open, 0 shut in

  std::size_t index(glm::ivec3 c) const { return (static_cast<std::size_t>(c.z) * dims.y + c.y) * dims.x + c.x; }
  // The openness (0..1) of the cell holding `p`; open outside the grid.
  float at(glm::vec3 p) const;
};

// Of the static meshes, the opaque ones enclose; flat ones (rugs, cloths), translucent ones and clutter
// smaller than a cell do not. Shapes count as their boxes, models (converted furniture) by their surfaces.
OcclusionGrid bakeOcclusion(std::span<const MeshInstance> meshes);

}  // namespace dh
