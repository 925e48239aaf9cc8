/*
 * Checks that the renderer's name decides whether draws are paced, and that a paced counter asks
 * for a flush at every nth call of afterDraw, while a default-made one never does.
 */
#include "engine/render/FlushPacing.h"

#include <gtest/gtest.h>

#include <string_view>

namespace dh {
namespace {

TEST(FlushPacing, OnlyTheSoftwareRasteriserIsPaced) {
  struct Case {
    std::string_view renderer;
    bool paced;
  };
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"Mali-G78", false},
                        Case{"Adreno (TM) 650", false}, Case{"", false}}) {
    EXPECT_EQ(FlushPacing::forRenderer(c.renderer).paced(), c.paced) << c.renderer;
  }
}

TEST(FlushPacing, FlushesOnEveryNthDrawAndNeverWhenUnpaced) {
  FlushPacing paced = FlushPacing::forRenderer("llvmpipe (LLVM 15.0.6, 256 bits)");
  const int n = paced.drawsPerFlush();
  // With n at 1 every draw would flush, and the loop could not tell counting from always answering
  // true.
  ASSERT_GT(n, 1);
  int flushes = 0;
  for (int draw = 1; draw <= 3 * n; ++draw) {
    const bool flushed = paced.afterDraw();
    EXPECT_EQ(flushed, draw % n == 0) << "draw " << draw;
    flushes += flushed;
  }
  EXPECT_EQ(flushes, 3);

  FlushPacing unpaced;
  for (int draw = 0; draw < 100; ++draw) EXPECT_FALSE(unpaced.afterDraw());
}

}  // namespace
}  // namespace dh
