// dreadhouse-sim refuses a command line it cannot use with exit code 2 and one line saying why.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scenario/Commands.h"

namespace dh::test {
namespace {

// The code stays -1 if the process could not be started, which matches no exit code expected here.
struct Result {
  int code = -1;
  std::string output;
};

// The command goes through a shell, so args is split at spaces and a path in it must need no
// quoting. Standard error is folded into the output, so a message is found on either stream.
Result runSim(const std::string& args) {
  Result r;
  FILE* p = ::popen((std::string(DREADHOUSE_SIM) + " " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  // A line over 511 characters arrives in pieces, which the append joins again. Reading to the end
  // before pclose lets the child finish writing.
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  const int status = ::pclose(p);
  // Death by a signal becomes 128 plus its number, so signal 11 gives 139 and a crash cannot pass
  // for a refusal with code 2.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

TEST(SimCommandLine, RefusesWhatItCannotUse) {
  // The bad seeds are a word, a negative and a number too big for 64 bits. --reference is refused
  // beside a script, though it works alone in the last test.
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--seed abc x.txt", "--seed takes a whole number"},
      {"--seed -1 x.txt", "--seed takes a whole number"},
      {"--seed 99999999999999999999 x.txt", "--seed takes a whole number"},
      {"--seed", "--seed needs a value"},
      {"", "no script given"},
      {"--bogus x.txt", "unknown option '--bogus'"},
      {"a.txt b.txt", "unexpected argument 'b.txt'"},
      {"--reference x.txt", "unknown option '--reference'"},
      {DH_SOURCE_DIR "/tests/scenarios", "a directory, not a script"},
      {"/nonexistent/x.txt", "cannot read /nonexistent/x.txt"},
  };
  for (const auto& c : cases) {
    const Result r = runSim(c.args);
    EXPECT_EQ(r.code, 2) << c.args << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
  }
}

TEST(SimCommandLine, TakesAnySixtyFourBitSeed) {
  const std::string script = testing::TempDir() + "sim-seed.txt";
  std::ofstream(script) << "# scene: scenes/testbed.json\nload\nexpect timescale == 1\n";
  // This is 2^64 - 1, the largest value 64 bits hold.
  EXPECT_EQ(runSim("--seed 18446744073709551615 " + script).code, 0);
}

// The reference in docs/ is what the command table says: a command added or changed without its
// documentation fails here. Regenerate the block with `dreadhouse-sim --reference`.
TEST(SimCommandLine, TheDocsDescribeEveryCommandAndTarget) {
  std::ifstream in(DH_SOURCE_DIR "/docs/scenarios.md");
  std::stringstream doc;
  doc << in.rdbuf();
  // begin includes its newline and end has none before it, so the slice compared below starts at
  // the reference's first line and keeps its final newline.
  const std::string text = doc.str(), begin = "<!-- reference: begin -->\n", end = "<!-- reference: end -->";
  const auto b = text.find(begin), e = text.find(end);
  ASSERT_TRUE(b != std::string::npos && e != std::string::npos && b < e)
      << "docs/scenarios.md lacks the reference markers";
  EXPECT_EQ(text.substr(b + begin.size(), e - b - begin.size()), scenarioReference());
  for (const ScenarioCommand& c : scenarioCommands()) EXPECT_FALSE(c.help.empty()) << c.name;
  // Since runSim merges the streams, a stray message on standard error would fail the comparison
  // too.
  const Result printed = runSim("--reference");
  EXPECT_EQ(printed.code, 0);
  EXPECT_EQ(printed.output, scenarioReference());
}

}  // namespace
}  // namespace dh::test
