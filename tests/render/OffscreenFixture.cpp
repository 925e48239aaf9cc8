/*
 * Renders test frames offscreen and hands their pixels back for checking. SetUp gets the shared
 * context, made on first use, before it builds the test's renderer; each render call then draws
 * into a target of its own, so frames within a test share the renderer but not the output. The
 * free functions measure brightness in the returned image and build simple scene inputs.
 */
#include "OffscreenFixture.h"

#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/window/OffscreenContext.h"
#include "engine/window/PngFile.h"

namespace dh::testing {

namespace {

struct SharedContext {
  std::unique_ptr<OffscreenContext> context;
  std::string error;
  SharedContext() { context = OffscreenContext::create(error); }
};

// Kept to the end of the program and never torn down: Mesa's driver is unloaded by eglTerminate
// before the leak checker looks, which then sees its allocations as leaks from an unknown module.
SharedContext& shared() {
  static SharedContext* instance = new SharedContext();
  return *instance;
}

}  // namespace

void OffscreenTest::SetUp() {
  // The skip returns from SetUp at once, so the renderer stays empty and TearDown's reset then has
  // nothing to destroy.
  if (!shared().context) GTEST_SKIP() << "no offscreen OpenGL ES 3 (EGL surfaceless): " << shared().error;
  renderer.emplace(LookLoading::Wait);
}

void OffscreenTest::TearDown() { renderer.reset(); }

PixelImage OffscreenTest::render(const RenderFrame& frame, int width, int height, const ui::DrawList* ui,
                                 Shading shading) {
  RenderTarget output(width, height, RenderTarget::Depth::Without);
  renderer->render(frame, {output.framebuffer(), width, height}, ui, shading);
  PixelImage image = readPixels(output.framebuffer(), width, height);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // DH_RENDER_TEST_DUMP=DIR keeps every rendered frame as a PNG there, to look at a failure.
  if (const char* dir = std::getenv("DH_RENDER_TEST_DUMP")) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The counter keeps several frames of one test apart; googletest builds a new fixture for each
    // test, so numbering restarts at 0.
    writePng(std::string(dir) + "/" + test->test_suite_name() + "." + test->name() + "." + std::to_string(dumped_++) +
                 ".png",
             image);
  }
  return image;
}

void OffscreenTest::warmUp(int quality, int width, int height) {
  RenderTarget output(width, height, RenderTarget::Depth::Without);
  while (renderer->warmUp(quality, {output.framebuffer(), width, height})) {}
}

float brightness(const PixelImage& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return (static_cast<float>(p[0]) + p[1] + p[2]) / 3.0f;
}

// Averages (2 * radius + 1) squared pixels, so radius 6 reads 13 x 13 = 169. Coordinates are not
// clamped: the whole square must lie inside the image.
float meanBrightness(const PixelImage& image, int x, int y, int radius) {
  float sum = 0;
  int count = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      sum += brightness(image, x + dx, y + dy);
      ++count;
    }
  }
  return sum / static_cast<float>(count);
}

CameraView cameraAt(glm::vec3 position) {
  CameraView camera;
  camera.position = position;
  camera.fovDegrees = 60;
  camera.farPlane = 100;
  return camera;
}

MeshInstance box(glm::vec3 centre, glm::vec3 size, glm::vec4 color) {
  MeshInstance m;
  m.shape = Shape::Box;
  m.size = size;
  m.world = glm::translate(glm::mat4(1.0f), centre);
  m.color = color;
  m.material = Material::Flat;
  m.floor = 0;
  return m;
}

RenderFrame darkFrame() {
  RenderFrame frame;
  frame.ambient = glm::vec3(0.0f);
  // Both fog distances lie well past the camera's far plane of 100.
  frame.fog = {glm::vec3(0.0f), 1000.0f, 2000.0f};
  frame.quality = 3;
  frame.camera = cameraAt({0, 0, 0});
  return frame;
}

}  // namespace dh::testing
