// Handing a web address to the browser: which addresses go, what a failed opener reports, and that no
// child process is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/sys/Sys.h"
#include "engine/sys/WebAddress.h"
#include "tests/sys/Children.h"

namespace dh::sys {
namespace {

// refusedWebAddress returns the reason for a refusal, so an empty string means the address may go.
TEST(WebAddress, OnlyPlainWebAddressesOfSaneLengthGo) {
  EXPECT_EQ(refusedWebAddress("https://dreadhouse.example/privacy?lang=tr#top"), "");
  EXPECT_EQ(refusedWebAddress("http://dreadhouse.example/%E2%80%AE"), "");
  // The prefix is 18 characters long, which makes this address exactly the longest allowed; the
  // last refused one is 18 over.
  EXPECT_EQ(refusedWebAddress("https://x.example/" + std::string(kLongestWebAddress - 18, 'a')), "");
  // The octal escapes stop after three digits, whereas a hex escape would swallow the `fd` that
  // follows. The same bytes pass above when percent-encoded.
  const std::string refused[] = {
      "file:///etc/passwd",         "javascript:alert(1)",
      "HTTPS://upper.example",      "-https://x.example",
      "https://x.example/a b",      "https://x.example/\"q",
      "https://x.example/\x1b[2J",  "https://x.example/\a",
      "https://x.example/\n--flag", "https://x.example/\342\200\256fdp.exe",
      "https://x.example/\x7f",     "https://x.example/" + std::string(kLongestWebAddress, 'a'),
  };
  // Printed through printable so that a failure does not send raw control bytes to the terminal.
  for (const std::string& address : refused) EXPECT_NE(refusedWebAddress(address), "") << printable(address);
}

TEST(WebAddress, MessagesCarryNoTerminalControls) {
  EXPECT_EQ(printable("a\x1b[31mb\a\xE2\x80\xAE"), "a\\x1B[31mb\\x07\\xE2\\x80\\xAE");
}

// The opener is chosen through an environment variable, which is process-wide and so is unset
// after each test.
class Opener : public ::testing::Test {
 protected:
  void use(const std::string& opener) { ::setenv("DREADHOUSE_BROWSER", opener.c_str(), 1); }
  void TearDown() override { ::unsetenv("DREADHOUSE_BROWSER"); }
};

TEST_F(Opener, ReportsWhetherABrowserTookTheAddress) {
  use("true");
  EXPECT_TRUE(openUrl("https://dreadhouse.example/"));
  use("false");  // as xdg-open does when it finds no browser
  const Outcome none = openUrl("https://dreadhouse.example/");
  EXPECT_FALSE(none);
  EXPECT_NE(none.error.find("exit status 1"), std::string::npos) << none.error;
  use("/no/such/opener");
  const Outcome missing = openUrl("https://dreadhouse.example/");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("/no/such/opener"), std::string::npos) << missing.error;
}

TEST_F(Opener, LeavesNoChildBehind) {
  use("true");
  // A child left unreaped by any of these calls would still be listed as a zombie.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(openUrl("https://dreadhouse.example/"));
  EXPECT_TRUE(test::children().empty());

  // An opener that keeps running (the browser itself) is reaped when it ends.
  const auto script = std::filesystem::temp_directory_path() / ("dh-slow-opener-" + std::to_string(::getpid()));
  // The temporary stream closes at the end of this statement; Linux refuses to execute a file
  // still open for writing.
  std::ofstream(script) << "#!/bin/sh\nsleep 1\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  use(script.string());
  ASSERT_TRUE(openUrl("https://dreadhouse.example/"));
  // One child shows that openUrl reported success without waiting for the script to end. The
  // shell's own `sleep` would not count, as its parent is the shell.
  EXPECT_EQ(test::children().size(), 1u);
  // The script ends after about a second, so five leave room for a slow machine.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!test::children().empty() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(test::children().empty());
  std::filesystem::remove(script);
}

}  // namespace
}  // namespace dh::sys
