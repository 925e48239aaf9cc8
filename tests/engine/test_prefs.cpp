// The preference store on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/PrefsFile.h"

namespace dh {
namespace {
namespace fs = std::filesystem;

class PrefsOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("dh-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    path = (dir / "sub" / "prefs.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }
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
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
  }
  PrefsFile again(path);
  EXPECT_EQ(again.getInt("Zorluk"), 6);
  EXPECT_FLOAT_EQ(again.getFloat("Hassasiyet"), 2.75f);
}

TEST_F(PrefsOnDisk, ACorruptFileIsMovedAsideAndTheGameStartsFromDefaults) {
  const std::string broken[] = {"Zorluk=int:abc\n", "Zorluk\n", "Zorluk=double:1\n", "Zorluk=int:\n",
                                "=int:3\n", "Quality=int:99999999999\n"};
  for (const std::string& text : broken) {
    fs::create_directories(fs::path(path).parent_path());
    fs::remove(path + ".corrupt");
    std::ofstream(path) << "Giris=int:1\n" << text;
    testing::internal::CaptureStderr();
    PrefsFile p(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.getInt("Giris"), 0) << text;
    EXPECT_TRUE(fs::exists(path + ".corrupt")) << text;
    EXPECT_FALSE(fs::exists(path)) << text;
    EXPECT_NE(err.find("moved aside"), std::string::npos) << text;
    p.setInt("Giris", 1);  // and the store works again
    EXPECT_EQ(PrefsFile(path).getInt("Giris"), 1);
  }
}

TEST_F(PrefsOnDisk, AWriteReplacesTheWholeFileThroughARename) {
  PrefsFile p(path);
  p.setInt("A", 1);
  std::ifstream before(path);  // a reader of the old file keeps it whole: the new one is renamed over it
  p.setInt("B", 2);
  std::string old((std::istreambuf_iterator<char>(before)), {});
  EXPECT_EQ(old, "A=int:1\n");
  std::ifstream after(path);
  std::string now((std::istreambuf_iterator<char>(after)), {});
  EXPECT_EQ(now, "A=int:1\nB=int:2\n");
}

}  // namespace
}  // namespace dh
