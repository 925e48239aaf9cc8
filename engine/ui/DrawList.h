#pragma once
// What the renderer draws of the UI each frame: plain data, no GL. Screen pixels throughout, x to the
// right and y upwards from the bottom-left corner of the screen.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace dh::ui {

struct Rect {
  Vec2 min{}, max{};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// How an image fills its rectangle; the renderer draws each shape procedurally inside the rectangle.
enum class Shape {
  Rect,   // the filled rectangle
  Round,  // a filled disc (ellipse) inscribed in the rectangle
  Ring,   // the outline of that disc
  Cross,  // a thin plus sign: the crosshair
  Hand,   // the hand symbol of the interaction button
  Frame,  // the outline of the rectangle
};

// A coloured shape (an image).
struct ShapeQuad {
  Rect rect;
  Color color;
  Shape shape = Shape::Rect;
};

// One visible character of a text label. Corners and colours in the order bottom-left, top-left,
// top-right, bottom-right; colours are RGBA bytes per vertex. Texture coordinates are fractions of the
// atlas with (0, 0) at its first byte (row 0 of `AtlasBitmap::pixels`), v growing with the row.
struct GlyphQuad {
  std::array<Vec2, 4> corners{};
  std::array<Vec2, 4> uv{};
  std::array<std::array<std::uint8_t, 4>, 4> colors{};
};

// The glyph atlas: one 8-bit coverage (alpha) byte per pixel, rows top to bottom. `version` changes
// whenever the bitmap is rebuilt, so the renderer knows when to upload it again.
struct AtlasBitmap {
  int width = 0;
  int height = 0;
  std::uint64_t version = 0;
  std::vector<std::uint8_t> pixels;
};

// A run of consecutive shapes or consecutive glyphs. Batches are in draw order: draw them first to last,
// each over what came before (alpha blended).
struct DrawBatch {
  enum class Kind { Shapes, Glyphs };
  Kind kind = Kind::Shapes;
  std::size_t first = 0;  // index into DrawList::shapes or DrawList::glyphs
  std::size_t count = 0;
};

struct DrawList {
  Vec2 screen{};  // the screen size these pixels refer to
  std::vector<ShapeQuad> shapes;
  std::vector<GlyphQuad> glyphs;
  std::vector<DrawBatch> batches;
  const AtlasBitmap* atlas = nullptr;  // owned by the UI system; valid while it lives
};

}  // namespace dh::ui
