#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/CameraMath.h"
#include "engine/render/LightSelection.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderSources.h"

namespace dh {

namespace {

// How much of a spot light's half-angle is at full strength: the rest fades out softly.
constexpr float kSpotInnerFraction = 0.45f;

bool translucentColor(const glm::vec4& color) { return color.a < 1.0f; }

// Radius of a sphere around an instance, in world units.
float boundingRadius(const MeshInstance& m) {
  const float scale = std::max({glm::length(glm::vec3(m.world[0])), glm::length(glm::vec3(m.world[1])),
                                glm::length(glm::vec3(m.world[2]))});
  return glm::length(m.size) * 0.5f * scale;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : program_(shaders::kSceneVertex, shaders::kSceneFragment, "scene"),
      depthProgram_(shaders::kSceneVertex, shaders::kDepthFragment, "depth"),
      depthViewProjection_(depthProgram_.uniform("u_viewProjection")),
      depthTransform_{depthProgram_.uniform("u_model"), depthProgram_.uniform("u_normalMatrix")} {
  auto at = [this](const char* name) { return program_.uniform(name); };
  u_ = {at("u_viewProjection"), at("u_model"),         at("u_normalMatrix"), at("u_cameraPosition"),
        at("u_ambient"),        at("u_lightCount"),    at("u_lightPosition"), at("u_lightColor"),
        at("u_lightDirection"), at("u_lightInner"),    at("u_fogColor"),     at("u_fogRange"),
        at("u_specular"),       at("u_detail"),        at("u_smoothFog")};
}

SceneStats SceneRenderer::draw(const RenderFrame& frame, int width, int height) {
  SceneStats stats;
  if (builtVersion_ != frame.staticVersion) {
    batches_.rebuild(frame.meshes);
    builtVersion_ = frame.staticVersion;
  }
  glViewport(0, 0, width, height);
  glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
  glClearDepthf(1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The shapes wind their outer faces counter-clockwise in x-y-z terms; the left-handed view mirrors
  // that to clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const glm::mat4 viewProjection = projectionMatrix(frame.camera, aspect) * viewMatrix(frame.camera);
  // Past the fog's end everything is the fog colour; when that is the clear colour, nothing there shows.
  CameraView culling = frame.camera;
  if (frame.fog.color == frame.clearColor) culling.farPlane = std::min(culling.farPlane, frame.fog.end);
  const Frustum view(projectionMatrix(culling, aspect) * viewMatrix(culling));

  depthProgram_.use();
  glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  drawBatches(frame, view, false, depthTransform_, nullptr);
  drawMoving(frame, view, false, depthTransform_, nullptr);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  // Both programs share the vertex shader, so the lit pass meets exactly the depths laid down.
  program_.use();
  uploadFrame(frame, viewProjection, stats);
  const Transform lit{u_.model, u_.normalMatrix};
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  drawBatches(frame, view, false, lit, &stats);
  drawMoving(frame, view, false, lit, &stats);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawBatches(frame, view, true, lit, &stats);
  drawMoving(frame, view, true, lit, &stats);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return stats;
}

void SceneRenderer::uploadFrame(const RenderFrame& frame, const glm::mat4& viewProjection, SceneStats& stats) {
  const QualitySettings& q = qualitySettings(frame.quality);
  const Frustum lightView(viewProjection);
  const std::vector<int> chosen = selectLights(frame, lightView, std::min(q.maxLights, shaders::kMaxLights));
  lights_.count = static_cast<int>(chosen.size());
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const Light& l = frame.lights[static_cast<std::size_t>(chosen[i])];
    const float half = glm::radians(std::clamp(l.coneAngleDegrees, 1.0f, 179.0f) * 0.5f);
    lights_.position[i] = glm::vec4(l.position, l.range);
    // Colours are authored in sRGB: light in linear terms, as the shader does with surface colours.
    lights_.color[i] = glm::vec4(l.color * l.color * l.intensity, l.type == LightType::Spot ? 1.0f : 0.0f);
    lights_.direction[i] = glm::vec4(glm::normalize(l.direction), std::cos(half));
    lights_.inner[i] = std::cos(half * kSpotInnerFraction);
  }
  stats.lights = lights_.count;
  uploadedLights_.reset();

  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(frame.camera.position));
  glUniform3fv(u_.ambient, 1, glm::value_ptr(frame.ambient));
  glUniform3fv(u_.fogColor, 1, glm::value_ptr(frame.fog.color));
  glUniform2f(u_.fogRange, frame.fog.start, frame.fog.end);
  glUniform1i(u_.specular, q.specular ? 1 : 0);
  glUniform1i(u_.detail, q.surfaceDetail ? 1 : 0);
  glUniform1i(u_.smoothFog, q.smoothFog ? 1 : 0);
}

void SceneRenderer::useLightsReaching(glm::vec3 boxMin, glm::vec3 boxMax) {
  std::uint32_t mask = 0;
  for (int i = 0; i < lights_.count; ++i) {
    const glm::vec4& p = lights_.position[static_cast<std::size_t>(i)];
    if (lightReachesBox(glm::vec3(p), p.w, boxMin, boxMax)) mask |= 1u << i;
  }
  if (uploadedLights_ == mask) return;
  FrameLights used;
  for (int i = 0; i < lights_.count; ++i) {
    if ((mask & (1u << i)) == 0) continue;
    const auto from = static_cast<std::size_t>(i), to = static_cast<std::size_t>(used.count++);
    used.position[to] = lights_.position[from];
    used.color[to] = lights_.color[from];
    used.direction[to] = lights_.direction[from];
    used.inner[to] = lights_.inner[from];
  }
  glUniform1i(u_.lightCount, used.count);
  glUniform4fv(u_.lightPosition, used.count, glm::value_ptr(used.position[0]));
  glUniform4fv(u_.lightColor, used.count, glm::value_ptr(used.color[0]));
  glUniform4fv(u_.lightDirection, used.count, glm::value_ptr(used.direction[0]));
  glUniform1fv(u_.lightInner, used.count, used.inner.data());
  uploadedLights_ = mask;
}

void SceneRenderer::drawBatches(const RenderFrame& frame, const Frustum& view, bool translucent, Transform t,
                                SceneStats* stats) {
  const glm::mat4 identity(1.0f);
  const glm::mat3 identity3(1.0f);
  glUniformMatrix4fv(t.model, 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(t.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));

  // The camera's own floor first and nearest first, so that depth testing rejects what lies behind.
  std::vector<const StaticBatches::Batch*> order;
  for (const StaticBatches::Batch& b : batches_.batches()) {
    if (b.translucent != translucent || !floorInView(b.floor, frame.camera.floor)) continue;
    if (!view.intersectsBox(b.boundsMin, b.boundsMax)) continue;
    order.push_back(&b);
  }
  auto rank = [&](const StaticBatches::Batch* b) {
    const glm::vec3 centre = (b->boundsMin + b->boundsMax) * 0.5f;
    return std::pair(b->floor != frame.camera.floor, glm::distance(centre, frame.camera.position));
  };
  std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  for (const StaticBatches::Batch* b : order) {
    if (stats) useLightsReaching(b->boundsMin, b->boundsMax);
    b->mesh->draw();
    if (!stats) continue;
    ++stats->drawCalls;
    stats->triangles += b->triangles;
  }
}

void SceneRenderer::drawMoving(const RenderFrame& frame, const Frustum& view, bool translucent, Transform t,
                               SceneStats* stats) {
  std::vector<const MeshInstance*> visible;
  for (const MeshInstance& m : frame.meshes) {
    if (m.isStatic || translucentColor(m.color) != translucent || !floorInView(m.floor, frame.camera.floor)) continue;
    if (!view.intersectsSphere(glm::vec3(m.world[3]), boundingRadius(m))) continue;
    visible.push_back(&m);
  }
  if (translucent) {  // far to near, so that each blends over what lies behind it
    auto distance = [&](const MeshInstance* m) { return glm::distance(glm::vec3(m->world[3]), frame.camera.position); };
    std::sort(visible.begin(), visible.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
  }
  for (const MeshInstance* m : visible) {
    const ShapeCache::Entry& shape = shapes_.get(m->shape, m->size);
    if (stats) {
      const glm::vec3 centre(m->world[3]);
      const float radius = boundingRadius(*m);
      useLightsReaching(centre - radius, centre + radius);
    }
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m->world)));
    glUniformMatrix4fv(t.model, 1, GL_FALSE, glm::value_ptr(m->world));
    glUniformMatrix3fv(t.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glVertexAttrib4fv(shaders::kColor, glm::value_ptr(glm::clamp(m->color, 0.0f, 1.0f)));
    glVertexAttrib4f(shaders::kGlow, std::clamp(m->emissive.r, 0.0f, 1.0f), std::clamp(m->emissive.g, 0.0f, 1.0f),
                     std::clamp(m->emissive.b, 0.0f, 1.0f), static_cast<float>(m->material) / 255.0f);
    // A mirroring transform turns the faces inside out.
    glFrontFace(glm::determinant(glm::mat3(m->world)) < 0 ? GL_CCW : GL_CW);
    shape.mesh->draw();
    if (!stats) continue;
    ++stats->drawCalls;
    stats->triangles += shape.triangles;
  }
  glFrontFace(GL_CW);
}

}  // namespace dh
