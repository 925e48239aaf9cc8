#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dh {

namespace {

// Round shapes take one segment per this much of their circumference, between the two counts: a
// thin limb, a knob or an eye needs far fewer than a table top to look as round on screen.
constexpr float kSegmentLength = 0.05f;
constexpr int kFewestSegments = 8;
constexpr int kMostSegments = 20;

int segmentsFor(glm::vec3 size) {
  const float around = std::numbers::pi_v<float> * std::max(size.x, size.z);
  return std::clamp(static_cast<int>(std::ceil(around / kSegmentLength)), kFewestSegments, kMostSegments);
}

struct Builder {
  MeshData& out;
  glm::vec3 size;
  int segments = segmentsFor(size);  // around cylinders, cones, spheres and capsules
  int rings =
      std::max(6, 2 * static_cast<int>(std::lround(0.3f * static_cast<float>(segments))));  // pole to pole, even

  float turnOf(int segment) const {
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
  }
  glm::vec2 around(int segment) const { return {std::cos(turnOf(segment)), std::sin(turnOf(segment))}; }

  std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec3 uv) {
    out.vertices.push_back({p, glm::normalize(n), uv, {255, 255, 255, 255}, {0, 0, 0, 0}});
    return static_cast<std::uint32_t>(out.vertices.size() - 1);
  }
  // On a flat face lying level (a floor, a top): u along its longer side.
  std::uint32_t level(glm::vec3 p, glm::vec3 n) {
    return size.x >= size.z ? vertex(p, n, {p.x, p.z, 0}) : vertex(p, n, {p.z, p.x, 0});
  }
  // Round the vertical axis: u the distance along the circumference, v the height.
  std::uint32_t onRound(glm::vec3 p, glm::vec3 n, float turn) {
    const float radius = 0.25f * (size.x + size.z);
    const float longer = size.y > 2.0f * std::numbers::pi_v<float> * radius ? 1.0f : 0.0f;
    return vertex(p, n, {turn * radius, p.y, longer});
  }

  // Adds the triangle facing the way its vertices' normals point; drops degenerate ones (poles).
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& va = out.vertices[a];
    const auto& vb = out.vertices[b];
    const auto& vc = out.vertices[c];
    const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, face) < 1e-14f) return;
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    out.indices.insert(out.indices.end(), {a, b, c});
  }

  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
};

void box(Builder& b) {
  const glm::vec3 h = b.size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = side;
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      // A side's texture stands upright: u level, v up.
      const int level = axis == 0 ? 2 : 0;
      std::array<std::uint32_t, 4> corner{};
      for (int i = 0; i < 4; ++i) {
        glm::vec3 p(0.0f);
        p[axis] = side * h[axis];
        p[u] = (i == 0 || i == 3 ? -1.0f : 1.0f) * h[u];
        p[v] = (i < 2 ? -1.0f : 1.0f) * h[v];
        corner[i] = axis == 1 ? b.level(p, n) : b.vertex(p, n, {p[level], p.y, b.size.y > b.size[level] ? 1.0f : 0.0f});
      }
      b.quad(corner[0], corner[1], corner[2], corner[3]);
    }
  }
}

// A plane keeps its own axes, u along x and v along z, whichever is longer: stood up against a wall
// (a picture, a lining) its texture stays upright.
void plane(Builder& b) {
  const glm::vec3 h = b.size * 0.5f;
  const glm::vec3 up(0, 1, 0);
  const float longer = b.size.z > b.size.x ? 1.0f : 0.0f;
  auto corner = [&](float x, float z) { return b.vertex({x, 0, z}, up, {x, z, longer}); };
  b.quad(corner(-h.x, -h.z), corner(h.x, -h.z), corner(h.x, h.z), corner(-h.x, h.z));
}

// A disc at height y facing `ny` (+1 up, -1 down).
void cap(Builder& b, float y, float ny) {
  const glm::vec3 h = b.size * 0.5f;
  const glm::vec3 n(0, ny, 0);
  const std::uint32_t centre = b.level({0, y, 0}, n);
  const std::uint32_t first = static_cast<std::uint32_t>(b.out.vertices.size());
  for (int s = 0; s <= b.segments; ++s) {
    const glm::vec2 c = b.around(s);
    b.level({c.x * h.x, y, c.y * h.z}, n);
  }
  for (auto s = 0u; s < static_cast<unsigned>(b.segments); ++s) b.triangle(centre, first + s, first + s + 1);
}

// The side of a cylinder (top radius scale 1) or a cone (top radius scale 0).
void roundSide(Builder& b, float topScale) {
  const glm::vec3 h = b.size * 0.5f;
  const std::uint32_t first = static_cast<std::uint32_t>(b.out.vertices.size());
  for (int s = 0; s <= b.segments; ++s) {
    const glm::vec2 c = b.around(s);
    // Slope of the side: the normal leans up by how much the radius shrinks per height.
    const glm::vec3 n(c.x / h.x, (1.0f - topScale) / (2.0f * h.y), c.y / h.z);
    b.onRound({c.x * h.x, -h.y, c.y * h.z}, n, b.turnOf(s));
    b.onRound({c.x * h.x * topScale, h.y, c.y * h.z * topScale}, n, b.turnOf(s));
  }
  for (int s = 0; s < b.segments; ++s) {
    const std::uint32_t i = first + 2 * static_cast<std::uint32_t>(s);
    b.quad(i, i + 2, i + 3, i + 1);
  }
}

// An ellipsoid of radii r whose upper half is lifted by `stretch` and lower half lowered by it.
void roundedBody(Builder& b, glm::vec3 r, float stretch) {
  const std::uint32_t first = static_cast<std::uint32_t>(b.out.vertices.size());
  const int rows = b.rings + 2;  // the equator ring appears twice when stretched
  for (int row = 0; row < rows; ++row) {
    const int ring = row <= b.rings / 2 ? row : row - 1;
    const bool upper = row <= b.rings / 2;
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(b.rings);
    for (int s = 0; s <= b.segments; ++s) {
      const glm::vec2 c = b.around(s);
      const glm::vec3 d(std::sin(polar) * c.x, std::cos(polar), std::sin(polar) * c.y);
      const glm::vec3 p = d * r + glm::vec3(0, upper ? stretch : -stretch, 0);
      b.onRound(p, d / r, b.turnOf(s));
    }
  }
  const auto width = static_cast<std::uint32_t>(b.segments + 1);
  for (std::uint32_t row = 0; row + 1 < static_cast<std::uint32_t>(rows); ++row) {
    for (std::uint32_t s = 0; s + 1 < width; ++s) {
      const std::uint32_t i = first + row * width + s;
      b.quad(i, i + 1, i + width + 1, i + width);
    }
  }
}

}  // namespace

void appendShape(Shape shape, glm::vec3 size, MeshData& out) {
  Builder b{out, glm::max(size, glm::vec3(1e-4f))};
  const glm::vec3 h = b.size * 0.5f;
  switch (shape) {
    case Shape::Box: box(b); break;
    case Shape::Plane: plane(b); break;
    case Shape::Cylinder:
      roundSide(b, 1.0f);
      cap(b, h.y, 1.0f);
      cap(b, -h.y, -1.0f);
      break;
    case Shape::Cone:
      roundSide(b, 0.0f);
      cap(b, -h.y, -1.0f);
      break;
    case Shape::Sphere: roundedBody(b, h, 0.0f); break;
    case Shape::Capsule: {
      const float radius = std::min({h.x, h.z, h.y});
      roundedBody(b, {h.x, radius, h.z}, h.y - radius);
      break;
    }
  }
}

void appendInstance(const MeshInstance& instance, MeshData& out) {
  const std::size_t firstVertex = out.vertices.size();
  const std::size_t firstIndex = out.indices.size();
  if (instance.model) {
    const MeshData& model = instance.model->data;
    out.vertices.insert(out.vertices.end(), model.vertices.begin(), model.vertices.end());
    for (const std::uint32_t i : model.indices) out.indices.push_back(static_cast<std::uint32_t>(firstVertex) + i);
  } else {
    appendShape(instance.shape, instance.size, out);
  }

  const glm::mat3 linear(instance.world);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const std::array<std::uint8_t, 4> color{byte(instance.color.r), byte(instance.color.g), byte(instance.color.b),
                                          byte(instance.color.a)};
  const std::array<std::uint8_t, 4> glow{byte(instance.emissive.r), byte(instance.emissive.g),
                                         byte(instance.emissive.b), static_cast<std::uint8_t>(instance.material)};
  for (std::size_t i = firstVertex; i < out.vertices.size(); ++i) {
    SceneVertex& v = out.vertices[i];
    v.position = glm::vec3(instance.world * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    if (instance.model) continue;
    v.color = color;
    v.glow = glow;
  }
  // A mirroring transform turns every face inside out: turn them back.
  if (glm::determinant(linear) < 0) {
    for (std::size_t i = firstIndex; i < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
  }
}

MeshModel modelOf(const std::vector<MeshInstance>& shapes) {
  MeshModel m;
  for (const MeshInstance& shape : shapes) appendInstance(shape, m.data);
  if (m.data.vertices.empty()) return m;
  m.boundsMin = glm::vec3(INFINITY);
  m.boundsMax = glm::vec3(-INFINITY);
  for (const SceneVertex& v : m.data.vertices) {
    m.boundsMin = glm::min(m.boundsMin, v.position);
    m.boundsMax = glm::max(m.boundsMax, v.position);
  }
  return m;
}

}  // namespace dh
