// The committed house scene is what the generator makes of the committed plan.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/housegen/House.h"

namespace {

TEST(HouseFile, IsWhatThePlanGenerates) {
  std::ifstream in(DH_SOURCE_DIR "/scenes/house.json", std::ios::binary);
  ASSERT_TRUE(in) << "scenes/house.json is missing";
  std::stringstream committed;
  committed << in.rdbuf();
  const std::string generated = dh::housegen::houseText(dh::housegen::readPlan(DH_SOURCE_DIR "/scenes/plan"));
  // Not EXPECT_EQ on the texts: a 30 000-line diff helps nobody. Name the first line that differs.
  if (generated == committed.str()) return;
  std::istringstream a(generated), b(committed.str());
  std::string la, lb;
  int line = 1;
  while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
  FAIL() << "scenes/house.json is out of step with scenes/plan at line " << line << ":\n  generated: " << la
         << "\n  committed: " << lb
         << "\nrun: build/test/tools/housegen/housegen scenes/plan scenes/house.json (built by make test)";
}

}  // namespace
