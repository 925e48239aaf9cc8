// dreadhouse: the game. Until the window lands this runs the headless game loop on the default scene.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "engine/core/SceneLoader.h"
#include "engine/runtime/Headless.h"
#include "game/ScriptTable.h"

int main(int argc, char** argv) {
  dh::HeadlessOptions o;
  o.runtime.prefsPath = dh::PrefsFile::defaultPath();
  float seconds = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--scene" && i + 1 < argc) o.runtime.scenePath = argv[++i];
    else if (a == "--prefs" && i + 1 < argc) o.runtime.prefsPath = argv[++i];
    else if (a == "--seconds" && i + 1 < argc) seconds = std::stof(argv[++i]);
  }
  if (o.runtime.scenePath.empty()) {
    const std::filesystem::path data(DREADHOUSE_DATA_DIR);
    o.runtime.scenePath = std::filesystem::exists(data / "scenes/house.json") ? (data / "scenes/house.json").string()
                                                                                : (data / "scenes/testbed.json").string();
  }
  std::cout << "dreadhouse: no window yet; running the headless game loop on " << o.runtime.scenePath << " for "
            << seconds << " s\n";
  auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), std::move(o));
  try {
    rt->load();
  } catch (const dh::SceneError& e) {
    std::cerr << "dreadhouse: " << e.what() << '\n';
    return 2;
  }
  const auto frame = std::chrono::microseconds(16667);
  for (int i = 0; i < static_cast<int>(seconds * 60) && !rt->quitRequested(); ++i) {
    rt->frame(1.0f / 60);
    std::this_thread::sleep_for(frame);
  }
  std::cout << "dreadhouse: " << rt->frameCount() << " frames, " << rt->objects().size() << " objects\n";
  return 0;
}
