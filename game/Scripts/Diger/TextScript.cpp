/*
 * Moves a text label upward every frame and sets the alpha of its visible characters by their
 * height on screen. The start step must come first, since it fetches the rectangle that is moved
 * and derives both fade heights from the screen height. Each update then lays the text out,
 * changes the vertex colours and commits them last.
 */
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

// On a screen 1600 pixels high the fade runs from 900 to 1200: y = 975 gives 1 - 75/300 = 0.75,
// and 191.25 is cut to 191. With equal bounds the division is never reached, as y is then already
// past the end.
std::optional<std::uint8_t> fadeAlphaAt(float y, float fadeStart, float fadeEnd) {
  if (y <= fadeStart) return std::nullopt;
  const float a = y < fadeEnd ? std::clamp(1 - (y - fadeStart) / (fadeEnd - fadeStart), 0.0f, 1.0f) : 0.0f;
  return static_cast<std::uint8_t>(static_cast<int>(a * 255));
}

void TextScript::update() {
  rectTransform->setAnchoredPosition(rectTransform->anchoredPosition() + Vec2(0, scrollSpeed * deltaTime()));

  for (Glyph& g : scrollingText->relayout()) {
    if (!g.visible) continue;
    const auto alpha = fadeAlphaAt(scrollingText->toScreen(g.corners[0]).y, fadeStartHeight, fadeEndHeight);
    if (!alpha) continue;
    for (auto& vertex : g.colors) vertex[3] = *alpha;
  }
  scrollingText->commitColors();
}

}  // namespace dh
