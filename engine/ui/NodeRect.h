#pragma once
// A UI object's rectangle (the `ui` component). It lives in its canvas's reference units: the anchor is a
// point of the parent's rectangle (0..1 each way), `pos` the pivot's offset from that point and `size`
// the rectangle's extent. An object without `ui` fills its parent's rectangle (a group); a canvas fills
// the screen, so anchors at an edge keep their corners at that edge on wider or narrower screens.
#include "engine/ui/DrawList.h"
#include "platform/Ui.h"

namespace dh::ui {

class Node;

struct RectLayout {
  bool fillsParent = true;
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pos{0, 0};
  Vec2 size{100, 100};
  bool raycast = true;    // false lets pointers through to what lies below
  bool mirrored = false;  // placed from the other side of the parent (see ScreenRect::setMirrored)
};

class NodeRect final : public ScreenRect {
 public:
  NodeRect(const Node& node, const RectLayout& layout) : node_(node), layout_(layout) {}

  // Reference units, as the scene writes `pos`.
  Vec2 anchoredPosition() const override { return layout_.pos; }
  void setAnchoredPosition(Vec2 p) override { layout_.pos = p; }
  // The pivot in screen pixels (z is 0); setting it moves the rectangle so that its pivot lies there.
  Vec3 position() const override;
  void setPosition(Vec3 p) override;
  // Reference units.
  Vec2 size() const override { return inCanvas().size(); }
  void setSize(Vec2 size) override;
  void setMirrored(bool mirrored) override { layout_.mirrored = mirrored; }

  // The anchor's x in the parent's rectangle (a slider moves its handle this way).
  void setAnchorX(float x) { layout_.anchor.x = x; }
  bool raycast() const { return layout_.raycast; }
  Vec2 pivotFraction() const;

  Rect inCanvas() const;  // reference units, y up from the screen's bottom
  Rect onScreen() const;  // screen pixels
  Vec2 pivotInCanvas() const;

 private:
  const Node& node_;
  RectLayout layout_;
};

}  // namespace dh::ui
