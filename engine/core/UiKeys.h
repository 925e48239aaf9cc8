#pragma once
// The object keys that make an object a UI object (a canvas, its rectangle, image, text, button,
// toggle, slider, joystick, key hint). The scene loader hands them to the UI untouched; the UI makes its nodes
// from them. A UI component is added here and read in engine/ui/Node.cpp.
#include <array>

namespace dh {

inline constexpr std::array<const char*, 9> kUiKeys = {"canvas", "ui",     "image",    "text",   "button",
                                                       "toggle", "slider", "joystick", "keyHint"};

}  // namespace dh
