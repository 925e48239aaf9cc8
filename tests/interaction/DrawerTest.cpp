// Drawers and cabinet doors: one mark per piece of furniture, the toggle with its sound and pitch, and
// the open state read back from the drawer's flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/interaction/InteractionSim.h"

namespace dh::test {
namespace {

// Marks are exclusive within one piece of furniture and independent between pieces. Drawer 4 takes
// the mark from 3 on the same table, and drawer 0 elsewhere leaves 4 marked, so a press could then
// act on both.
TEST(Drawer, LookingAtADrawerTakesTheMarkFromTheOthersOfItsPieceOnly) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("WoodenTable_03_drawer02.003", "1.0"));  // drawer 3
  ASSERT_TRUE(sim.look("WoodenTable_03_drawer01.003", "1.0"));  // drawer 4, same table
  sim.run("expect Raycasthit.CekElKontrol[3] == false\nexpect Raycasthit.CekElKontrol[4] == true");
  // The target is given through the script's own array and not by name, at exactly the 1.8 m
  // reach.
  ASSERT_TRUE(sim.look("Raycasthit.Animatorler[0]", "1.8"));  // drawer 0, another piece
  sim.run("expect Raycasthit.CekElKontrol[4] == true\nexpect Raycasthit.CekElKontrol[0] == true");
  // The chest 74–79: every other drawer of it loses its mark.
  sim.run(
      "set Raycasthit.CekElKontrol[74] true\nset Raycasthit.CekElKontrol[75] true\n"
      "set Raycasthit.CekElKontrol[78] true\nset Raycasthit.CekElKontrol[79] true\nset Raycasthit.CekElKontrol[73] "
      "true");
  // Drawer 73 is the neighbour just outside the chest's range of 74 to 79, so its mark has to
  // survive while 74, 75, 78 and 79 lose theirs.
  ASSERT_TRUE(sim.look("vintage_wooden_drawer_01_drawer01.005", "1.0"));  // drawer 76
  sim.run(
      "expect Raycasthit.CekElKontrol[76] == true\nexpect Raycasthit.CekElKontrol[74] == false\n"
      "expect Raycasthit.CekElKontrol[75] == false\nexpect Raycasthit.CekElKontrol[78] == false\n"
      "expect Raycasthit.CekElKontrol[79] == false\nexpect Raycasthit.CekElKontrol[73] == true");
}

// These names are the beginning of other names in the scene or extend them. Matching by prefix
// would confuse ".004" with ".004 (1)", which is drawer 0, and ".0041" with ".004", which is
// drawer 52.
TEST(Drawer, NamesAreExact) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("GothicCommode_01_door01.004", "1.0"));
  sim.run("expect Raycasthit.CekElKontrol[22] == true\nexpect Raycasthit.CekElKontrol[0] == false");
  ASSERT_TRUE(sim.look("painted_wooden_cabinet_drawer_02.0041", "1.0"));
  sim.run("expect Raycasthit.CekElKontrol[53] == true\nexpect Raycasthit.CekElKontrol[52] == false");
}

// The press acts on CekKontrol, the state read at the last look, and not on the flag itself. It
// sets the flag to true while CekKontrol is still false, and the next look brings the two
// together. Without that look a second press would not close the drawer. Note the sounds:
// CekmeceKapat plays on opening and CekmeceAc on closing.
TEST(Drawer, APressOpensThenTheNextFrameReadsItOpenAndTheNextPressClosesIt) {
  InteractionSim sim;
  const std::string flag = "flag:painted_wooden_nightstand_drawer.001/Dolap10";
  ASSERT_TRUE(sim.look("painted_wooden_nightstand_drawer.001", "1.5"));
  ASSERT_TRUE(sim.press());
  sim.run("expect " + flag +
          " == true\nexpect playing:CekmeceKapat == true\nexpect pitch:CekmeceKapat ~= 1.2\n"
          "expect playing:CekmeceAc == false\nexpect Raycasthit.CekKontrol[10] == false");
  ASSERT_TRUE(sim.look("painted_wooden_nightstand_drawer.001", "1.5"));
  sim.run("expect Raycasthit.CekKontrol[10] == true");
  ASSERT_TRUE(sim.press());
  sim.run("expect " + flag + " == false\nexpect playing:CekmeceAc == true\nexpect pitch:CekmeceAc ~= 1.2");
}

// Drawer 7 keeps its mark and its reading of "closed", because the ray goes straight to another
// piece. The second press opens drawer 51 and sets 7 open once more, so 7 does not shut and the
// closing sound stays silent.
TEST(Drawer, AMarkLeftFromAnEarlierLookRepeatsTheSameToggle) {
  InteractionSim sim;
  ASSERT_TRUE(sim.look("painted_wooden_cabinet_02_drawer", "1.0"));  // drawer 7, read closed
  ASSERT_TRUE(sim.press());
  ASSERT_TRUE(sim.look("painted_wooden_nightstand_drawer.002", "1.0"));  // straight on to drawer 51
  ASSERT_TRUE(sim.press());
  sim.run(
      "expect flag:painted_wooden_cabinet_02_drawer/Dolap7 == true\n"
      "expect flag:painted_wooden_nightstand_drawer.002/Dolap51 == true\nexpect playing:CekmeceAc == false");
}

// A drawer's object name and the pitch its sound must have, as scenario text.
struct Pitch {
  const char* name;
  const char* pitch;
};

// Similar names do not imply the same pitch: ".002" and ".003" of one cabinet drawer give 1 and
// 1.2, so the value has to be looked up per drawer.
TEST(Drawer, EachKindOfFurnitureSlidesAtItsPitch) {
  const std::vector<Pitch> pitches = {
      {"WoodenTable_03_drawer02", "1"},
      {"WoodenTable_03_drawer03", "0.75"},
      {"painted_wooden_cabinet_drawer_01.002", "1"},
      {"painted_wooden_cabinet_drawer_01.003", "1.2"},
      {"vintage_wooden_drawer_01_drawer06.001", "0.9"},
      {"drawer_cabinet_drawer_04.003", "1.2"},
  };
  for (const Pitch& p : pitches) {
    SCOPED_TRACE(p.name);
    InteractionSim sim;
    ASSERT_TRUE(sim.look(p.name, "1.0"));
    ASSERT_TRUE(sim.press());
    sim.run(std::string("expect pitch:CekmeceKapat ~= ") + p.pitch);
  }
}

// At 1.81 m the row for drawer 3 does not hold, so the chain runs out. The reset then clears
// drawer 5 too, which was not looked at, whereas a drawer within reach takes marks from its own
// piece alone.
TEST(Drawer, JustOutOfReachTheIdleResetClearsEveryDrawerMark) {
  InteractionSim sim("set Raycasthit.CekElKontrol[5] true");
  ASSERT_TRUE(sim.look("WoodenTable_03_drawer02.003", "1.81"));
  sim.run("expect Raycasthit.CekElKontrol[3] == false\nexpect Raycasthit.CekElKontrol[5] == false");
}

}  // namespace
}  // namespace dh::test
