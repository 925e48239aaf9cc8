// Bindings and handles that name nothing stop loading with one message naming the object and the key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiProbes.h"
#include "engine/core/SceneLoader.h"
#include "engine/runtime/Headless.h"
#include "tests/support/CaseName.h"

namespace dh::test {
namespace {

// One row of the table: a piece of JSON that breaks a single binding, and the exact text the
// loader must answer with, less the leading scene path.
struct BadScene {
  // Spliced as it stands into W's braces after its "ui" entry, so it has to be a bare "key": value
  // pair with no outer braces.
  const char* widget;  // the object "Canvas/W"
  const char* message;
};

// The rows lean on the scene written below: Logic carries a MenuProbe but no UI part, and Canvas
// is a UI object without a MenuProbe, so both names resolve and fail for a later reason than
// "Nowhere" does.
const BadScene kBadScenes[] = {
    {R"("button": {"op": "Nobody.Play"})", "object 'Canvas/W': button.op: unknown script type 'Nobody'"},
    {R"("button": {"op": "MenuProbe.Jump"})", "object 'Canvas/W': button.op: MenuProbe has no operation 'Jump'"},
    {R"("button": {"op": "Play"})", "object 'Canvas/W': button.op: 'Play' is not Type.Operation"},
    {R"("button": {"op": "MenuProbe.Play", "target": "Nowhere"})",
     "object 'Canvas/W': button.target: no object 'Nowhere'"},
    {R"("button": {"op": "MenuProbe.Play", "target": "Canvas"})",
     "object 'Canvas/W': button.target: 'Canvas' carries no MenuProbe"},
    {R"("toggle": {"op": "TouchProbe.Play"})", "object 'Canvas/W': toggle.op: TouchProbe has no operation 'Play'"},
    {R"("joystick": {"handle": "Knob"})", "object 'Canvas/W': joystick.handle: no object 'Knob'"},
    {R"("slider": {"handle": "Logic"})", "object 'Canvas/W': slider.handle: 'Logic' is not a UI object"},
    {R"("image": {"shape": "star"})",
     R"(object 'Canvas/W': image.shape: "star" is none of rect, round, ring, cross, hand, frame)"},
    {R"("text": {"size": 1e30})", "object 'Canvas/W': text.size: out of range (at most a million either way)"},
};

// gtest finds this by argument lookup; without it a failing row would be shown as the raw bytes of
// its two pointers.
void PrintTo(const BadScene& s, std::ostream* os) { *os << s.widget; }

class UiLoadErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(UiLoadErrors, NameTheFileTheObjectAndTheKey) {
  // The process id keeps test processes running side by side from overwriting each other's scene.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("dreadhouse-ui-" + std::to_string(::getpid()) + ".json")).string();
  // The stream is a temporary that closes at the end of this statement, so the whole file is on
  // disk before load() reads it.
  std::ofstream(path) << R"({"name": "bad", "objects": [
    {"name": "Logic", "scripts": [{"type": "MenuProbe"}]},
    {"name": "Canvas", "canvas": {}, "children": [{"name": "W", "ui": {"size": [10, 10]}, )"
                      << GetParam().widget << "}]}]}";
  HeadlessOptions o;
  o.runtime.scenePath = path;
  auto rt = makeHeadlessRuntime(uiProbeTypes(), o);
  try {
    rt->load();
    // A non-fatal failure, so the checks below and the removal of the file still run.
    ADD_FAILURE() << "loaded";
  } catch (const SceneError& e) {
    EXPECT_EQ(e.what(), path + ": " + GetParam().message);
  }
  EXPECT_FALSE(rt->loaded());
  std::filesystem::remove(path);
}

// gtest accepts no quotes, braces or spaces in a test name, so the JSON goes through caseName
// first.
INSTANTIATE_TEST_SUITE_P(Bindings, UiLoadErrors, ::testing::ValuesIn(kBadScenes),
                         [](const auto& info) { return dh::test::caseName(info.param.widget); });

}  // namespace
}  // namespace dh::test
