#pragma once
// A text label. Its glyphs' corners are in the label's local units: reference units from the label's
// pivot, y up. The layout is redone when the text, the style or the rectangle's size changed since the
// last one (a redone layout has fresh vertex colours); moving the rectangle keeps the layout and any
// colours a script committed.
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "platform/Ui.h"

namespace dh::ui {

class Node;

class NodeLabel final : public TextLabel {
 public:
  using Rgba = std::array<std::uint8_t, 4>;

  NodeLabel(const Node& node, const Font& font, std::string text, Color color, TextStyle style)
      : node_(node), font_(font), text_(std::move(text)), color_(color), style_(style) {}

  const std::string& text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }
  std::span<Glyph> relayout() override;
  Vec2 toScreen(Vec2 local) const override;
  void commitColors() override;

  Color color() const { return color_; }
  void setColor(Color c);
  const TextStyle& style() const { return style_; }

  // What the renderer draws: the glyphs with the committed colours (laid out again first if stale).
  struct Drawn {
    const std::vector<Glyph>& glyphs;
    const std::vector<std::array<Vec2, 4>>& uvs;
    const std::vector<std::array<Rgba, 4>>& colors;
  };
  Drawn drawn();
  int lineCount() const { return lines_; }

 private:
  bool stale() const;

  const Node& node_;
  const Font& font_;
  std::string text_;
  Color color_;
  TextStyle style_;
  bool styleChanged_ = true;

  // The last layout and what it was made for.
  std::string laidText_;
  Vec2 laidSize_{-1};
  int lines_ = 0;
  std::vector<Glyph> glyphs_;
  std::vector<std::array<Vec2, 4>> uvs_;
  std::vector<std::array<Rgba, 4>> committed_;
};

}  // namespace dh::ui
