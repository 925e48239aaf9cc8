// The desktop's browser opener: `xdg-open ADDRESS` (or the program named by DREADHOUSE_BROWSER),
// started with no shell in between. An opener that finds no browser ends at once with a failing
// status, so the call waits a moment for it; one still running then has handed the address on (or is
// the browser itself) and is reaped by a waiting thread when it ends, so no child is ever left behind.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/sys/Sys.h"

extern char** environ;

namespace dh::sys {

namespace {
constexpr auto kAnswerWait = std::chrono::milliseconds(500);
constexpr auto kPollStep = std::chrono::milliseconds(5);

std::string describeEnd(const std::string& opener, int status) {
  if (WIFEXITED(status)) return opener + " found no browser (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
  return opener + " ended on signal " + std::to_string(WTERMSIG(status));
}
}  // namespace

Outcome openUrl(const std::string& address) {
  const char* chosen = std::getenv("DREADHOUSE_BROWSER");
  const std::string opener = chosen && *chosen ? chosen : "xdg-open";
  std::string arg0 = opener, arg1 = address;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  if (const int rc = ::posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ); rc != 0)
    return {"cannot start " + opener + ": " + std::strerror(rc)};
  const auto until = std::chrono::steady_clock::now() + kAnswerWait;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid)
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome{} : Outcome{describeEnd(opener, status)};
    if (done < 0 && errno != EINTR) return {};  // reaped elsewhere: nothing left to wait for
    std::this_thread::sleep_for(kPollStep);
  }
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
  return {};
}

}  // namespace dh::sys
