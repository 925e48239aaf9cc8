#pragma once
// A scene written to a file of its own for one load, for the tests of what loading refuses.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/SceneLoader.h"

namespace dh::test {

// A file in the temporary directory named after the test and this process ("dh-floors-1234.json").
inline std::filesystem::path sceneFileNamed(const std::string& stem) {
  return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + ".json");
}

// Writes `text` to `file`, runs `load` (which loads that file) and removes the file again, whatever
// happened; the message of the SceneError `load` threw, or "" when it loaded.
inline std::string loadErrorOf(const std::filesystem::path& file, const std::string& text,
                               const std::function<void()>& load) {
  struct Removed {
    const std::filesystem::path& file;
    ~Removed() {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
  } removed{file};
  std::ofstream(file) << text;
  try {
    load();
  } catch (const SceneError& e) {
    return e.what();
  }
  return "";
}

}  // namespace dh::test
