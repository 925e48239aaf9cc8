#include "game/Scripts/Diger/TextScript.h"

#include <algorithm>

namespace dh {

const ScriptType& TextScript::type() {
  static const ScriptType t = ScriptTypeBuilder<TextScript>("TextScript")
      .field("scrollingText", &TextScript::scrollingText)
      .field("scrollSpeed", &TextScript::scrollSpeed)
      .field("rectTransform", &TextScript::rectTransform)
      .field("fadeStartHeight", &TextScript::fadeStartHeight)
      .field("fadeEndHeight", &TextScript::fadeEndHeight)
      .build();
  return t;
}

void TextScript::start() {
  rectTransform = object().rect();
  const float h = engine().screenSize().y;
  fadeStartHeight = h * 0.75f * 0.75f;
  fadeEndHeight = h * 0.75f;
}

void TextScript::update() {
  rectTransform->setAnchoredPosition(rectTransform->anchoredPosition() + Vec2(0, scrollSpeed * deltaTime()));

  for (Glyph& g : scrollingText->relayout()) {
    if (!g.visible) continue;
    const float y = scrollingText->toScreen(g.corners[0]).y;
    if (y <= fadeStartHeight) continue;
    const float alpha =
        y < fadeEndHeight ? std::clamp(1 - (y - fadeStartHeight) / (fadeEndHeight - fadeStartHeight), 0.0f, 1.0f)
                          : 0.0f;
    const auto byte = static_cast<std::uint8_t>(static_cast<int>(alpha * 255));
    for (auto& vertex : g.colors) vertex[3] = byte;
  }
  scrollingText->commitColors();
}

}  // namespace dh
