#pragma once
// Draws the UI's draw list over the bound framebuffer: its shapes and glyphs in draw order, alpha
// blended, one draw call per run of quads that one program draws (glyphs, plain rectangles, symbols).
// The glyph atlas is uploaded again only when its version changes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/GlObjects.h"
#include "engine/render/ShaderProgram.h"
#include "engine/ui/DrawList.h"

namespace dh {

// One corner of a UI quad, as the UI program reads it.
struct UiVertex {
  glm::vec2 position;  // screen pixels, y up
  glm::vec2 local;     // shapes: 0..1 across the rectangle; glyphs: atlas uv
  glm::vec2 size;      // shapes: the rectangle in pixels
  std::uint8_t color[4];
  float kind;  // ui::Shape, or kGlyphKind
};

inline constexpr float kGlyphKind = 6;

// Appends two triangles per shape and glyph, in the draw list's batch order.
void appendUiVertices(const ui::DrawList& list, std::vector<UiVertex>& out);

class UiPass {
 public:
  UiPass();
  // Draws over the bound framebuffer of the given size; the list's own screen size maps its pixels.
  void draw(const ui::DrawList& list, int width, int height);
  // Compiles the next of the pass's programs ahead, drawing nothing into the bound framebuffer (the
  // one it will draw over: a driver that compiles at the first draw keys its code on the target's
  // format too); false when all were ready already.
  bool warmUp();

 private:
  void uploadAtlas(const ui::AtlasBitmap& atlas);
  static void setAtlasSampling();
  // The pass's drawing state, and its vertices bound.
  void begin(int width, int height);
  void end();

  struct Program {
    explicit Program(const char* variant);
    ShaderProgram program;
    GLint screen, atlas;
  };
  // The program for quads of one kind (ProgramOf), made when first asked for.
  Program& program(std::size_t which);
  std::array<std::unique_ptr<Program>, 4> programs_;  // glyphs, rectangles, frames, symbols
  std::size_t warmNext_ = 0;
  gl::VertexArray vertexArray_;
  gl::Buffer vertices_;
  gl::Texture atlas_;
  std::optional<std::uint64_t> atlasVersion_;
  std::vector<UiVertex> scratch_;
};

}  // namespace dh
