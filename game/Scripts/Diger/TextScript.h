#pragma once
// A long story text that scrolls up for ever and fades its characters out as they rise through the
// upper part of the screen.
#include <cstdint>
#include <optional>

#include "platform/ScriptType.h"

namespace dh {

class TextScript : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<TextLabel> scrollingText;
  float scrollSpeed = 50;  // screen pixels per second
  Ref<ScreenRect> rectTransform;
  float fadeStartHeight = 0;
  float fadeEndHeight = 0;

  void start() override;
  void update() override;
};

// The alpha byte of a character whose bottom edge is `y` screen pixels up: none (left as laid out) up
// to the fade's start, falling to 0 at its end and 0 above.
std::optional<std::uint8_t> fadeAlphaAt(float y, float fadeStart, float fadeEnd);

}  // namespace dh
