// Reading and atomically replacing files in the page's file system: a new file is written beside the
// old one and renamed over it, then the page is asked to copy the folder into the browser's store
// (IndexedDB), which is what keeps it across visits. The page coalesces the copies of several writes
// made at once into one.
#include <emscripten.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/sys/Sys.h"

namespace dh::sys {

namespace fs = std::filesystem;

ReadState readFile(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return ReadState::missing;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream data;
  if (!in || !(data << in.rdbuf())) {
    error = "cannot read " + path;
    return ReadState::unreadable;
  }
  text = data.str();
  return ReadState::read;
}

Outcome writeFileAtomic(const std::string& path, std::string_view data) {
  std::error_code ec;
  fs::path target = fs::is_symlink(fs::symlink_status(path, ec)) ? fs::read_symlink(path, ec) : fs::path(path);
  if (target.is_relative() && fs::path(path).has_parent_path() && target != fs::path(path))
    target = fs::path(path).parent_path() / target;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return {"cannot make the folder " + target.parent_path().string() + ": " + ec.message()};
  const fs::path tmp = target.string() + ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      fs::remove(tmp, ec);
      return {"cannot write " + target.string()};
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return {"cannot write " + target.string() + ": " + ec.message()};
  }
  // Any thread may write (the scene loads on its own); the page's store is the page's thread's.
  // clang-format off
  MAIN_THREAD_ASYNC_EM_ASM({ Module.filesChanged && Module.filesChanged(); });
  // clang-format on
  return {};
}

}  // namespace dh::sys
