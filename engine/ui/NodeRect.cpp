/*
 * Resolves a rectangle by walking up through its parents to the canvas area. Nothing is cached, so
 * a parent's change shows at the next call. Mirroring is applied while resolving, and the stored
 * layout keeps its unmirrored values.
 */
#include "engine/ui/NodeRect.h"

#include "engine/ui/Node.h"

namespace dh::ui {

namespace {

Vec2 across(Vec2 fraction) { return {1 - fraction.x, fraction.y}; }

}  // namespace

Rect NodeRect::inCanvas() const {
  const Rect parent = node_.parent() ? node_.parent()->rect().inCanvas() : node_.canvasArea();
  // Mirrored, an anchor x of 0.1 with pos.x 20 acts as anchor 0.9 with -20.
  const Vec2 pos = layout_.mirrored ? Vec2(-layout_.pos.x, layout_.pos.y) : layout_.pos;
  // Here pos shifts both corners and the layout's own size is ignored.
  if (layout_.fillsParent) return {parent.min + pos, parent.max + pos};
  const Vec2 anchor = layout_.mirrored ? across(layout_.anchor) : layout_.anchor;
  const Vec2 pivot = parent.min + anchor * parent.size() + pos;
  const Vec2 min = pivot - pivotFraction() * layout_.size;
  return {min, min + layout_.size};
}

Vec2 NodeRect::pivotFraction() const {
  if (layout_.fillsParent) return Vec2(0.5f);
  return layout_.mirrored ? across(layout_.pivot) : layout_.pivot;
}

void NodeRect::setSize(Vec2 size) {
  if (!layout_.fillsParent) layout_.size = glm::max(size, Vec2(0));
}

Rect NodeRect::onScreen() const {
  const Rect r = inCanvas();
  const float s = node_.scale();
  return {r.min * s, r.max * s};
}

Vec2 NodeRect::pivotInCanvas() const {
  const Rect r = inCanvas();
  return r.min + pivotFraction() * r.size();
}

Vec3 NodeRect::position() const { return Vec3(pivotInCanvas() * node_.scale(), 0); }

void NodeRect::setPosition(Vec3 p) {
  // Moves by the difference from the current pivot; the mirrored case negates x because inCanvas()
  // will negate it again.
  const Vec2 by = Vec2(p) / node_.scale() - pivotInCanvas();
  layout_.pos += layout_.mirrored ? Vec2(-by.x, by.y) : by;
}

}  // namespace dh::ui
