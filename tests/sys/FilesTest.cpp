// Reading and atomically replacing files, and where the player's files live.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/sys/Sys.h"

namespace dh::sys {
namespace {
namespace fs = std::filesystem;

// Gives each test an empty directory of its own. The process id and the test name in its path keep
// tests running side by side apart.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("dh-sys-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string contents(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
};

TEST_F(Files, ReadTellsMissingFromUnreadable) {
  std::string text, error;
  EXPECT_EQ(readFile((dir / "none").string(), text, error), ReadState::missing);
  fs::create_directories(dir / "folder");  // something there that no one can read as a file
  EXPECT_EQ(readFile((dir / "folder").string(), text, error), ReadState::unreadable);
  EXPECT_NE(error.find("folder"), std::string::npos);
  // Long enough to show that the whole file comes back, not just a first small block.
  std::ofstream(dir / "f") << std::string(40000, 'x');
  EXPECT_EQ(readFile((dir / "f").string(), text, error), ReadState::read);
  EXPECT_EQ(text, std::string(40000, 'x'));
}

TEST_F(Files, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
  // Neither `a` nor `b` exists yet, so the first write has to create both folders.
  const fs::path file = dir / "a" / "b" / "prefs.txt";
  ASSERT_TRUE(writeFileAtomic(file.string(), "one\n"));
  ::chmod(file.c_str(), 0600);
  ASSERT_TRUE(writeFileAtomic(file.string(), "two\n"));
  EXPECT_EQ(contents(file), "two\n");
  // The 0600 set between the writes must survive, although a replacement file would by default get
  // its mode from the umask.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // A temporary file left next to prefs.txt would make this 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Files, AWriteThroughALinkReplacesItsTarget) {
  fs::create_directories(dir / "real");
  std::ofstream(dir / "real" / "prefs.txt") << "old\n";
  // A relative link resolves from the folder that holds it, so prefs.txt leads to hop and hop to
  // real/prefs.txt. Both must still be links afterwards, with only the last file changed.
  fs::create_symlink("real/prefs.txt", dir / "hop");
  fs::create_symlink("hop", dir / "prefs.txt");
  ASSERT_TRUE(writeFileAtomic((dir / "prefs.txt").string(), "new\n"));
  EXPECT_TRUE(fs::is_symlink(dir / "prefs.txt"));
  EXPECT_TRUE(fs::is_symlink(dir / "hop"));
  EXPECT_EQ(contents(dir / "real" / "prefs.txt"), "new\n");

  // A link to itself never reaches a file, so the write has to fail instead of following it
  // forever.
  fs::create_symlink("loop", dir / "loop");
  EXPECT_FALSE(writeFileAtomic((dir / "loop").string(), "x"));
}

TEST_F(Files, AFailedWriteSaysWhyAndKeepsTheOldFile) {
  std::ofstream(dir / "plain") << "kept\n";
  const Outcome through = writeFileAtomic((dir / "plain" / "prefs.txt").string(), "x");  // a file as a folder
  EXPECT_FALSE(through);
  EXPECT_NE(through.error.find("plain"), std::string::npos) << through.error;
  fs::create_directories(dir / "taken");  // a folder where the file should be: the rename fails
  EXPECT_FALSE(writeFileAtomic((dir / "taken").string(), "x"));
  EXPECT_TRUE(fs::is_directory(dir / "taken"));
  EXPECT_EQ(contents(dir / "plain"), "kept\n");
  // The two entries are `plain` and `taken`.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);  // no temporary left
}

TEST(DataDir, FollowsTheDesktopRules) {
  struct Case {
    const char *xdg, *home, *expected;
  };
  // A null xdg unsets the variable while "" sets it to nothing; both fall back to the home folder.
  // Each row sets both variables, so none depends on the row before.
  const Case cases[] = {
      {"/data", "/home/p", "/data/dreadhouse"},
      {"", "/home/p", "/home/p/.local/share/dreadhouse"},
      {"relative/dir", "/home/p", "/home/p/.local/share/dreadhouse"},  // not absolute: ignored
      {nullptr, "/home/p", "/home/p/.local/share/dreadhouse"},
  };
  for (const Case& c : cases) {
    c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(dataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  ::unsetenv("HOME");  // the account's home from the password database
  // XDG_DATA_HOME is still unset from the last row, so only the account's home is left to use. It
  // differs between machines, hence the check of the tail alone.
  EXPECT_NE(dataDir().find("/.local/share/dreadhouse"), std::string::npos);
}

}  // namespace
}  // namespace dh::sys
