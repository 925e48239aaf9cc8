// Reading and atomically replacing files in the page's file system: a new file is written beside the
// old one and renamed over it, then the page is asked to copy the folder into the browser's store
// (IndexedDB), which is what keeps it across visits. The page coalesces the copies of several writes
// made at once into one.
#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/sys/Sys.h"

namespace dh::sys {

namespace fs = std::filesystem;

ReadState readFile(const std::string& path, std::string& text, std::string& error) {
  // The files live in the page's thread: every call a worker makes on them (the scene loads on its own
  // thread) waits for that thread to answer, so the file is read in one call, not a buffer at a time
  // (the house's 1.5 MB took 250-370 ms that way).
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) return ReadState::missing;
    error = "cannot read " + path + ": " + std::strerror(errno);
    return ReadState::unreadable;
  }
  struct stat st {};
  std::string data;
  if (::fstat(fd, &st) == 0) data.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  char more[4096];  // past the size known: a file that grew since, or one with no size
  for (;;) {
    const bool full = got == data.size();
    const ssize_t n = full ? ::read(fd, more, sizeof more) : ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      error = "cannot read " + path + ": " + std::strerror(errno);
      ::close(fd);
      return ReadState::unreadable;
    }
    if (n == 0) break;
    if (full) data.append(more, static_cast<std::size_t>(n));
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  text = std::move(data);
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
