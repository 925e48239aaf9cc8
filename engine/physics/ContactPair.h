#pragma once

namespace dh::physics {

// Two owners that began touching.
struct ContactPair {
  void* a = nullptr;
  void* b = nullptr;
};

}  // namespace dh::physics
