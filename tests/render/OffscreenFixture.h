#pragma once
// Frames rendered with no window: one EGL surfaceless context for the whole test program, a renderer
// per test, and the output read back as pixels. Tests skip (loudly) where EGL cannot start.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Pixels.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace dh::testing {

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Renders the frame (and the UI over it, when given) into a fresh width x height target and reads it back.
  PixelImage render(const RenderFrame& frame, int width = 160, int height = 120, const ui::DrawList* ui = nullptr,
                    Shading shading = Shading::Lit);

  // Compiles ahead every program frames at `quality` into a width x height output use, as the game
  // does before its 3-D view shows.
  void warmUp(int quality, int width = 160, int height = 120);

  std::optional<Renderer> renderer;

 private:
  int dumped_ = 0;
};

// Mean of r, g and b at a pixel (0..255), rows counted from the top.
float brightness(const PixelImage& image, int x, int y);
// Mean brightness over a square of half-width `radius` around a pixel.
float meanBrightness(const PixelImage& image, int x, int y, int radius);

// A camera at `position` looking along +z, on floor 0.
CameraView cameraAt(glm::vec3 position);
MeshInstance box(glm::vec3 centre, glm::vec3 size, glm::vec4 color = {0.8f, 0.8f, 0.8f, 1.0f});
// A frame with no ambient light, no fog and no film grain (quality 3 keeps full scale).
RenderFrame darkFrame();

}  // namespace dh::testing
