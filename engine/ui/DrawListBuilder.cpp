// The frame's UI draw list: every shown node in scene order, its image then its text.
#include "engine/ui/System.h"

namespace dh::ui {

namespace {

// Call before the item is pushed: `index` is the list's size at that moment, which is where a new
// batch starts. Two images, three glyphs and an image give Shapes 0+2, Glyphs 0+3, Shapes 2+1.
void extendBatch(DrawList& list, DrawBatch::Kind kind, std::size_t index) {
  if (list.batches.empty() || list.batches.back().kind != kind) list.batches.push_back({kind, index, 0});
  ++list.batches.back().count;
}

void addImage(DrawList& list, const Node& n) {
  const NodeImage& image = *n.image();
  // Leaving out an invisible image also keeps it from splitting a run of glyphs in two.
  if (!image.enabled() || image.color().a <= 0) return;
  extendBatch(list, DrawBatch::Kind::Shapes, list.shapes.size());
  list.shapes.push_back({n.rect().onScreen(), image.color(), image.shape()});
}

void addText(DrawList& list, NodeLabel& label) {
  const NodeLabel::Drawn d = label.drawn();
  for (std::size_t i = 0; i < d.glyphs.size(); ++i) {
    const auto& colors = d.colors[i];
    // The OR of the four alphas is zero only when every corner is fully transparent, so a glyph
    // fading out to one side is still drawn.
    if (!d.glyphs[i].visible || (colors[0][3] | colors[1][3] | colors[2][3] | colors[3][3]) == 0) continue;
    GlyphQuad q;
    for (int c = 0; c < 4; ++c) q.corners[c] = label.toScreen(d.glyphs[i].corners[c]);
    q.uv = d.uvs[i];
    q.colors = colors;
    extendBatch(list, DrawBatch::Kind::Glyphs, list.glyphs.size());
    list.glyphs.push_back(q);
  }
}

}  // namespace

const DrawList& System::buildDrawList(Vec2 screen) {
  // Comes first because Node::scale reads the screen size from the system.
  setScreenSize(screen);
  drawList_.screen = screen;
  drawList_.shapes.clear();
  drawList_.glyphs.clear();
  drawList_.batches.clear();
  drawList_.atlas = &font_->atlas();
  for (const auto& node : nodes_) {
    if (!node->shown()) continue;
    if (node->image()) addImage(drawList_, *node);
    if (node->text()) addText(drawList_, *node->text());
  }
  return drawList_;
}

}  // namespace dh::ui
