/*
 * Finds the scene and script files by trying a path as given and then under the data directory.
 * When neither exists the given path comes back unchanged, so a later error can name what the user
 * wrote.
 */
#include "engine/scenario/ScenarioFile.h"

#include <filesystem>
#include <fstream>

namespace dh {

namespace fs = std::filesystem;

std::string sceneNamedIn(const std::string& scenarioPath) {
  std::ifstream in(scenarioPath);
  std::string first;
  std::getline(in, first);
  const std::string mark = "# scene:";
  if (first.rfind(mark, 0) != 0) return {};
  const auto b = first.find_first_not_of(" \t", mark.size());
  // Blanks and a carriage return at the end are cut: `# scene: a.json ` gives `a.json`.
  return b == std::string::npos ? std::string() : first.substr(b, first.find_last_not_of(" \t\r") - b + 1);
}

std::string inDataDir(const std::string& path, const std::string& dataDir) {
  if (path.empty() || fs::exists(path)) return path;
  const fs::path there = fs::path(dataDir) / path;
  return fs::exists(there) ? there.string() : path;
}

// The script is opened only when no scene was given, so an explicit scene overrides its first
// line.
std::string sceneToLoad(const std::string& given, const std::string& scriptPath, const std::string& dataDir) {
  const std::string scene = given.empty() && !scriptPath.empty() ? sceneNamedIn(scriptPath) : given;
  if (!scene.empty()) return inDataDir(scene, dataDir);
  const fs::path house = fs::path(dataDir) / "scenes/house.json";
  return fs::exists(house) ? house.string() : (fs::path(dataDir) / "scenes/testbed.json").string();
}

std::string unreadableScript(const std::string& path) {
  // Tested first because opening a directory as a stream can succeed on some platforms.
  if (fs::is_directory(path)) return "cannot read " + path + ": a directory, not a script";
  return std::ifstream(path) ? "" : "cannot read " + path;
}

}  // namespace dh
