// The preference store on disk: a setting the player made is never lost silently.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/PrefsFile.h"

namespace dh {
namespace {
namespace fs = std::filesystem;

// Drives PrefsFile against real files in a scratch folder and checks the values it returns, the
// bytes on disk and what it says on stderr. A test puts raw text at path, or leaves it absent, and
// then builds a PrefsFile, whose constructor does the reading; stderr is captured around that step
// because complaints about the file come out there. A second PrefsFile on the same path stands for
// the next launch.
class PrefsOnDisk : public ::testing::Test {
 protected:
  // The process id and test name keep tests run in parallel out of each other's folder, and
  // clearing it removes what a crashed run left. sub is not created, so a first write has to make
  // it.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("dh-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    path = (dir / "sub" / "prefs.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  // The stream is a temporary, closed at the end of its statement, so the text is on disk before a
  // PrefsFile is built.
  void put(const std::string& text) const {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Binary mode keeps \r and \n as stored. A missing file gives an empty string, so comparing it
  // with expected text fails too.
  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
  std::string path;
};

TEST_F(PrefsOnDisk, AMissingFileIsAFirstLaunchAndKeysReadTheirDefaults) {
  PrefsFile p(path);
  EXPECT_EQ(p.getInt("Giris"), 0);
  EXPECT_FLOAT_EQ(p.getFloat("Hassasiyet", 4.5f), 4.5f);
  EXPECT_FALSE(p.hasKey("Giris"));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(PrefsOnDisk, EveryChangeIsWrittenAtOnceAndSurvivesARestart) {
  {
    PrefsFile p(path);
    p.setInt("Zorluk", 6);
    p.setFloat("Hassasiyet", 2.75f);
    // Checked while p is still alive: a store that wrote only in its destructor would fail here.
    EXPECT_TRUE(fs::exists(path));
  }
  PrefsFile again(path);
  EXPECT_EQ(again.getInt("Zorluk"), 6);
  EXPECT_FLOAT_EQ(again.getFloat("Hassasiyet"), 2.75f);
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), {}), 1);  // no temporary left
}

// Each bad text sits between two good lines, so its line number is 2 in every round. 1e30 and
// 3.4e38 are finite floats and are still refused: the accepted range is narrower than the type's.
TEST_F(PrefsOnDisk, ABadLineGoesBackToItsDefaultAndTheOtherSettingsStay) {
  // clang-format off
  const std::string broken[] = {
      "Zorluk=int:abc", "Zorluk", "Zorluk=double:1", "Zorluk=int:", "=int:3", "Zorluk=int:99999999999",
      "Hassasiyet=float:nan", "Hassasiyet=float:inf", "Hassasiyet=float:3.4e38", "Zorluk=float:1e30",
      "Zor luk=int:1", "\x01\x02\xff",
  };
  // clang-format on
  for (const std::string& bad : broken) {
    // Without this the second round would find path.corrupt taken, and its copy would go to
    // another name.
    fs::remove_all(dir);
    const std::string text = "Giris=int:1\n" + bad + "\nTik0=int:1\n";
    put(text);
    testing::internal::CaptureStderr();
    PrefsFile p(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.getInt("Giris"), 1) << bad;
    EXPECT_EQ(p.getInt("Tik0"), 1) << bad;
    EXPECT_EQ(p.getInt("Zorluk", 3), 3) << bad;
    EXPECT_FLOAT_EQ(p.getFloat("Hassasiyet", 4.5f), 4.5f) << bad;
    EXPECT_NE(err.find("line 2 cannot be read"), std::string::npos) << err;
    EXPECT_EQ(contents(path + ".corrupt"), text) << bad;  // the file as it was, for whoever looks
    // Nothing was set since loading, so it is the load itself that rewrites the file without the
    // bad line.
    EXPECT_EQ(contents(path), "Giris=int:1\nTik0=int:1\n") << bad;
    testing::internal::CaptureStderr();
    PrefsFile again(path);  // the next launch finds a clean file
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << bad;
  }
}

// There are nine names, .corrupt and .corrupt.2 to .corrupt.9. Rounds 1 to 9 fill them in turn and
// round 10 overwrites the first; the number inside each file shows which round made the copy.
TEST_F(PrefsOnDisk, EachDamagedFileKeepsItsOwnCopy) {
  testing::internal::CaptureStderr();
  for (int n = 1; n <= 10; ++n) {
    put("Giris=int:" + std::to_string(n) + "\nbad " + std::to_string(n) + "\n");
    PrefsFile p(path);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(contents(path + ".corrupt"), "Giris=int:10\nbad 10\n");  // the oldest copy, reused by the tenth
  for (int n = 2; n <= 9; ++n)
    EXPECT_EQ(contents(path + ".corrupt." + std::to_string(n)),
              "Giris=int:" + std::to_string(n) + "\nbad " + std::to_string(n) + "\n");
  EXPECT_NE(err.find("kept as " + path + ".corrupt.9"), std::string::npos);
}

TEST_F(PrefsOnDisk, FilesTouchedByOtherToolsStillRead) {
  put("\xEF\xBB\xBFGiris=int:1\r\n  Zorluk = int : 4 \r\n\r\n\tHassasiyet\t=float:2.5\r\nQuality=float:2.7\n");
  testing::internal::CaptureStderr();
  PrefsFile p(path);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(p.getInt("Giris"), 1);
  EXPECT_EQ(p.getInt("Zorluk"), 4);
  EXPECT_FLOAT_EQ(p.getFloat("Hassasiyet"), 2.5f);
  EXPECT_EQ(p.getInt("Quality"), 2);  // a float read as an int is cut towards zero
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

TEST_F(PrefsOnDisk, AFileThatCannotBeReadIsLeftAloneAndSaidOnce) {
  fs::create_directories(path);  // something there that cannot be read as a file, even by root
  testing::internal::CaptureStderr();
  PrefsFile p(path);
  // Neither change may add a complaint: the failed load and both sets together make one line of
  // stderr.
  p.setInt("Giris", 1);
  p.setFloat("Hassasiyet", 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(p.storing());
  EXPECT_EQ(p.getInt("Giris"), 1);  // the session still plays with its choices
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no setting will be stored"), std::string::npos) << err;

  if (::geteuid() == 0) return;  // root reads through permissions
  fs::remove(path);
  put("Tik0=int:1\n");
  fs::permissions(path, fs::perms::none);
  testing::internal::CaptureStderr();
  PrefsFile locked(path);
  locked.setInt("Giris", 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Permission denied"), std::string::npos);
  fs::permissions(path, fs::perms::owner_all);
  // The folder stayed writable, so a rename over the locked file would have succeeded; the store
  // itself has to hold back after failing to read.
  EXPECT_EQ(contents(path), "Tik0=int:1\n");
}

TEST_F(PrefsOnDisk, WhateverIsStoredReadsBackAndNothingElseIsStored) {
  // clang-format off
  const float floats[] = {std::numeric_limits<float>::denorm_min(), -0.0f, std::numeric_limits<float>::min(),
                          1e6f, -1e6f, 0.1f, 4.5f, 1.0f / 3.0f};
  // clang-format on
  const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, -1};
  {
    PrefsFile p(path);
    for (std::size_t i = 0; i < std::size(floats); ++i) p.setFloat("F" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i) p.setInt("I" + std::to_string(i), ints[i]);
    testing::internal::CaptureStderr();
    // Four values and six keys are refused with one line each, which makes the ten counted below.
    // A key holding = or a newline would break the line format.
    for (const float f : {std::nanf(""), INFINITY, -INFINITY, 3.4e38f}) p.setFloat("Hassasiyet", f);
    for (const char* key : {"", " Giris", "Giris ", "Gi=ris", "G\xC4\xB0ris", "G\nris"}) p.setInt(key, 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 10) << err;
    EXPECT_FALSE(p.hasKey("Hassasiyet"));
  }
  testing::internal::CaptureStderr();
  PrefsFile again(path);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Compared as bits because -0.0f == 0.0f would let a lost sign pass.
  for (std::size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again.getFloat("F" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i];
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(again.getInt("I" + std::to_string(i)), ints[i]);
}

TEST_F(PrefsOnDisk, AWriteReplacesTheWholeFileThroughARename) {
  PrefsFile p(path);
  p.setInt("A", 1);
  std::ifstream before(path);  // a reader of the old file keeps it whole: the new one is renamed over it
  p.setInt("B", 2);
  std::string old((std::istreambuf_iterator<char>(before)), {});
  EXPECT_EQ(old, "A=int:1\n");
  EXPECT_EQ(contents(path), "A=int:1\nB=int:2\n");
}

}  // namespace
}  // namespace dh
