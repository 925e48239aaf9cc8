// Reading and atomically replacing files on a desktop: a new file is written beside the old one under
// a unique temporary name, flushed to the disk, renamed over it, and the folder flushed so the rename
// itself survives a power cut.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/sys/Sys.h"

namespace dh::sys {

namespace fs = std::filesystem;

namespace {
constexpr int kLongestLinkChain = 40;  // as the kernel's own limit on followed links

std::string failed(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

// The file a write to `path` should replace: `path` itself, or the end of its chain of links.
bool linkTarget(fs::path path, fs::path& target, std::string& error) {
  for (int hops = 0; hops < kLongestLinkChain; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) {
      target = path;
      return true;
    }
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) {
      error = failed("cannot follow the link", path.string(), ec.value());
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = failed("cannot follow the link", path.string(), ELOOP);
  return false;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

ReadState readFile(const std::string& path, std::string& text, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadState::missing;
    error = failed("cannot read", path, errno);
    return ReadState::unreadable;
  }
  std::string data;
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = failed("cannot read", path, errno);
      ::close(fd);
      return ReadState::unreadable;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  text = std::move(data);
  return ReadState::read;
}

Outcome writeFileAtomic(const std::string& path, std::string_view data) {
  fs::path target;
  std::string error;
  if (!linkTarget(path, target, error)) return {error};
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return {failed("cannot make the folder", target.parent_path().string(), ec.value())};

  std::string tmpl = target.string() + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return {failed("cannot write", target.string(), errno)};
  const std::string tmp(name.data());
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);

  bool ok = writeAll(fd, data);
  int err = errno;
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(tmp.c_str());
    return {failed("cannot write", target.string(), err)};
  }
  syncFolder(target.parent_path());
  return {};
}

}  // namespace dh::sys
