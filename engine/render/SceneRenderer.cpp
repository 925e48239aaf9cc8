#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/CameraMath.h"
#include "engine/render/LightSelection.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/OcclusionBake.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderSources.h"

namespace dh {

namespace {

// How much of a spot light's half-angle is at full strength: the rest fades out softly.
constexpr float kSpotInnerFraction = 0.45f;
constexpr float kVignetteStrength = 0.45f;
constexpr float kGrainSteps = 3.0f;  // 8-bit steps

// The lit program's compiled-in effects, one bit each, as the quality asks for them.
struct Effect {
  unsigned bit;
  const char* define;
  bool QualitySettings::*on;
};
constexpr std::array<Effect, 5> kEffects{{
    {1u, "DETAIL", &QualitySettings::surfaceDetail},
    {2u, "SPECULAR", &QualitySettings::specular},
    {4u, "SMOOTH_FOG", &QualitySettings::smoothFog},
    {8u, "VIGNETTE", &QualitySettings::vignette},
    {16u, "FILM_GRAIN", &QualitySettings::filmGrain},
}};

unsigned effectsOf(const QualitySettings& q) {
  unsigned bits = 0;
  for (const Effect& e : kEffects)
    if (q.*e.on) bits |= e.bit;
  return bits;
}

// A scene program's source: the effects' #defines and the numbers of spot and point lights it shades.
std::string glsl(const std::string& body, unsigned effects = 0, int spots = 0, int points = 0) {
  std::vector<std::string> defines;
  for (const Effect& e : kEffects)
    if (effects & e.bit) defines.emplace_back(e.define);
  // Occlusion is sampled a cell and a half off the surface: in front of it, clear of the solid behind.
  defines.push_back("OCCLUSION_OFFSET " + std::to_string(1.5f * OcclusionGrid::kCell));
  defines.push_back("SPOT_LIGHTS " + std::to_string(spots));
  defines.push_back("POINT_LIGHTS " + std::to_string(points));
  std::vector<const char*> names;
  names.reserve(defines.size());
  for (const std::string& d : defines) names.push_back(d.c_str());
  return glslSource(body.c_str(), names);
}

// The scene's vertex shader: the materials' tables, then its code.
const std::string& sceneVertex() {
  static const std::string source = materialTablesGlsl() + shaders::kSceneVertex;
  return source;
}

bool translucentColor(const glm::vec4& color) { return color.a < 1.0f; }

// How many lights a lit program shades at most at the quality.
int lightsAt(int quality) { return std::min(qualitySettings(quality).maxLights, shaders::kMaxLights); }

// Radius of a sphere around an instance, in world units.
float boundingRadius(const MeshInstance& m) {
  const float scale = std::max(
      {glm::length(glm::vec3(m.world[0])), glm::length(glm::vec3(m.world[1])), glm::length(glm::vec3(m.world[2]))});
  return glm::length(m.size) * 0.5f * scale;
}

// The shader's ramp clamp(along * scale + offset, 0, 1) rising from `from` to `to`.
glm::vec2 ramp(float from, float to) {
  const float scale = 1.0f / std::max(to - from, 1e-4f);
  return {scale, -from * scale};
}

}  // namespace

SceneRenderer::LitProgram::LitProgram(unsigned effects, int spots, int points)
    : spots(spots),
      points(points),
      program(glsl(sceneVertex(), effects, spots, points), glsl(shaders::kSceneFragment, effects, spots, points),
              "scene") {
  auto at = [this](const char* name) { return program.uniform(name); };
  u = {at("u_viewProjection"), at("u_model"),          at("u_normalMatrix"), at("u_cameraPosition"),
       at("u_ambient"),        at("u_lightPosition"),  at("u_lightColor"),   at("u_lightDirection"),
       at("u_lightCone"),      at("u_lightOpen"),      at("u_fogColor"),     at("u_fogRange"),
       at("u_pixelToUv"),      at("u_vignette"),       at("u_grainSteps"),   at("u_time"),
       at("u_occlusionScale"), at("u_occlusionOffset")};
  program.use();
  glUniform1i(at("u_materials"), MaterialTextures::kUnit);
  glUniform1i(at("u_occlusion"), OcclusionVolume::kUnit);
}

SceneRenderer::FlatProgram::FlatProgram()
    : program(glsl(sceneVertex()), glsl(shaders::kFlatFragment), "flat"),
      viewProjection(program.uniform("u_viewProjection")),
      transform{program.uniform("u_model"), program.uniform("u_normalMatrix")} {}

SceneRenderer::SceneRenderer(FlushPacing& pacing, LookLoading loading)
    : depthProgram_(glsl(sceneVertex()), glsl(shaders::kDepthFragment), "depth"),
      depthViewProjection_(depthProgram_.uniform("u_viewProjection")),
      depthTransform_{depthProgram_.uniform("u_model"), depthProgram_.uniform("u_normalMatrix")},
      pacing_(pacing),
      loading_(loading) {}

void SceneRenderer::finishLook() {
  materials_.finish();
  occlusionVolume_.finish();
}

SceneRenderer::LitProgram& SceneRenderer::litProgram(unsigned effects, int spots, int points) {
  std::unique_ptr<LitProgram>& slot =
      lit_[effects | static_cast<unsigned>(spots) << 8 | static_cast<unsigned>(points) << 16];
  if (!slot) slot = std::make_unique<LitProgram>(effects, spots, points);
  return *slot;
}

SceneRenderer::LitProgram& SceneRenderer::coveringProgram(int spots, int points) {
  const unsigned effects = values_.effects;
  const int lights = lightsAt(values_.quality);
  if (spots <= 1 && spots + points <= lights)
    return litProgram(effects, std::min(lights, 1), lights - std::min(lights, 1));
  if (spots + points <= lights) return litProgram(effects, spots, lights - spots);
  return litProgram(effects, spots, points);
}

SceneStats SceneRenderer::draw(const RenderFrame& frame, int width, int height, Shading shading) {
  SceneStats stats;
  blending_ = false;
  const bool early =
      loading_ == LookLoading::InBackground && shading == Shading::Lit && !shown_ && !warm(frame.quality);
  shown_ = shown_ || !early;
  stats.drawn = !early;
  // The very first frame, the menu shown at once, does nothing more; the next ones build what they can.
  if (early && std::exchange(firstFrame_, false)) return stats;
  firstFrame_ = false;
  if (built_ != frame.statics) {
    // Holding the list built keeps its address from naming a new one; the old list's models are let go.
    built_ = frame.statics;
    shapes_.dropUnusedModels();
    const std::span<const MeshInstance> statics = built_ ? std::span(*built_) : std::span<const MeshInstance>();
    batches_.rebuild(statics);
    occlusion_.forget();
    occlusionVolume_.rebuild(built_);
  }
  if (loading_ == LookLoading::Wait) {
    finishLook();
  } else {
    materials_.update();
    occlusionVolume_.update();
  }
  if (early) return stats;
  materials_.bind();
  occlusionVolume_.bind();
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
  culling.farPlane = visibleFarPlane(frame);
  const Frustum view(projectionMatrix(culling, aspect) * viewMatrix(culling));
  if (shading == Shading::Flat) {
    drawFlat(frame, view, viewProjection, stats);
    return stats;
  }

  // The opaque pass lays its own depth, nearest batches first. A depth-only pass before it saved
  // lighting some hidden pixels, but on llvmpipe it cost more than that: every opaque batch set up and
  // binned twice, on the issuing thread and the raster threads alike.
  prepareFrame(frame, viewProjection, width, height, stats);
  glDepthFunc(GL_LEQUAL);
  std::vector<const StaticBatches::Batch*> seen, doubtful;
  splitOpaque(frame, view, seen, doubtful);
  drawBatches(seen, Pass::Lit, stats);
  // The rooms seen only through an opening are asked about against the depth laid so far.
  depthProgram_.use();
  current_ = nullptr;
  glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const std::vector<const StaticBatches::Batch*> shown = shownOf(doubtful, frame, depthTransform_.model);
  drawBatches(shown, Pass::Lit, stats);
  drawMoving(frame, view, false, Pass::Lit, stats);
  glDepthMask(GL_FALSE);

  glEnable(GL_BLEND);
  // The target's alpha stays opaque: it may be the output itself.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  blending_ = true;
  drawBatches(batchesInView(frame, view, true), Pass::Lit, stats);
  drawMoving(frame, view, true, Pass::Lit, stats);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return stats;
}

void SceneRenderer::splitOpaque(const RenderFrame& frame, const Frustum& view,
                                std::vector<const StaticBatches::Batch*>& seen,
                                std::vector<const StaticBatches::Batch*>& doubtful) const {
  for (const StaticBatches::Batch* b : batchesInView(frame, view, false))
    (seenFromFloor(*b, frame.camera.floor) ? seen : doubtful).push_back(b);
}

std::vector<const StaticBatches::Batch*> SceneRenderer::shownOf(
    const std::vector<const StaticBatches::Batch*>& doubtful, const RenderFrame& frame, GLint model) {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  std::vector<const StaticBatches::Batch*> shown =
      occlusion_.shown(doubtful, frame.camera.position, frame.camera.nearPlane * 4.0f, model);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // What moves on another floor (a monster upstairs) is hidden where all of that floor's rooms are.
  floorsHidden_.clear();
  for (const StaticBatches::Batch* b : doubtful) floorsHidden_.push_back(b->floor);
  std::erase_if(floorsHidden_, [&](int floor) {
    return std::any_of(shown.begin(), shown.end(), [&](const StaticBatches::Batch* b) { return b->floor == floor; });
  });
  return shown;
}

void SceneRenderer::drawFlat(const RenderFrame& frame, const Frustum& view, const glm::mat4& viewProjection,
                             SceneStats& stats) {
  if (!flat_) flat_ = std::make_unique<FlatProgram>();
  flat_->program.use();
  glUniformMatrix4fv(flat_->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  std::vector<const StaticBatches::Batch*> seen, doubtful;
  splitOpaque(frame, view, seen, doubtful);
  drawBatches(seen, Pass::Flat, stats);
  const std::vector<const StaticBatches::Batch*> shown = shownOf(doubtful, frame, flat_->transform.model);
  drawBatches(shown, Pass::Flat, stats);
  drawMoving(frame, view, false, Pass::Flat, stats);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  drawBatches(batchesInView(frame, view, true), Pass::Flat, stats);
  drawMoving(frame, view, true, Pass::Flat, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

namespace {

enum class WarmPass { DepthAsked, Lit, Blended };
struct WarmUse {
  WarmPass pass;
  int spots = 0, points = 0;
};

// What warmUp compiles at a quality shading `lights` lights at once, in its order: the lit program that
// serves every draw (see coveringProgram) for the opaque pass and for the blended one; then the
// depth-only program asking whether boxes show (BoxOcclusion). The lit ones first: a software GPU (a
// browser's) takes a few hundred milliseconds over them after the draw that needs them, and works on
// them while the rest are issued.
std::vector<WarmUse> warmUses(int lights) {
  const int spots = std::min(lights, 1);
  return {{WarmPass::Lit, spots, lights - spots}, {WarmPass::Blended, spots, lights - spots}, {WarmPass::DepthAsked}};
}

}  // namespace

bool SceneRenderer::warm(int quality) const {
  return quality == warmQuality_ && warmNext_ >= warmUses(lightsAt(quality)).size();
}

bool SceneRenderer::warmUp(int quality) {
  const unsigned effects = effectsOf(qualitySettings(quality));
  if (quality != warmQuality_) warmQuality_ = quality, warmNext_ = 0;
  const std::vector<WarmUse> uses = warmUses(lightsAt(quality));
  if (warmNext_ >= uses.size()) return false;
  const WarmUse use = uses[warmNext_++];

  GLint framebuffer = 0, viewport[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (!warmTarget_) warmTarget_.emplace(1, 1, RenderTarget::Depth::With);
  glBindFramebuffer(GL_FRAMEBUFFER, warmTarget_->framebuffer());
  glViewport(0, 0, 1, 1);
  materials_.bind();
  occlusionVolume_.bind();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  GLint model = depthTransform_.model;
  const bool blended = use.pass == WarmPass::Blended;
  // The 3-D pass tests depth with GL_LEQUAL throughout; only the opaque lit draws write it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(use.pass == WarmPass::Lit ? GL_TRUE : GL_FALSE);
  if (use.pass == WarmPass::DepthAsked) {
    depthProgram_.use();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  } else {
    LitProgram& lit = litProgram(effects, use.spots, use.points);
    lit.program.use();
    model = lit.u.model;
    if (blended) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
  }
  // Every corner at the origin of clip space, w = 0: nothing is drawn, but the state is the pass's.
  const glm::mat4 none(0.0f);
  glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(none));
  // Drawn as the static batches are (colours in the vertices) and as moving meshes are (colours set
  // per draw: the driver compiles those apart, and apart again until they have been set once).
  if (warmMeshes_.empty()) {
    MeshData data;
    appendShape(Shape::Box, glm::vec3(1.0f), data);
    for (const VertexLook look : {VertexLook::InVertices, VertexLook::PerDraw})
      warmMeshes_.push_back(std::make_unique<GpuMesh>(data, look));
  }
  glVertexAttrib4f(shaders::kColor, 1, 1, 1, 1);
  glVertexAttrib4f(shaders::kGlow, 0, 0, 0, 0);
  if (use.pass == WarmPass::DepthAsked) {
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, warmQuery_.id());
    warmMeshes_.back()->draw();  // the boxes asked about are drawn as moving meshes are
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
  } else {
    for (const auto& mesh : warmMeshes_) mesh->draw();
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  current_ = nullptr;
  return warmNext_ < uses.size();
}

void SceneRenderer::prepareFrame(const RenderFrame& frame, const glm::mat4& viewProjection, int width, int height,
                                 SceneStats& stats) {
  const QualitySettings& q = qualitySettings(frame.quality);
  const Frustum lightView(viewProjection);
  std::vector<int> chosen = selectLights(frame, lightView, std::min(q.maxLights, shaders::kMaxLights));
  auto spot = [&](int i) { return frame.lights[static_cast<std::size_t>(i)].type == LightType::Spot; };
  std::stable_partition(chosen.begin(), chosen.end(), spot);
  lights_.count = static_cast<int>(chosen.size());
  lights_.spots = static_cast<int>(std::count_if(chosen.begin(), chosen.end(), spot));
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const Light& l = frame.lights[static_cast<std::size_t>(chosen[i])];
    const float half = glm::radians(std::clamp(l.coneAngleDegrees, 1.0f, 179.0f) * 0.5f);
    const float edge = std::cos(half), inner = std::cos(half * kSpotInnerFraction);
    lights_.position[i] = glm::vec4(l.position, 1.0f / (l.range * l.range));
    // Colours are authored in sRGB: light in linear terms, as the shader does with surface colours.
    lights_.color[i] = l.color * l.color * l.intensity;
    lights_.direction[i] = glm::normalize(l.direction);
    // A point light's ramps stay at 1 and 0.5 wherever it shines, should it take a spot slot.
    const bool spotLight = l.type == LightType::Spot;
    lights_.cone[i] = spotLight ? glm::vec4(ramp(edge, inner), ramp(inner, 1.0f)) : glm::vec4(0, 1, 0, 0.5f);
    // A torch shone straight in loses half as much to the house's closed places as a lamp does.
    lights_.open[i] = spotLight ? glm::vec2(0.5f) : glm::vec2(0, 1);
    lights_.halfAngle[i] = half;
  }
  stats.lights = lights_.count;

  ++values_.number;
  values_.effects = effectsOf(q);
  values_.quality = frame.quality;
  values_.viewProjection = viewProjection;
  values_.cameraPosition = frame.camera.position;
  values_.ambient = frame.ambient;
  values_.fogColor = frame.fog.color * frame.fog.color;
  values_.fogRange = {frame.fog.start, 1.0f / std::max(frame.fog.end - frame.fog.start, 1e-3f)};
  values_.pixelToUv = {1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)};
  values_.time = frame.time;
  values_.occlusionScale = occlusionVolume_.scale();
  values_.occlusionOffset = occlusionVolume_.offset();
  current_ = nullptr;
}

void SceneRenderer::uploadFrameValues(const Uniforms& u) const {
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(values_.viewProjection));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(values_.cameraPosition));
  glUniform3fv(u.ambient, 1, glm::value_ptr(values_.ambient));
  glUniform3fv(u.fogColor, 1, glm::value_ptr(values_.fogColor));
  glUniform2fv(u.fogRange, 1, glm::value_ptr(values_.fogRange));
  glUniform2fv(u.pixelToUv, 1, glm::value_ptr(values_.pixelToUv));
  glUniform1f(u.vignette, kVignetteStrength);
  glUniform1f(u.grainSteps, kGrainSteps);
  glUniform1f(u.time, values_.time);
  glUniform3fv(u.occlusionScale, 1, glm::value_ptr(values_.occlusionScale));
  glUniform3fv(u.occlusionOffset, 1, glm::value_ptr(values_.occlusionOffset));
}

void SceneRenderer::uploadLights(const LitProgram& lit, std::uint32_t mask) const {
  // The program's spot slots, then its point slots, then the spot slots left for the point lights that
  // do not fit; slots no light of the mask takes stay dark.
  FrameLights used;
  const int spotsUsed = std::popcount(mask & ((1u << lights_.spots) - 1));
  int spot = 0, point = lit.spots;
  int overflow = std::max(std::popcount(mask) - spotsUsed - lit.points, 0);
  for (int i = 0; i < lights_.count; ++i) {
    if ((mask & (1u << i)) == 0) continue;
    const bool inSpotSlot = i < lights_.spots || overflow-- > 0;
    const auto from = static_cast<std::size_t>(i), to = static_cast<std::size_t>(inSpotSlot ? spot++ : point++);
    used.position[to] = lights_.position[from];
    used.color[to] = lights_.color[from];
    used.direction[to] = lights_.direction[from];
    used.cone[to] = lights_.cone[from];
    used.open[to] = lights_.open[from];
  }
  const int slots = lit.spots + lit.points;
  if (slots == 0) return;
  const Uniforms& u = lit.u;
  glUniform4fv(u.lightPosition, slots, glm::value_ptr(used.position[0]));
  glUniform3fv(u.lightColor, slots, glm::value_ptr(used.color[0]));
  glUniform3fv(u.lightDirection, slots, glm::value_ptr(used.direction[0]));
  glUniform4fv(u.lightCone, slots, glm::value_ptr(used.cone[0]));
  glUniform2fv(u.lightOpen, slots, glm::value_ptr(used.open[0]));
}

SceneRenderer::Transform SceneRenderer::litFor(const MeshInstance& m) {
  const glm::vec3 centre = m.worldCentre();
  const float radius = boundingRadius(m);
  return litFor(centre - radius, centre + radius, centre, radius);
}

SceneRenderer::Transform SceneRenderer::litFor(glm::vec3 boxMin, glm::vec3 boxMax) {
  return litFor(boxMin, boxMax, (boxMin + boxMax) * 0.5f, glm::length(boxMax - boxMin) * 0.5f);
}

SceneRenderer::Transform SceneRenderer::litFor(glm::vec3 boxMin, glm::vec3 boxMax, glm::vec3 centre, float radius) {
  std::uint32_t mask = 0;
  int spots = 0;
  for (int i = 0; i < lights_.count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const glm::vec4& p = lights_.position[at];
    if (!lightReachesBox(glm::vec3(p), 1.0f / std::sqrt(p.w), boxMin, boxMax)) continue;
    const bool spot = i < lights_.spots;
    if (spot && !coneReachesSphere(glm::vec3(p), lights_.direction[at], lights_.halfAngle[at], centre, radius))
      continue;
    mask |= 1u << i;
    spots += spot;
  }
  const int points = std::popcount(mask) - spots;
  LitProgram& lit = loading_ == LookLoading::InBackground ? coveringProgram(spots, points)
                                                          : litProgram(values_.effects, spots, points);
  if (current_ != &lit) {
    lit.program.use();
    current_ = &lit;
  }
  if (lit.frame != values_.number) {
    uploadFrameValues(lit.u);
    lit.frame = values_.number;
    lit.lights.reset();
  }
  if (lit.lights != mask) {
    uploadLights(lit, mask);
    lit.lights = mask;
  }
  return {lit.u.model, lit.u.normalMatrix};
}

std::vector<const StaticBatches::Batch*> SceneRenderer::batchesInView(const RenderFrame& frame, const Frustum& view,
                                                                      bool translucent) const {
  std::vector<const StaticBatches::Batch*> order;
  for (const StaticBatches::Batch& b : batches_.batches()) {
    if (b.translucent != translucent || !floorInView(b.floor, frame.camera.floor)) continue;
    if (!view.intersectsBox(b.boundsMin, b.boundsMax)) continue;
    order.push_back(&b);
  }
  // The camera's own floor first and nearest first, so that depth testing rejects what lies behind.
  auto rank = [&](const StaticBatches::Batch* b) {
    const glm::vec3 centre = (b->boundsMin + b->boundsMax) * 0.5f;
    return std::pair(b->floor != frame.camera.floor, glm::distance(centre, frame.camera.position));
  };
  std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  return order;
}

bool SceneRenderer::seenFromFloor(const StaticBatches::Batch& b, int cameraFloor) {
  if (b.floor == cameraFloor || b.floor == kAnyFloor || cameraFloor == kAnyFloor) return true;
  return b.sheet && b.floor == cameraFloor + 1;  // the ceiling
}

SceneRenderer::Transform SceneRenderer::transformFor(Pass pass, const StaticBatches::Batch& b) {
  return pass == Pass::Lit ? litFor(b.boundsMin, b.boundsMax) : flat_->transform;
}

SceneRenderer::Transform SceneRenderer::transformFor(Pass pass, const MeshInstance& m) {
  return pass == Pass::Lit ? litFor(m) : flat_->transform;
}

void SceneRenderer::drawBatches(const std::vector<const StaticBatches::Batch*>& batches, Pass pass, SceneStats& stats) {
  const glm::mat4 identity(1.0f);
  const glm::mat3 identity3(1.0f);
  for (const StaticBatches::Batch* b : batches) {
    const Transform t = transformFor(pass, *b);
    glUniformMatrix4fv(t.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(t.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
    b->mesh->draw();
    if (pacing_.afterDraw()) glFlush();
    ++stats.drawCalls;
    stats.triangles += b->triangles;
  }
}

bool SceneRenderer::movingInView(int floor, int cameraFloor) const {
  return floorInView(floor, cameraFloor) &&
         std::find(floorsHidden_.begin(), floorsHidden_.end(), floor) == floorsHidden_.end();
}

void SceneRenderer::drawMoving(const RenderFrame& frame, const Frustum& view, bool translucent, Pass pass,
                               SceneStats& stats) {
  std::vector<const MeshInstance*> visible;
  for (const MeshInstance& m : frame.meshes) {
    if (translucentColor(m.color) != translucent || !movingInView(m.floor, frame.camera.floor)) continue;
    if (!view.intersectsSphere(m.worldCentre(), boundingRadius(m))) continue;
    visible.push_back(&m);
  }
  if (translucent) {  // far to near, so that each blends over what lies behind it
    auto distance = [&](const MeshInstance* m) { return glm::distance(m->worldCentre(), frame.camera.position); };
    std::sort(visible.begin(), visible.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
  }
  for (const MeshInstance* m : visible) {
    const ShapeCache::Entry& shape = shapes_.get(*m);
    const Transform t = transformFor(pass, *m);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m->world)));
    glUniformMatrix4fv(t.model, 1, GL_FALSE, glm::value_ptr(m->world));
    glUniformMatrix3fv(t.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glVertexAttrib4fv(shaders::kColor, glm::value_ptr(glm::clamp(m->color, 0.0f, 1.0f)));
    glVertexAttrib4f(shaders::kGlow, std::clamp(m->emissive.r, 0.0f, 1.0f), std::clamp(m->emissive.g, 0.0f, 1.0f),
                     std::clamp(m->emissive.b, 0.0f, 1.0f), static_cast<float>(m->material) / 255.0f);
    // A mirroring transform turns the faces inside out.
    glFrontFace(glm::determinant(glm::mat3(m->world)) < 0 ? GL_CCW : GL_CW);
    shape.mesh->draw();
    if (pacing_.afterDraw()) glFlush();
    ++stats.drawCalls;
    stats.triangles += shape.triangles;
  }
  glFrontFace(GL_CW);
}

}  // namespace dh
