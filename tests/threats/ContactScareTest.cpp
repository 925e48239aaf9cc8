// The five contact scares: the first one's sound region, what a touch by the player's body does, how
// long each ghost stays, and which touches count again.
#include <gtest/gtest.h>

#include "tests/support/Sim.h"

namespace {

// Moves the player's body around a small scene and fakes touches with `contact` commands, then
// checks sounds, ghosts and crates. The first scare also has a region that is judged on each frame
// from the positions of body and ghost; the other four act on a touch and hide their ghost after a
// delay. Long delays are crossed with a single frame of many seconds, as in `frames 1 749.5`, so
// elapsed time is the sum of the frame lengths since the touch.
constexpr const char* kScene = DH_SOURCE_DIR "/tests/scenes/carpma.json";

class ContactScares : public ::testing::Test {
 protected:
  ContactScares() : sim(kScene) { sim.run("load\nframes 1\n"); }
  dh::Sim sim;
};

struct Spot {
  const char* name;
  const char* body;
  const char* ghost;
  bool audible;
};

class SoundRegion : public ContactScares, public ::testing::WithParamInterface<Spot> {};

// Heard from x = -30.63 eastwards, strictly between z 1.8 and 7.35, below 4.5 m, within 10.8 m of the ghost.
TEST_P(SoundRegion, UnmutesTheGhostOnlyInItsCorner) {
  // Body and ghost are both placed before the frame, because the mute state depends on the
  // distance between them as well as on where the body stands.
  const Spot s = GetParam();
  sim.run(std::string("teleport ") + s.body + "\nset pos:Ghosts/Hortlak " + s.ghost + "\nframes 1\n");
  EXPECT_EQ(sim.get("muted:Sounds/Sound"), s.audible ? "false" : "true") << s.name;
}

// Each silent row breaks one condition only. The ghost is 5 m away except in the last two rows,
// where the reach is tried: 10.8 m is silent and 10.79 m is heard. Of the edges, only the western
// one at -30.63 belongs to the region.
INSTANTIATE_TEST_SUITE_P(Corner, SoundRegion,
                         ::testing::Values(Spot{"west_edge", "-30.63 2 3", "-25.63 2 3", true},
                                           Spot{"beyond_west_edge", "-30.64 2 3", "-25.64 2 3", false},
                                           Spot{"south_edge", "-5 2 1.8", "0 2 1.8", false},
                                           Spot{"north_edge", "-5 2 7.35", "0 2 7.35", false},
                                           Spot{"just_inside_north", "-5 2 7.34", "0 2 7.34", true},
                                           Spot{"upstairs", "-5 4.5 3", "0 4.5 3", false},
                                           Spot{"at_reach", "-10.8 2 3", "0 2 3", false},
                                           Spot{"within_reach", "-10.79 2 3", "0 2 3", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the body tagged "Karakter" counts.
TEST_F(ContactScares, AnyOtherTouchChangesNothing) {
  sim.run(R"(
    contact Scare1 Crate
    contact Scare2 Crate
    contact Scare3 Crate
    contact Scare4 Crate
    contact Scare5 Crate
    frames 1
    expect enabled:Sounds/Sound == true
    expect active:Kup == true
    expect active:Ghosts/Hortlak == true
    expect playing:Sounds/Ghost2 == false
    expect playing:Sounds/Atack == false
    expect playing:Sounds/Kahkaha == false
    expect playing:Sounds/Kut == false
    expect active:Kup3 == true
    expect enabled:Ghosts/Hortlak2 == false
    expect enabled:Ghosts/Hortlak5 == false
    expect Carpma5.a == false
  )");
}

// Back in the region the source is unmuted again, so the check still runs after the touch; what
// keeps it silent is that the source itself was disabled.
TEST_F(ContactScares, TheFirstTakesItsGhostItsCrateAndItsSoundAway) {
  sim.run(R"(
    contact Scare1 Body
    expect enabled:Sounds/Sound == false
    expect active:Kup == false
    expect active:Ghosts/Hortlak == false
    teleport -5 2 3
    frames 1
    expect muted:Sounds/Sound == false
    expect playing:Sounds/Sound == false
  )");
}

struct Ghost {
  const char* trigger;
  const char* ghost;
  const char* sound;
  float stays;  // seconds
};

class GhostStay : public ContactScares, public ::testing::WithParamInterface<Ghost> {};

// A touch enables the ghost, and the delay later makes its object inactive, hence the two
// different properties. The frames bracket the delay by half a second: for 750 s the ghost is
// there at 749.5 and gone at 750.5.
TEST_P(GhostStay, SoundsAnimatesAndGoesAfterItsDelay) {
  const Ghost g = GetParam();
  const std::string ghost = std::string("Ghosts/") + g.ghost;
  sim.run(std::string("contact ") + g.trigger + " Body\n");
  EXPECT_EQ(sim.get(std::string("playing:Sounds/") + g.sound), "true") << g.trigger;
  EXPECT_EQ(sim.get("enabled:" + ghost), "true") << g.trigger;
  sim.run("frames 1 " + std::to_string(g.stays - 0.5f) + "\n");
  EXPECT_EQ(sim.get("active:" + ghost), "true") << g.trigger;
  sim.run("frames 1 1\n");
  EXPECT_EQ(sim.get("active:" + ghost), "false") << g.trigger;
}

INSTANTIATE_TEST_SUITE_P(Delays, GhostStay,
                         ::testing::Values(Ghost{"Scare2", "Hortlak2", "Ghost2", 750},
                                           Ghost{"Scare3", "Hortlak3", "Atack", 150},
                                           Ghost{"Scare4", "Hortlak4", "Kahkaha", 600},
                                           Ghost{"Scare5", "Hortlak5", "Kut", 240}),
                         [](const auto& info) { return std::string(info.param.trigger); });

// While the wail still sounds a new touch schedules no second disappearance.
TEST_F(ContactScares, TheSecondIgnoresTouchesWhileItWails) {
  // The first disappearance falls due at 750 s and has happened by 750.5. One scheduled by the
  // second touch at 1 s would fall due at 751, so the ghost is shown again and must still be there
  // at 752.5.
  sim.run(R"(
    contact Scare2 Body
    frames 1 1
    contact Scare2 Body
    frames 1 749.5
    expect active:Ghosts/Hortlak2 == false
    expect playing:Sounds/Ghost2 == false
    set active:Ghosts/Hortlak2 true
    frames 1 2
    expect active:Ghosts/Hortlak2 == true
  )");
}

TEST_F(ContactScares, TheThirdCountsOnlyWhileItsGhostIsThere) {
  // The extra 5 s let the sound of the first touch finish, so a sound heard after the second touch
  // could only come from that touch.
  sim.run(R"(
    contact Scare3 Body
    frames 1 150.5
    expect active:Ghosts/Hortlak3 == false
    frames 1 5
    expect playing:Sounds/Atack == false
    contact Scare3 Body
    expect playing:Sounds/Atack == false
  )");
}

TEST_F(ContactScares, TheFourthGoesOffOnEveryTouchEvenWithItsGhostGone) {
  // `Kup3` is shown again before the second touch, so finding it hidden afterwards proves that
  // this touch acted although the ghost had gone.
  sim.run(R"(
    contact Scare4 Body
    frames 1 600.5
    expect active:Ghosts/Hortlak4 == false
    set active:Kup3 true
    frames 1 5
    contact Scare4 Body
    expect playing:Sounds/Kahkaha == true
    expect active:Kup3 == false
  )");
}

TEST_F(ContactScares, TheFifthGoesOffOnce) {
  // The second touch comes after the sound has ended but with the ghost's 240 s still running, the
  // third after the ghost has gone. Neither event makes the scare ready again.
  sim.run(R"(
    contact Scare5 Body
    expect Carpma5.a == true
    frames 1 5
    expect playing:Sounds/Kut == false
    contact Scare5 Body
    expect playing:Sounds/Kut == false
    frames 1 240
    expect active:Ghosts/Hortlak5 == false
    contact Scare5 Body
    expect playing:Sounds/Kut == false
  )");
}

}  // namespace
