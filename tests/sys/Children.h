#pragma once
// The child processes of this test process, living or not yet reaped, read from /proc.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <vector>

namespace dh::test {

struct Child {
  int pid;
  char state;  // 'Z' for a zombie nobody reaped
};

inline std::vector<Child> children() {
  std::vector<Child> out;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat;
    try {  // a process that ends between the listing and the read fails the read (ESRCH): it is no child any more
      std::ifstream in(entry.path() / "stat");
      stat.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {
      continue;
    }
    const auto close = stat.rfind(')');  // the command name may hold spaces and brackets
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == ::getpid())
      out.push_back({std::stoi(name), state});
  }
  return out;
}

}  // namespace dh::test
