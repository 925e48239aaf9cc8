// The scenario language: targets, comparisons and exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "ProbeScripts.h"
#include "engine/scenario/Scenario.h"

namespace dh::test {
namespace {

int runScript(const std::string& script, std::string* out = nullptr) {
  Runtime rt(probeTypes(), {.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
  std::ostringstream o;
  Scenario sc(rt, o);
  std::istringstream in(script);
  testing::internal::CaptureStderr();
  const int code = sc.run(in, "test");
  const std::string err = testing::internal::GetCapturedStderr();
  if (out) *out = o.str() + err;
  return code;
}

TEST(Scenario, ExpectationsHoldOrFailWithTheValues) {
  std::string out;
  EXPECT_EQ(runScript("load\nframes 3 0.02\nexpect A/Probe.updates == 3\nexpect A/Probe.sum ~= 0.06\n"
                      "expect Wired/Probe.marks[1] == true\nexpect len:Wired/Probe.items == 3\n"
                      "expect Wired/Probe.spot == 1 2 3\nexpect active:Hidden == false\nexpect pos:Wired ~= 1 0 0\n"
                      "set active:Hidden true\nexpect C/Probe.label == c\nexpect active:Wired/Probe.other == true\n"
                      "set Wired/Probe.updates 7\nexpect Wired/Probe.updates >= 7\nexpect timescale == 1\n"
                      "pref int Zorluk 4\nexpect pref:Zorluk == 4\nexpect flag:Door/Open == false\n"
                      "call Probe.Later\nframes 31 0.02\nexpect Probe.calls == 1\n",
                      &out),
            0)
      << out;
  EXPECT_EQ(runScript("load\nframes 1\nexpect A/Probe.updates == 2\n", &out), 1);
  EXPECT_NE(out.find("line 3"), std::string::npos) << out;
  EXPECT_NE(out.find("'1'"), std::string::npos) << out;
}

TEST(Scenario, MalformedLinesAndUnknownTargetsExitWithTwo) {
  const char* scripts[] = {"load\nfly away\n",           "load\nexpect Nobody.field == 1\n",
                           "load\nexpect Probe.nope == 1\n", "load\nexpect active:Ghost == true\n",
                           "load\nframes\n",              "load\nexpect Wired/Probe.items[9] == null\n",
                           "load\ncall Probe.Nope\n"};
  for (const char* s : scripts) EXPECT_EQ(runScript(s), 2) << s;
}

TEST(Scenario, TheViewRayCanBeFixed) {
  Runtime rt(probeTypes(), {.scenePath = DH_SOURCE_DIR "/tests/scenes/engine-lifecycle.json"});
  std::ostringstream o;
  Scenario sc(rt, o);
  sc.runLine("load", 1);
  sc.runLine("ray B 1.5", 2);
  RayHit hit;
  ASSERT_TRUE(rt.raycast({0, 0, 0}, {0, 0, 1}, 2.4f, hit));
  EXPECT_EQ(hit.object->name(), "B");
  EXPECT_FLOAT_EQ(hit.distance, 1.5f);
  EXPECT_FALSE(rt.raycast({0, 0, 0}, {0, 0, 1}, 1.4f, hit));
  sc.runLine("ray none", 3);
  EXPECT_FALSE(rt.raycast({0, 0, 0}, {0, 0, 1}, 2.4f, hit));
}

}  // namespace
}  // namespace dh::test
