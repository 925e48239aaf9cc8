// World poses and shown states read through the hierarchy stay right after every kind of change above
// the object, read in between or not.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace dh {
namespace {

// Starts with the leaf at (5, 3, 5) in the world: the middle stands at (1, 2, 5), and its quarter
// turn about y carries the leaf's offset (0, 1, 4) to (4, 1, 0). The objects are linked by
// address, so a Chain must stay where it was built.
struct Chain {
  Object root{"Root", "", nullptr}, mid{"Mid", "", nullptr}, leaf{"Leaf", "", nullptr};
  Chain() {
    root.addChild(&mid);
    mid.addChild(&leaf);
    root.setLocalPosition({1, 2, 3});
    mid.setLocalPosition({0, 0, 2});
    mid.setLocalRotation(eulerToQuat({0, 90, 0}));
    leaf.setLocalPosition({0, 1, 4});
  }
};

// The reference answer: it multiplies local values up to the root on every call, scaling first,
// then turning, then moving, and so cannot return an outdated pose.
glm::mat4 composed(const Object& o) {
  const glm::mat4 local = glm::translate(glm::mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                          glm::scale(glm::mat4(1), o.localScale());
  return o.parent() ? composed(*o.parent()) * local : local;
}

// Leaves scale out and normalizes at each level below the root, so rounding does not build up
// along the chain.
Quat composedRotation(const Object& o) {
  return o.parent() ? glm::normalize(composedRotation(*o.parent()) * o.localRotation()) : o.localRotation();
}

TEST(Hierarchy, PosesFollowEveryChangeAbove) {
  struct Case {
    const char* what;
    std::function<void(Chain&)> change;
  };
  Object other{"Other", "", nullptr};
  other.setLocalPosition({-4, 0, 0});
  // clang-format off
  const Case cases[] = {
      {"root moved", [](Chain& c) { c.root.setLocalPosition({5, 0, -1}); }},
      {"root placed in the world", [](Chain& c) { c.root.setPosition({0, 7, 0}); }},
      {"root turned", [](Chain& c) { c.root.setLocalRotation(eulerToQuat({30, 0, 10})); }},
      {"root turned in the world", [](Chain& c) { c.root.setRotation(eulerToQuat({0, 45, 0})); }},
      {"root scaled", [](Chain& c) { c.root.setLocalScale({2, 1, 3}); }},
      {"middle placed in the world", [](Chain& c) { c.mid.setPosition({9, 9, 9}); }},
      {"middle turned in the world", [](Chain& c) { c.mid.setRotation(eulerToQuat({0, 0, 90})); }},
      {"middle hung under another parent", [&other](Chain& c) { other.addChild(&c.mid); }},
  };
  // clang-format on
  for (const Case& k : cases) {
    // Reading the leaf first gives it the chance to keep a world pose, which the change above must
    // then make invalid.
    for (const bool readBefore : {false, true}) {
      Chain c;
      if (readBefore) {
        (void)c.leaf.position();
        (void)c.leaf.rotation();
      }
      k.change(c);
      const Vec3 expected(composed(c.leaf) * glm::vec4(0, 0, 0, 1));
      EXPECT_LT(glm::distance(c.leaf.position(), expected), 1e-5f) << k.what << ", read before: " << readBefore;
      // The absolute value is needed because q and -q are the same rotation. The limit allows
      // about half a degree.
      EXPECT_GT(std::fabs(glm::dot(c.leaf.rotation(), composedRotation(c.leaf))), 0.99999f) << k.what;
      // Compared exactly, so worldMatrix() has to give the same floats as composed(), not just
      // close ones.
      EXPECT_EQ(c.leaf.worldMatrix(), composed(c.leaf)) << k.what;
    }
  }
}

TEST(Hierarchy, ShownStatesFollowEveryChangeAbove) {
  Chain c;
  Object hidden{"Hidden", "", nullptr};
  hidden.setActiveSilently(false);
  EXPECT_TRUE(c.leaf.activeInHierarchy());
  c.root.setActive(false);
  EXPECT_FALSE(c.leaf.activeInHierarchy());
  // Switched off while the root is off too, so showing the root again must not bring the leaf
  // back.
  c.mid.setActive(false);
  c.root.setActive(true);
  EXPECT_FALSE(c.leaf.activeInHierarchy());
  EXPECT_TRUE(c.root.activeInHierarchy());
  c.mid.setActiveSilently(true);
  EXPECT_TRUE(c.leaf.activeInHierarchy());
  // Hanging the middle under a hidden object hides the leaf although no flag in the chain has
  // changed.
  hidden.addChild(&c.mid);
  EXPECT_FALSE(c.leaf.activeInHierarchy());
  hidden.setActive(true);
  EXPECT_TRUE(c.leaf.activeInHierarchy());
}

}  // namespace
}  // namespace dh
