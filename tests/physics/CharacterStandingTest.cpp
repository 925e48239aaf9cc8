// A character standing still (moves of nothing, frame after frame) still answers to the world changing
// around it.
#include <functional>

#include <gtest/gtest.h>

#include "Testbed.h"

namespace dh::physics::testing {
namespace {

TEST(CharacterStanding, AnswersToWhatChangesAroundIt) {
  struct Case {
    const char* what;
    std::function<void(Testbed&, Collider& pusher)> change;
    std::function<void(const Testbed&)> check;
  };
  const Case cases[] = {
      {"a kinematic collider moved into it pushes it out",
       [](Testbed&, Collider& pusher) {
         // The box now spans x from -1 to 0 and the capsule, 0.3 m in radius, starts at -0.3, so
         // they overlap by 0.3 m. The check asks for just 0.05 m of the way out towards +x.
         pusher.setPose({{-0.5f, 1, 0}});
       },
       [](const Testbed& bed) { EXPECT_GT(bed.body.position().x, 0.05f); }},
      {"the floor taken away leaves it falling", [](Testbed& bed, Collider&) { bed.floorCollider.setEnabled(false); },
       [](const Testbed& bed) { EXPECT_FALSE(bed.body.isGrounded()); }},
      {"a collider disabled elsewhere changes nothing",
       [](Testbed& bed, Collider&) { bed.wallCollider.setEnabled(false); },
       [](const Testbed& bed) {
         EXPECT_TRUE(bed.body.isGrounded());
         EXPECT_NEAR(bed.body.position().x, 0.0f, 1e-6f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case, so that a floor or wall switched off in one cannot carry over
    // into the next.
    Testbed bed;
    char box = 0;
    Collider& pusher =
        bed.world.addCollider(&box, ColliderKind::Kinematic, Shape::box({0.5f, 0.5f, 0.5f}), {{-3, 1, 6}});
    // Half a second of zero moves settles the character. Without the grounded check that follows,
    // a body that never landed would pass the falling case.
    bed.walk({0, 0, 0}, 0.5f);
    ASSERT_TRUE(bed.body.isGrounded());
    c.change(bed, pusher);
    bed.walk({0, 0, 0}, 0.1f);
    c.check(bed);
  }
}

}  // namespace
}  // namespace dh::physics::testing
