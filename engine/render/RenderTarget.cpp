/*
 * Builds a framebuffer around a colour texture that a later pass can sample, plus a depth
 * renderbuffer on request. The constructor does all the GL work and throws if the result is
 * incomplete, so a constructed target was complete when checked. It ends with framebuffer 0 bound,
 * not the one bound before, so callers bind their target after creating one.
 */
#include "engine/render/RenderTarget.h"

#include <stdexcept>
#include <string>

#include "engine/render/GlInfo.h"

namespace dh {

namespace {

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

// The colour texture's internal format and the matching upload format.
struct ColorFormat {
  GLint internal;
  GLenum format;
};

ColorFormat colorFormat() {
  // The extension wants the same blue-first name as internal format and as upload format, hence
  // the pair.
  if (glHasExtension("GL_EXT_texture_format_BGRA8888")) return {GL_BGRA_EXT, GL_BGRA_EXT};
  return {GL_RGBA8, GL_RGBA};
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, Depth depth) : width_(width), height_(height) {
  const ColorFormat color = colorFormat();
  glBindTexture(GL_TEXTURE_2D, color_.id());
  glTexImage2D(GL_TEXTURE_2D, 0, color.internal, width, height, 0, color.format, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Repeating, the default, would let filtering blend the opposite edge into the picture's border.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
  if (depth == Depth::With) {
    depth_.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, depth_->id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_->id());
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Unbound only after the status is read, which concerns the bound framebuffer, and before the
  // throw, so both ways out leave the same binding.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("framebuffer " + std::to_string(width) + "x" + std::to_string(height) +
                             " incomplete: status " + std::to_string(status));
  }
}

}  // namespace dh
