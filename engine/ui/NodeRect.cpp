#include "engine/ui/NodeRect.h"

#include "engine/ui/Node.h"

namespace dh::ui {

Rect NodeRect::inCanvas() const {
  const Rect parent = node_.parent() ? node_.parent()->rect().inCanvas() : node_.canvasArea();
  if (layout_.fillsParent) return {parent.min + layout_.pos, parent.max + layout_.pos};
  const Vec2 pivot = parent.min + layout_.anchor * parent.size() + layout_.pos;
  const Vec2 min = pivot - layout_.pivot * layout_.size;
  return {min, min + layout_.size};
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

void NodeRect::setPosition(Vec3 p) { layout_.pos += Vec2(p) / node_.scale() - pivotInCanvas(); }

}  // namespace dh::ui
