#include <gtest/gtest.h>

#include "OffscreenFixture.h"

namespace dh::testing {
namespace {

// A 3x phone's output is three times the layout size each way; its 3-D view is drawn at the quality's
// fraction of the layout size, not of the output, and the output itself (the UI's) keeps every pixel.
TEST_F(OffscreenTest, TheThreeDViewFollowsTheLayoutSizeWhateverThePixelRatio) {
  constexpr int kWidth = 240, kHeight = 120;
  struct Case {
    int quality;
    float pixelRatio;
    int sceneWidth, sceneHeight;
  };
  for (const Case& c : {Case{4, 1.0f, 240, 120}, Case{4, 3.0f, 80, 40}, Case{0, 2.0f, 60, 30},
                        Case{4, 0.5f, 240, 120}}) {  // below 1 counts as 1: never more pixels than the output
    RenderFrame frame = darkFrame();
    frame.quality = c.quality;
    RenderTarget output(kWidth, kHeight, RenderTarget::Depth::Without);
    renderer->render(frame, {output.framebuffer(), kWidth, kHeight, c.pixelRatio}, nullptr);
    EXPECT_EQ(renderer->stats().sceneWidth, c.sceneWidth) << "quality " << c.quality << " ratio " << c.pixelRatio;
    EXPECT_EQ(renderer->stats().sceneHeight, c.sceneHeight) << "quality " << c.quality << " ratio " << c.pixelRatio;
  }
}

}  // namespace
}  // namespace dh::testing
