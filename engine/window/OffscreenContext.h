#pragma once
// An OpenGL ES 3 context with no window and no X server: EGL on Mesa's surfaceless platform.
// Rendering goes into framebuffer objects of one's own.
#include <memory>
#include <string>

namespace dh {

class OffscreenContext {
 public:
  // The context, made current on this thread; null with the reason in `error` when EGL cannot give one.
  // Whatever context was current before is current again when this one goes.
  static std::unique_ptr<OffscreenContext> create(std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  struct Previous {
    void* display;
    void* draw;
    void* read;
    void* context;
  } previous_{};
};

}  // namespace dh
