#pragma once
// The contact scares react only to the player's body.
#include "platform/SceneObject.h"

namespace dh {

inline bool isPlayerBody(const SceneObject& other) { return other.tag() == "Karakter"; }

}  // namespace dh
