#pragma once
// An offscreen framebuffer: an 8-bit colour texture (sampled by the scaling pass or read back), with a
// depth buffer or without one.
//
// The colour is stored blue-first where the context offers that (OpenGL ES with
// GL_EXT_texture_format_BGRA8888, as Mesa's does), red-first elsewhere (WebGL2). Mesa's software
// rasteriser draws simple passes over a blue-first target with no depth buffer on a fast path of its
// own: the full-screen scaling pass, from a blue-first texture, takes half the time there.
#include <optional>

#include "engine/render/GlObjects.h"

namespace dh {

class RenderTarget {
 public:
  enum class Depth { With, Without };
  RenderTarget(int width, int height, Depth depth);
  GLuint framebuffer() const { return framebuffer_.id(); }
  GLuint colorTexture() const { return color_.id(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  gl::Texture color_;
  std::optional<gl::Renderbuffer> depth_;
  gl::Framebuffer framebuffer_;
};

}  // namespace dh
