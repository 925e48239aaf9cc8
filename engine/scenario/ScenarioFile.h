#pragma once
// Where a scenario's scene and the game's data files are found, for the runner and the game binary alike.
#include <string>

namespace dh {

// A scenario's scene named on its first line "# scene: PATH"; empty when it names none.
std::string sceneNamedIn(const std::string& scenarioPath);

// `path` as given when it exists (or is empty), else the same path under `dataDir` when that exists.
std::string inDataDir(const std::string& path, const std::string& dataDir);

// The scene to load: `given`, else the one the scenario at `scriptPath` names, else the house (the test
// bed until the house exists), each looked up in `dataDir` when it is not found as given.
std::string sceneToLoad(const std::string& given, const std::string& scriptPath, const std::string& dataDir);

// Empty when the scenario at `path` can be read; else why not ("cannot read PATH: a directory, not a script").
std::string unreadableScript(const std::string& path);

}  // namespace dh
