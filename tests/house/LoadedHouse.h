#pragma once
// A suite that reads the loaded house: it is loaded once per suite, as loading takes a while.
#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace dh::test {

class LoadedHouse : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sim = new Sim(DH_SOURCE_DIR "/scenes/house.json");
    ASSERT_TRUE(sim->run("load"));
  }
  static void TearDownTestSuite() {
    delete sim;
    sim = nullptr;
  }
  static inline Sim* sim = nullptr;
};

}  // namespace dh::test
