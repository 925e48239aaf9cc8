// Reading and atomically replacing files in the page's file system: a new file is written beside the
// old one and renamed over it, then the page is asked to copy the folder into the browser's store
// (IndexedDB), which is what keeps it across visits. The page coalesces the copies of several writes
// made at once into one.
//
// The files live in the page's thread (its script holds them): each call a worker makes on them waits
// until that thread is free, which, while it builds the renderer or warms its programs, is up to tens of
// milliseconds a call. So a whole read or write is done there in one go: the scene's loading thread,
// which reads the scene, its models, the font and the preferences and writes the preferences, waited
// about 45 times before.
#include <emscripten.h>
#include <emscripten/threading.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "engine/sys/Sys.h"
#include "engine/sys/web/ReadAhead.h"

namespace dh::sys {

namespace fs = std::filesystem;

namespace {

std::mutex aheadMutex;
// By path, what the page's thread read ahead and nobody asked for yet: the text, or none for no file.
std::map<std::string, std::optional<std::string>> ahead;

// `fn()` on the page's thread, the calling thread waiting for it.
template <class Fn>
auto onPageThread(Fn fn) -> decltype(fn()) {
  if (emscripten_is_main_runtime_thread()) return fn();
  using Result = decltype(fn());
  struct Call {
    Fn* work;
    std::optional<Result> result;
  };
  Call call{&fn, std::nullopt};
  void (*run)(Call*) = [](Call* c) { c->result.emplace((*c->work)()); };
  emscripten_sync_run_in_main_runtime_thread(EM_FUNC_SIG_VI, run, &call);
  return std::move(*call.result);
}

ReadState readHere(const std::string& path, std::string& text, std::string& error) {
  // One read for the whole file, not a buffer at a time.
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) return ReadState::missing;
    error = "cannot read " + path + ": " + std::strerror(errno);
    return ReadState::unreadable;
  }
  struct stat st {};
  std::string data;
  // A byte over the size known, so that the read finding the end needs no room made.
  if (::fstat(fd, &st) == 0) data.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == data.size()) data.resize(got + 4096);  // past the size known: a file that grew, or has none
    const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      error = "cannot read " + path + ": " + std::strerror(errno);
      ::close(fd);
      return ReadState::unreadable;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(got);
  text = std::move(data);
  return ReadState::read;
}

Outcome writeHere(const std::string& path, std::string_view data) {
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
  // clang-format off
  EM_ASM({ Module.filesChanged && Module.filesChanged(); });
  // clang-format on
  return {};
}

}  // namespace

ReadState readFile(const std::string& path, std::string& text, std::string& error) {
  {
    const std::lock_guard lock(aheadMutex);
    if (const auto it = ahead.find(path); it != ahead.end()) {
      const bool found = it->second.has_value();
      if (found) text = std::move(*it->second);
      ahead.erase(it);
      return found ? ReadState::read : ReadState::missing;
    }
  }
  return onPageThread([&] { return readHere(path, text, error); });
}

Outcome writeFileAtomic(const std::string& path, std::string_view data) {
  {
    const std::lock_guard lock(aheadMutex);
    ahead.erase(path);
  }
  return onPageThread([&] { return writeHere(path, data); });
}

namespace web {

void readAhead(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::string text, error;
    const ReadState state = readHere(path, text, error);
    if (state == ReadState::unreadable) continue;
    const std::lock_guard lock(aheadMutex);
    ahead.insert_or_assign(path, state == ReadState::read ? std::optional(std::move(text)) : std::nullopt);
  }
}

void dropReadAhead() {
  const std::lock_guard lock(aheadMutex);
  ahead.clear();
}

}  // namespace web

}  // namespace dh::sys
