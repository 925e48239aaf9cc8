#include "engine/scenario/ScenarioFile.h"

#include <filesystem>
#include <fstream>

namespace dh {

std::string sceneNamedIn(const std::string& scenarioPath) {
  std::ifstream in(scenarioPath);
  std::string first;
  std::getline(in, first);
  const std::string mark = "# scene:";
  if (first.rfind(mark, 0) != 0) return {};
  const auto b = first.find_first_not_of(" \t", mark.size());
  return b == std::string::npos ? std::string() : first.substr(b, first.find_last_not_of(" \t\r") - b + 1);
}

std::string inDataDir(const std::string& path, const std::string& dataDir) {
  namespace fs = std::filesystem;
  if (path.empty() || fs::exists(path)) return path;
  const fs::path there = fs::path(dataDir) / path;
  return fs::exists(there) ? there.string() : path;
}

}  // namespace dh
