#pragma once
// An offscreen framebuffer: an RGBA8 colour texture (sampled by the finishing pass or read back)
// and a depth buffer.
#include "engine/render/GlObjects.h"

namespace dh {

class RenderTarget {
 public:
  RenderTarget(int width, int height);
  GLuint framebuffer() const { return framebuffer_.id(); }
  GLuint colorTexture() const { return color_.id(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  gl::Texture color_;
  gl::Renderbuffer depth_;
  gl::Framebuffer framebuffer_;
};

}  // namespace dh
