// peer-export: the house as `dreadhouse --benchmark` draws it, written for the Godot 3 project in
// bench/peer/godot (read there by bench.gd), so that a rival engine draws the same scene:
//   peer-export OUT.bin [--scene FILE] [--size WxH] [--seed N]
// The game runs as in the benchmark (its menu, the logic ticking through the lit and the flat blocks),
// and every frame of the path keeps the camera and the lights the renderer would choose for it.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/peer/PeerScene.h"
#include "bench/peer/VariantWriter.h"
#include "engine/play/CameraPath.h"
#include "engine/play/GameOptions.h"
#include "engine/play/GameRuntime.h"
#include "engine/play/SceneView.h"
#include "engine/render/CameraMath.h"
#include "engine/render/LightSelection.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderSources.h"
#include "game/ScriptTable.h"

namespace {

// Per frame: the camera (position, forward, up, vertical fov, near, far, floor) and the lights,
// each (type: 0 point, 1 spot; position, direction, colour, intensity, range, cone angle).
constexpr int kLightFloats = 13;

void putCamera(const dh::CameraView& c, float farPlane, std::vector<float>& out) {
  const glm::vec3 p = dh::peer::mirrored(c.position), f = dh::peer::mirrored(c.rotation * glm::vec3(0, 0, 1)),
                  u = dh::peer::mirrored(c.rotation * glm::vec3(0, 1, 0));
  const int floor = c.floor == dh::kAnyFloor ? dh::peer::kPeerAnyFloor : c.floor;
  out.insert(out.end(), {p.x, p.y, p.z, f.x, f.y, f.z, u.x, u.y, u.z, c.fovDegrees, c.nearPlane, farPlane,
                         static_cast<float>(floor)});
}

void putLight(const dh::Light& l, std::vector<float>& out) {
  const glm::vec3 p = dh::peer::mirrored(l.position), d = dh::peer::mirrored(glm::normalize(l.direction));
  out.insert(out.end(), {l.type == dh::LightType::Spot ? 1.0f : 0.0f, p.x, p.y, p.z, d.x, d.y, d.z, l.color.r,
                         l.color.g, l.color.b, l.intensity, l.range, l.coneAngleDegrees});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: peer-export OUT.bin [--scene FILE] [--size WxH] [--seed N]\n";
    return 2;
  }
  std::vector<std::string> args{"--benchmark"};
  args.insert(args.end(), argv + 2, argv + argc);
  std::string error;
  const auto options = dh::parseGameOptions(args, DREADHOUSE_DATA_DIR, error);
  if (!options) {
    std::cerr << "peer-export: " << error << '\n';
    return 2;
  }
  dh::HeadlessRuntime rt = dh::makeGameRuntime(dh::game::scriptTypes(), *options);
  try {
    rt->load();
  } catch (const std::exception& e) {
    std::cerr << "peer-export: " << e.what() << '\n';
    return 1;
  }
  dh::SceneView view;
  dh::RenderFrame frame;
  std::vector<dh::CarriedLight> carried;
  rt->frame(dh::kBenchmarkStep);
  view.build(*rt, frame, rt->gameTime(), &carried);
  if (!frame.statics) {
    std::cerr << "peer-export: the scene has no static meshes\n";
    return 1;
  }
  const std::vector<dh::CameraView> path = dh::benchmarkPath(frame, dh::kBenchmarkFrames);
  if (path.empty()) {
    std::cerr << "peer-export: the scene has no floor to walk\n";
    return 1;
  }
  const dh::QualitySettings& quality = dh::qualitySettings(frame.quality);
  const glm::ivec2 sceneSize(dh::scaledExtent(options->size.x, quality.renderScale),
                             dh::scaledExtent(options->size.y, quality.renderScale));
  const float aspect = static_cast<float>(sceneSize.x) / static_cast<float>(sceneSize.y);
  const int maxLights = std::min(quality.maxLights, dh::shaders::kMaxLights);

  const dh::OcclusionGrid occlusion = dh::bakeOcclusion(*frame.statics);
  dh::peer::PeerScene scene(occlusion);
  scene.addStatics(*frame.statics);
  std::vector<float> cameras, lights;
  for (int first = 0; first < dh::kBenchmarkFrames; first += dh::kBenchmarkBlock) {
    for (int i = first; i < std::min(first + dh::kBenchmarkBlock, dh::kBenchmarkFrames); ++i) {
      rt->frame(dh::kBenchmarkStep);
      view.build(*rt, frame, rt->gameTime(), &carried);
      frame.camera = path[static_cast<std::size_t>(i)];
      dh::carryLights(carried, frame.camera, rt->floors(), frame.lights);
      if (i == 0) scene.addMoving(frame.meshes);
      // The renderer culls where nothing would show, so the peer's camera ends there.
      putCamera(frame.camera, dh::visibleFarPlane(frame), cameras);
      const dh::Frustum seen(dh::projectionMatrix(frame.camera, aspect) * dh::viewMatrix(frame.camera));
      const std::vector<int> chosen = dh::selectLights(frame, seen, maxLights);
      for (int slot = 0; slot < maxLights; ++slot) {
        if (slot < static_cast<int>(chosen.size())) {
          putLight(frame.lights[static_cast<std::size_t>(chosen[static_cast<std::size_t>(slot)])], lights);
        } else {
          lights.insert(lights.end(), kLightFloats, 0.0f);  // no light: its range is 0
        }
      }
    }
    // The flat block's frames: the logic runs on meanwhile.
    for (int i = first; i < std::min(first + dh::kBenchmarkBlock, dh::kBenchmarkFrames); ++i)
      rt->frame(dh::kBenchmarkStep);
  }

  std::ofstream file(argv[1], std::ios::binary);
  dh::peer::VariantWriter out(file);
  const int header[] = {1, sceneSize.x, sceneSize.y, options->size.x, options->size.y, dh::kBenchmarkFrames, maxLights};
  out.ints(header);
  const float mood[] = {frame.ambient.r,   frame.ambient.g,   frame.ambient.b, frame.fog.color.r,
                        frame.fog.color.g, frame.fog.color.b, frame.fog.start, frame.fog.end};
  out.reals(mood);
  scene.write(out);
  out.reals(cameras);
  out.reals(lights);
  file.close();
  if (!file) {
    std::cerr << "peer-export: could not write " << argv[1] << '\n';
    return 1;
  }
  std::cout << "peer-export: " << argv[1] << ", " << frame.statics->size() << " static and " << frame.meshes.size()
            << " moving meshes, 3-D view " << sceneSize.x << "x" << sceneSize.y << '\n';
  return 0;
}
