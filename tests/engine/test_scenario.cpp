// The scenario language: how lines are read, targets, comparisons and exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "ProbeScripts.h"
#include "engine/scenario/Parse.h"
#include "engine/scenario/Scenario.h"

namespace dh::test {
namespace {

// Tests the scenario language at three depths: the line splitter alone, whole scripts through
// Scenario::run with their exit code and messages, and single commands through runLine and get.
// run reads the complete script before it executes a line, so a malformed line stops the script
// with nothing done. A script ends with 0 when its expectations hold, 1 when one fails and 2 when
// a line cannot be read or used. Each script given to runScript gets a Runtime and a Scenario of
// its own.
struct Outcome {
  int code;
  std::string out;  // what `get` printed
  std::string err;  // the failure
};

Outcome runScript(const std::string& script) {
  Runtime rt(probeTypes(), {.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
  std::ostringstream out, err;
  Scenario sc(rt, out, {}, err);
  std::istringstream in(script);
  const int code = sc.run(in, "test");
  return {code, out.str(), err.str()};
}

TEST(ScenarioLines, AreSplitIntoWordsWithQuotesKeepingSpaces) {
  const struct {
    const char* line;
    std::vector<std::string> args;
  } cases[] = {
      {"press \"Main Camera\"", {"Main Camera"}},
      {"expect pos:\"Wired/Upper Arm\" ~= 1 2 3", {"pos:Wired/Upper Arm", "~=", "1", "2", "3"}},
      {"set A/Probe.label \"\"", {"A/Probe.label", ""}},
      {R"(set X "say \"hi\" \\ \n")", {"X", R"(say "hi" \ \n)"}},
      {"  frames   2\t0.5\r", {"2", "0.5"}},
      {"set X a\"b c\"d", {"X", "ab cd"}},
  };
  for (const auto& c : cases) {
    const auto line = parseScenarioLine(c.line, 7);
    ASSERT_TRUE(line) << c.line;
    EXPECT_EQ(line->args, c.args) << c.line;
    EXPECT_EQ(line->number, 7);
  }
  // Comment and blank lines give no result, so a caller has to test for one before using it.
  EXPECT_FALSE(parseScenarioLine("   # a comment", 1));
  EXPECT_FALSE(parseScenarioLine(" \t", 1));
}

TEST(ScenarioLines, AMalformedLineIsFoundBeforeAnyRuns) {
  const struct {
    const char* script;
    int line;
    const char* says;
  } cases[] = {
      {"load\n\nfly away\n", 3, "unknown command 'fly'"},
      {"load\nset X \"open\n", 2, "a quote is not closed"},
      {"frames\n", 1, "usage: frames N [DT]"},
      {"load now\n", 1, "usage: load"},
      {"# a comment\ncontact A\n", 2, "usage: contact REF REF"},
  };
  for (const auto& c : cases) {
    try {
      parseScenario(c.script);
      ADD_FAILURE() << c.script << " was read";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.code, 2);
      EXPECT_EQ(e.line, c.line) << c.script;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // get timescale is valid and comes before the bad line, so it would have printed if lines ran as
  // they were read.
  const Outcome o = runScript("load\nget timescale\nfly away\n");
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.out, "") << "nothing ran";
  EXPECT_EQ(o.err, "test:3: unknown command 'fly'\n");
}

TEST(Scenario, ExpectationsHoldOrFailWithTheValues) {
  // Three frames of 0.02 add up to 0.06 in sum. 2147483647 must come back exactly, which a trip
  // through float would spoil by rounding it to 2147483648. The quoted label keeps its two spaces,
  // and the same words unquoted do not match it.
  Outcome o = runScript(
      "load\nframes 3 0.02\nexpect A/Probe.updates == 3\nexpect A/Probe.sum ~= 0.06\n"
      "expect Wired/Probe.marks[1] == true\nexpect len:Wired/Probe.items == 3\nexpect len:A/Probe.items == 0\n"
      "expect Wired/Probe.spot == 1 2 3\nexpect active:Hidden == false\nexpect pos:Wired ~= 1 0 0\n"
      "expect pos:\"World/Wired/Upper Arm\" ~= 5 0 0\nexpect active:\"Upper Arm\" == true\n"
      "set active:Hidden true\nexpect C/Probe.label == c\n"
      "expect active:Wired/Probe.other == true\nset Wired/Probe.updates 7\nexpect Wired/Probe.updates >= 7\n"
      "expect timescale == 1\nset timescale 100\nexpect timescale == 100\n"
      "pref int Zorluk 4\nexpect pref:Zorluk == 4\nset pref:Big 2147483647\nexpect pref:Big == 2147483647\n"
      "expect flag:Door/Open == false\nset A/Probe.label \"\"\nexpect A/Probe.label == \"\"\n"
      "set B/Probe.label \"two  spaces\"\nexpect B/Probe.label == \"two  spaces\"\nexpect B/Probe.label != two spaces\n"
      "call Probe.Later\nframes 31 0.02\nexpect Probe.calls == 1\n");
  EXPECT_EQ(o.code, 0) << o.err;

  // One frame gives one update, so this ends with 1, not 2: the target was found and only its
  // value differed. The message has to show the actual value, '1'.
  o = runScript("load\nframes 1\nexpect A/Probe.updates == 2\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("line 3"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("'1'"), std::string::npos) << o.err;
  EXPECT_EQ(runScript("load\nexpect C/Probe.label == \"\"\n").code, 1) << "a text is not the empty text";
}

// Neighbouring cases tell similar checks apart: 1e30 is a finite float but outside 0 to 100, while
// 1e39 is too big for a float at all; index 9 is a good number beyond a list of 3, while -1 is
// refused before any length matters.
TEST(Scenario, BadTargetsAndValuesExitWithTwoSayingWhy) {
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"expect Nobody.field == 1", "unknown target 'Nobody.field'"},
      {"expect Probe.nope == 1", "has no field 'nope'"},
      {"expect active:Ghost == true", "no object 'Ghost'"},
      {"expect Wired/Probe.items[9] == null", "index beyond the list's length 3"},
      {"expect Wired/Probe.items[x] == null", "the index 'x' is not a whole number"},
      {"expect Wired/Probe.items[-1] == null", "the index '-1' is outside"},
      {"expect Wired/Probe.items[99999999999] == null", "the index '99999999999' is outside"},
      {"expect len:A/Probe.label == 0", "is not a list"},
      {"expect A/Probe.updates <> 1", "unknown comparison '<>'"},
      {"call Probe.Nope", "has no operation 'Nope'"},
      {"frames 1e10", "the frame count '1e10' is not a whole number"},
      {"frames 1000001", "the frame count '1000001' is outside 0 to 1000000"},
      {"frames -1", "is outside"},
      {"frames 2 inf", "'inf' is not a finite number"},
      {"frames 2 nan", "'nan' is not a finite number"},
      {"frames 2 -0.5", "the frame time '-0.5' is outside"},
      {"set timescale 1e30", "the time scale '1e30' is outside 0 to 100"},
      {"set timescale 1e39", "not a finite number a float can hold"},
      {"set pref:K 99999999999", "'99999999999' is outside -2147483648 to 2147483647"},
      {"set pref:K inf", "not a finite number"},
      {"pref int K 1e30", "beyond the range of an integer"},
      {"set A/Probe.updates 3e9", "beyond the range of an integer"},
      {"set pos:A 1 2", "expected 3 numbers"},
      {"ray B -1", "the distance '-1' is outside"},
      {"set len:A/Probe.items 2", "'len:' targets cannot be set"},
      {"expect hit:where == none", "hit:object or hit:distance"},
      {"press B", "press needs the UI"},
  };
  for (const auto& c : cases) {
    const Outcome o = runScript(std::string("load\n") + c.line + "\n");
    EXPECT_EQ(o.code, 2) << c.line;
    EXPECT_EQ(o.err.rfind("test:2: ", 0), 0u) << c.line << ": " << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.line << ": " << o.err;
  }
}

// With the ray fixed on B at 1.5, a cast of 2.4 meets it and one of 1.4 misses, so the caller's
// reach still counts.
TEST(Scenario, TheViewRayCanBeFixedAndRead) {
  Runtime rt(probeTypes(), {.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
  std::ostringstream o;
  Scenario sc(rt, o);
  sc.runLine("load", 1);
  EXPECT_EQ(sc.get("hit:object"), "none") << "no physics: nothing is met";
  sc.runLine("ray B 1.5", 2);
  RayHit hit;
  ASSERT_TRUE(rt.raycast({0, 0, 0}, {0, 0, 1}, 2.4f, hit));
  EXPECT_EQ(hit.object->name(), "B");
  EXPECT_FLOAT_EQ(hit.distance, 1.5f);
  EXPECT_FALSE(rt.raycast({0, 0, 0}, {0, 0, 1}, 1.4f, hit));
  // The target gives the object's path in the scene, where name() gives B alone.
  EXPECT_EQ(sc.get("hit:object"), "World/B");
  EXPECT_EQ(sc.get("hit:distance"), "1.5");
  sc.runLine("ray none", 3);
  EXPECT_FALSE(rt.raycast({0, 0, 0}, {0, 0, 1}, 2.4f, hit));
  EXPECT_EQ(sc.get("hit:distance"), "none");
}

// A ray fixed on an object lets it go with its scene, whether the runner loads again or the game reloads
// itself in the middle of a run of frames (reading the old object would be a use after free).
TEST(Scenario, AFixedObjectGoesWithItsScene) {
  Runtime rt(probeTypes(), {.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
  std::ostringstream o;
  Scenario sc(rt, o);
  // Both ways replace the scene while the ray still points at its old B. The game's request waits
  // for a frame to end, so two frames are run and the second has the new scene.
  const auto reload = [&](bool byTheGame) {
    if (!byTheGame) return sc.runLine("load", 3);
    rt.reloadScene();  // made at the end of the first frame
    return sc.runLine("frames 2", 3);
  };
  for (const bool byTheGame : {false, true}) {
    SCOPED_TRACE(byTheGame ? "the game's own reload" : "the runner's load");
    sc.runLine("load", 1);
    sc.runLine("ray B 1.5", 2);
    // Without this, the none below could mean that the ray was never fixed.
    ASSERT_EQ(sc.get("hit:object"), "World/B");
    reload(byTheGame);
    EXPECT_EQ(sc.get("hit:object"), "none") << "no physics behind: nothing is met";
    sc.runLine("ray B 1.5", 4);
    EXPECT_EQ(sc.get("hit:object"), "World/B") << "the new scene's B";
  }
}

}  // namespace
}  // namespace dh::test
