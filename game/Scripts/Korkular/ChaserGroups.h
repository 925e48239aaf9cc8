#pragma once
// The six chaser groups, one per floor: what tells one group's behaviour from another's.
#include <array>

namespace dh {

struct ChaserGroup {
  int number;           // 1..6, as the class names count them
  int floor;            // the floor index the group hunts on
  int size;             // monsters in the group
  int firstLight;       // the group's first scare light (and tag "Korku" firstLight+1)
  float wakeThreshold;  // the wake-up clock below which the bed's group is put back
  bool facesOwnCamera;  // group 1 faces its own camera field, the others the scene's main camera
  bool hidesPauseButton;
};

inline constexpr std::array<ChaserGroup, 6> kChaserGroups{{
    {1, -2, 3, 0, 0.09f, true, true},
    {2, -1, 5, 3, 0.03f, false, true},
    {3, 0, 4, 8, 0.03f, false, false},
    {4, 1, 4, 12, 0.03f, false, true},
    {5, 2, 4, 16, 0.03f, false, true},
    {6, 3, 4, 20, 0.03f, false, true},
}};

}  // namespace dh
