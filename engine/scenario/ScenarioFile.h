#pragma once
// Where a scenario's scene and the game's data files are found, for the runner and the game binary alike.
#include <string>

namespace dh {

// A scenario's scene named on its first line "# scene: PATH"; empty when it names none.
std::string sceneNamedIn(const std::string& scenarioPath);

// `path` as given when it exists (or is empty), else the same path under `dataDir` when that exists.
std::string inDataDir(const std::string& path, const std::string& dataDir);

}  // namespace dh
