#include "engine/render/OcclusionBake.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dh {

namespace {

constexpr float kCell = OcclusionGrid::kCell;
constexpr int kReach = 4;                 // cells: solid further than this along a direction does not count
constexpr float kDarkening = 0.75f;       // how fast openness falls with the solid around
constexpr std::size_t kMaxCells = 1u << 24;

bool encloses(const MeshInstance& m) {
  if (!m.isStatic || m.color.a < 1.0f || m.shape == MeshShape::Plane) return false;
  return std::max({m.size.x, m.size.y, m.size.z}) >= kCell;
}

// The world box around the instance's box.
void worldBox(const MeshInstance& m, glm::vec3& lo, glm::vec3& hi) {
  const glm::mat3 turn(m.world);
  const glm::vec3 h = m.size * 0.5f;
  const glm::vec3 half = glm::abs(turn[0]) * h.x + glm::abs(turn[1]) * h.y + glm::abs(turn[2]) * h.z;
  lo = glm::vec3(m.world[3]) - half;
  hi = glm::vec3(m.world[3]) + half;
}

}  // namespace

float OcclusionGrid::at(glm::vec3 p) const {
  const glm::ivec3 c(glm::floor((p - origin) / kCell));
  if (glm::any(glm::lessThan(c, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(c, dims))) return 1;
  return openness[index(c)] / 255.0f;
}

OcclusionGrid bakeOcclusion(std::span<const MeshInstance> meshes) {
  OcclusionGrid grid;
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (const MeshInstance& m : meshes) {
    if (!encloses(m)) continue;
    glm::vec3 a, b;
    worldBox(m, a, b);
    lo = glm::min(lo, a);
    hi = glm::max(hi, b);
  }
  if (!(lo.x <= hi.x)) return grid;
  // A margin of open cells all round, so that the texture's clamped edge reads as open.
  grid.origin = lo - 2.0f * kCell;
  grid.dims = glm::ivec3(glm::ceil((hi - lo) / kCell)) + 4;
  const std::size_t cells = static_cast<std::size_t>(grid.dims.x) * grid.dims.y * grid.dims.z;
  if (cells > kMaxCells) return OcclusionGrid{};  // far larger than a house: leave everything open

  // Which cells are solid: those whose centre lies in a box (thin boxes count a cell thick).
  std::vector<std::uint8_t> solid(cells, 0);
  for (const MeshInstance& m : meshes) {
    if (!encloses(m)) continue;
    glm::vec3 a, b;
    worldBox(m, a, b);
    const glm::mat4 toObject = glm::inverse(m.world);
    const glm::vec3 half = glm::max(m.size * 0.5f, glm::vec3(kCell * 0.5f));
    const glm::ivec3 c0 = glm::clamp(glm::ivec3(glm::floor((a - grid.origin) / kCell - 0.5f)), glm::ivec3(0), grid.dims - 1);
    const glm::ivec3 c1 = glm::clamp(glm::ivec3(glm::ceil((b - grid.origin) / kCell - 0.5f)), glm::ivec3(0), grid.dims - 1);
    for (int z = c0.z; z <= c1.z; ++z)
      for (int y = c0.y; y <= c1.y; ++y)
        for (int x = c0.x; x <= c1.x; ++x) {
          const glm::vec3 centre = grid.origin + (glm::vec3(x, y, z) + 0.5f) * kCell;
          // The object's scale is in its matrix: measure in its unscaled frame.
          const glm::vec3 p = glm::vec3(toObject * glm::vec4(centre, 1.0f));
          if (glm::all(glm::lessThanEqual(glm::abs(p), half))) solid[grid.index({x, y, z})] = 1;
        }
  }

  // Along each of the six directions, how near the first solid cell is: full weight next door,
  // none beyond the reach. Summed, less the one surface a shaded spot always sits against.
  std::vector<float> around(cells, 0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (int step : {-1, 1}) {
      glm::ivec3 c(0);
      for (c[u] = 0; c[u] < grid.dims[u]; ++c[u])
        for (c[v] = 0; c[v] < grid.dims[v]; ++c[v]) {
          // Walk against the direction, so that the last solid cell seen is the first one along it.
          int lastSolid = -1000000;
          const int n = grid.dims[axis];
          for (int i = 0; i < n; ++i) {
            c[axis] = step > 0 ? n - 1 - i : i;
            const std::size_t k = grid.index(c);
            if (solid[k]) {
              lastSolid = c[axis];
              continue;
            }
            const int distance = std::abs(lastSolid - c[axis]);
            around[k] += std::max(0.0f, 1.0f - static_cast<float>(distance - 1) / kReach);
          }
        }
    }
  }

  // Softened over the neighbouring open cells, so that the sampled light has no steps.
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<float> blurred(cells, 0.0f);
    glm::ivec3 step(0);
    step[axis] = 1;
    for (int z = 0; z < grid.dims.z; ++z)
      for (int y = 0; y < grid.dims.y; ++y)
        for (int x = 0; x < grid.dims.x; ++x) {
          const glm::ivec3 c(x, y, z);
          if (solid[grid.index(c)]) continue;
          float sum = 0, weight = 0;
          for (const auto& [at, w] : {std::pair(glm::max(c - step, glm::ivec3(0)), 0.25f), std::pair(c, 0.5f),
                                      std::pair(glm::min(c + step, grid.dims - 1), 0.25f)}) {
            const std::size_t k = grid.index(at);
            if (solid[k]) continue;
            sum += w * around[k];
            weight += w;
          }
          blurred[grid.index(c)] = sum / weight;
        }
    around.swap(blurred);
  }

  grid.openness.assign(cells, 0);
  for (std::size_t k = 0; k < cells; ++k) {
    if (solid[k]) continue;
    const float extra = std::max(0.0f, around[k] - 1.0f);
    grid.openness[k] = static_cast<std::uint8_t>(std::lround(255.0f / (1.0f + kDarkening * extra)));
  }
  return grid;
}

}  // namespace dh
