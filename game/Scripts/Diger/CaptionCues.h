#pragma once
// Which sounds get a caption, and which caption: the game's table, read by the captions script. Each
// caption is one line of the caption stack (`Captions.Lines`), in this order.
#include <cstddef>
#include <string_view>

#include "platform/Math.h"

namespace dh {

enum CaptionLine : std::size_t {
  kMonsterLeft,
  kMonsterRight,
  kMonsterAhead,
  kFootstepsBehind,  // a monster coming from behind is heard, not seen
  kRing,
  kWhispers,
  kThud,
  kDoor,
  kCaptionLineCount,
};

struct SoundCaption {
  std::string_view clip;
  CaptionLine line;
};

// The sounds that tell the player something, by clip; every other sound goes uncaptioned.
inline constexpr SoundCaption kSoundCaptions[] = {
    {"tinnitus", kRing},   {"tinnitus_full", kRing}, {"whisper", kWhispers}, {"infinite_whisper", kWhispers},
    {"thud1", kThud},      {"thud2", kThud},         {"thud3", kThud},       {"bang", kThud},
    {"door_creak", kDoor},
};

enum class Side { Left, Right, Ahead, Behind };

// Where a point lies from a listener, in four quarters around its view (height left out).
inline Side sideOf(Vec3 listener, Quat view, Vec3 at) {
  const Vec3 flat(1, 0, 1);
  const Vec3 d = (at - listener) * flat;
  const float ahead = glm::dot(d, forwardOf(view) * flat);
  const float right = glm::dot(d, rightOf(view) * flat);
  if (glm::abs(ahead) >= glm::abs(right)) return ahead >= 0 ? Side::Ahead : Side::Behind;
  return right >= 0 ? Side::Right : Side::Left;
}

inline CaptionLine monsterLine(Side side) {
  switch (side) {
    case Side::Left: return kMonsterLeft;
    case Side::Right: return kMonsterRight;
    case Side::Ahead: return kMonsterAhead;
    case Side::Behind: break;
  }
  return kFootstepsBehind;
}

}  // namespace dh
