// The desktop's folder for the player's files: $XDG_DATA_HOME/dreadhouse, else
// ~/.local/share/dreadhouse, as the XDG base-directory rules have it (a relative XDG_DATA_HOME is
// ignored). With no HOME the account's home folder from the password database is used.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/sys/Sys.h"

namespace dh::sys {

namespace {
std::filesystem::path homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return ".";
}
}  // namespace

std::string dataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::filesystem::path base = xdg && *xdg == '/' ? std::filesystem::path(xdg) : homeDir() / ".local" / "share";
  return (base / "dreadhouse").string();
}

}  // namespace dh::sys
