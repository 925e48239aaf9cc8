#pragma once

namespace dh::physics {

// Broadphase groups. Only pairs with a dynamic body need Bullet's narrowphase; the character mover and
// the queries test everything else themselves, with their own masks.
enum Group : int {
  kStaticGroup = 1,
  kKinematicGroup = 2,
  kTriggerGroup = 4,
  kDynamicGroup = 8,
  kCharacterGroup = 16,
};

constexpr int kSolidGroups = kStaticGroup | kKinematicGroup | kDynamicGroup | kCharacterGroup;
constexpr int kAllGroups = kSolidGroups | kTriggerGroup;

constexpr int broadphaseMask(int group) { return group == kDynamicGroup ? kAllGroups : kDynamicGroup; }

}  // namespace dh::physics
