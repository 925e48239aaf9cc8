/*
 * Keeps a label's glyphs, atlas coordinates and colours in step with its text, style and size. A
 * relayout rebuilds them and records the text and size they were made for, which stale() compares
 * with the current ones. Colours edited through the returned span reach drawn() only after
 * commitColors(), while corner edits show without it.
 */
#include "engine/ui/NodeLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Node.h"
#include "engine/ui/Utf8.h"

namespace dh::ui {

namespace {
std::uint8_t byteOf(float c) { return std::uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }
}  // namespace

std::span<Glyph> NodeLabel::relayout() {
  const Vec2 size = node_.rect().size();
  const Vec2 pivot = node_.rect().pivotFraction() * size;
  // Puts the pivot at the origin: a 200 × 100 label with a centred pivot gets a box from (-100,
  // -50) to (100, 50).
  const Rect box{-pivot, size - pivot};
  const std::u32string text = [&] {
    const auto cps = decodeUtf8(text_);
    return std::u32string(cps.begin(), cps.end());
  }();
  const TextLayout layout = layoutText(font_, text, style_, box);

  const NodeLabel::Rgba rgba{byteOf(color_.r), byteOf(color_.g), byteOf(color_.b), byteOf(color_.a)};
  glyphs_.resize(layout.glyphs.size());
  uvs_.resize(layout.glyphs.size());
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    glyphs_[i].visible = layout.glyphs[i].visible;
    glyphs_[i].corners = layout.glyphs[i].corners;
    glyphs_[i].colors = {rgba, rgba, rgba, rgba};
    uvs_[i] = layout.glyphs[i].uv;
  }
  // Committing here keeps committed_ as long as glyphs_ and uvs_, which drawn() hands out
  // together.
  commitColors();
  lines_ = layout.lines;
  laidText_ = text_;
  laidSize_ = size;
  styleChanged_ = false;
  return glyphs_;
}

Vec2 NodeLabel::toScreen(Vec2 local) const { return (node_.rect().pivotInCanvas() + local) * node_.scale(); }

void NodeLabel::commitColors() {
  committed_.resize(glyphs_.size());
  for (std::size_t i = 0; i < glyphs_.size(); ++i) committed_[i] = glyphs_[i].colors;
}

void NodeLabel::setColor(Color c) {
  color_ = c;
  // The colour is copied into each glyph during layout, so a new one needs a relayout.
  styleChanged_ = true;
}

bool NodeLabel::stale() const { return styleChanged_ || text_ != laidText_ || node_.rect().size() != laidSize_; }

NodeLabel::Drawn NodeLabel::drawn() {
  if (stale()) relayout();
  return {glyphs_, uvs_, committed_};
}

}  // namespace dh::ui
