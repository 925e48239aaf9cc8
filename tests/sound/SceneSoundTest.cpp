// The scene's sound sources on the silent output: the state scripts read is kept exactly as if heard.
#include <gtest/gtest.h>

#include <sstream>

#include "SoundRoom.h"
#include "engine/scenario/Scenario.h"
#include "tests/support/SceneFile.h"

namespace dh::test {
namespace {

// The test framework makes a new fixture for each test, so changes to sources, objects or the time
// scale never need undoing.
class SceneSound : public ::testing::Test {
 protected:
  SoundRoom room{audio::Mixer::Output::Silent};
};

TEST_F(SceneSound, ClipsRunOnRealTimeToTheirRealLength) {
  SoundSource& bang = room.source("Bang");
  SoundSource& tone = room.source("Tone");
  ASSERT_NEAR(bang.clipLength(), 1.5f, 1e-3f) << "the game's own clip, with its real length";
  // The passes share one room: by the next one the bang has run out and play() starts it over. If
  // clips followed the time scale, the bang would stand at 0.35 s after 1.4 s at scale 0.25, and
  // at 0 at scale 0.
  for (float timeScale : {1.0f, 0.0f, 0.25f}) {
    room.rt().setTimeScale(timeScale);
    bang.play();
    tone.play();
    room.run(1.4f);
    EXPECT_TRUE(bang.isPlaying()) << "time scale " << timeScale;
    EXPECT_NEAR(bang.playbackTime(), 1.4f, 0.02f) << "time scale " << timeScale;
    // 1.4 s is just short of the 1.5 s clip and 1.55 s is just past it, so the end is pinned from
    // both sides.
    room.run(0.15f);
    EXPECT_FALSE(bang.isPlaying()) << "a one-shot is over after its length, whatever the time scale";
    EXPECT_TRUE(tone.isPlaying()) << "a loop goes on";
  }
}

TEST_F(SceneSound, SourcesComeIntoAndLeavePlayWithTheirObjects) {
  SoundSource& whisper = room.source("Cellar/Whisper");
  SoundSource& bell = room.source("Cellar/Bell");
  EXPECT_FALSE(whisper.isPlaying()) << "a play-on-enable source under a hidden object waits";
  // Bell needs no earlier play() to sound once the cellar is shown: the test of started sounds
  // below sees it start without one.
  bell.play();
  EXPECT_FALSE(bell.isPlaying()) << "nor can it be started";

  room.object("Cellar").setActive(true);
  EXPECT_TRUE(whisper.isPlaying()) << "showing the object starts it at once";
  EXPECT_TRUE(bell.isPlaying()) << "a script that plays a sound as it is shown is heard: the source is in play first";
  room.run(0.5f);
  EXPECT_NEAR(whisper.playbackTime(), 0.5f, 0.02f);

  // Hiding ends the playing but leaves the enabled flag alone, which is why showing the cellar
  // again is enough to restart Whisper.
  room.object("Cellar").setActive(false);
  EXPECT_FALSE(whisper.isPlaying());
  EXPECT_FALSE(bell.isPlaying());
  EXPECT_TRUE(whisper.enabled()) << "the source's own flag stays";
  room.object("Cellar").setActive(true);
  // No frame has run since the object was shown, so the time must be exactly 0 and needs no
  // tolerance.
  EXPECT_EQ(whisper.playbackTime(), 0.0f) << "shown again, it starts from the beginning";
  // The cellar is still shown here, so the source's own flag alone must stop it.
  whisper.setEnabled(false);
  EXPECT_FALSE(whisper.isPlaying());
}

TEST_F(SceneSound, TheSceneDescriptionIsReadBackAndAReloadStartsAfresh) {
  SoundSource& monster = room.source("Monster");
  EXPECT_EQ(monster.clipName(), "tone440");
  EXPECT_TRUE(monster.loop());
  EXPECT_FALSE(monster.playOnEnable());
  // Both the playing state and the pitch are moved away from what the scene gives, so a reload
  // that kept either would fail below.
  monster.play();
  monster.setPitch(2);
  room.rt().load();
  // Looked up again, because the earlier reference belongs to the scene as it was before the load.
  SoundSource& again = room.source("Monster");
  EXPECT_FALSE(again.isPlaying());
  EXPECT_EQ(again.pitch(), 1.0f);
}

// The expectations are lines of the script itself, so a result of 0 means they all held. Bell's
// play leaves it not playing because the cellar is hidden.
TEST_F(SceneSound, TheRunnerPlaysPausesAndStopsASource) {
  std::ostringstream out;
  Scenario sc(room.rt(), out, {}, out);
  std::istringstream script(
      "sound Bang play\nexpect playing:Bang == true\nsound Bang pause\nexpect playing:Bang == false\n"
      "sound Bang unpause\nexpect playing:Bang == true\nsound Bang stop\nexpect playing:Bang == false\n"
      "sound Cellar/Bell play\nexpect playing:Cellar/Bell == false\n");
  EXPECT_EQ(sc.run(script, "sound"), 0);
  std::istringstream silent("sound Camera play\n");
  EXPECT_EQ(sc.run(silent, "sound"), 2) << "an object without a source";
}

// What the captions hear of: each start from the beginning once, at the end of its frame, with where
// its object stood; a sound that merely plays on, or was already playing as the scene came up, is no news.
TEST_F(SceneSound, EachFrameTellsTheSoundsThatStartedInItWithWhereTheyStand) {
  // Turns the last frame's starts into pairs of name and spatial flag, in the order reported.
  // Sources are told apart by address and looked up anew on each call, so this still works after a
  // reload. One that is none of the four becomes "other" and fails the comparison, and Monster's
  // position is checked on the way.
  const auto told = [&] {
    std::vector<std::pair<std::string, bool>> names;
    for (const StartedSound& s : room.rt().soundsStarted()) {
      const std::string name = s.source == &room.source("Monster")          ? "Monster"
                               : s.source == &room.source("Bang")           ? "Bang"
                               : s.source == &room.source("Cellar/Whisper") ? "Cellar/Whisper"
                               : s.source == &room.source("Cellar/Bell")    ? "Cellar/Bell"
                                                                            : "other";
      names.emplace_back(name, s.spatial);
      if (name == "Monster") {
        EXPECT_EQ(s.position, Vec3(0, 0, 4));
      }
    }
    return names;
  };
  using Told = std::vector<std::pair<std::string, bool>>;
  room.run(kFrame);
  EXPECT_EQ(told(), Told{});

  // Bang is played first but expected second, so the order cannot come from the calls. Three calls
  // must give two entries, as Monster's second play falls in the same frame.
  room.source("Bang").play();
  room.source("Monster").play();
  room.source("Monster").play();
  room.run(kFrame);
  EXPECT_EQ(told(), (Told{{"Monster", true}, {"Bang", false}})) << "in scene order, a second play in the frame once";
  room.run(kFrame);
  EXPECT_EQ(told(), Told{}) << "playing on is no start";

  room.object("Cellar").setActive(true);
  room.run(kFrame);
  EXPECT_EQ(told(), (Told{{"Cellar/Whisper", false}, {"Cellar/Bell", false}}))
      << "a play-on-enable source starting as it is shown, and one a script plays then";

  // No frame runs between this play and the load, so the start is still waiting to be told when
  // the scene is replaced, and it must not turn up afterwards.
  room.source("Bang").play();
  room.rt().load();
  EXPECT_EQ(told(), Told{}) << "a reload forgets the old scene's sounds";
}

TEST(SceneSoundErrors, AnUnknownClipNamesTheFileTheObjectAndTheClip) {
  const auto file = sceneFileNamed("dh-sound");
  // The runtime is built directly, with no script types since the scene has no scripts. The audio
  // subsystem is added before the callback loads, so it is in place when the sound entry is read.
  Runtime rt({}, {.scenePath = file.string()});
  rt.addSubsystem(std::make_unique<AudioScene>(rt, audio::Mixer::Output::Silent));
  const std::string error = loadErrorOf(file, R"({"name": "t", "objects": [{"name": "Attic", "children": [
                                             {"name": "Radio", "sound": {"clip": "no_such_clip"}}]}]})",
                                        [&] { rt.load(); });
  // The clip sits on a child, so the message must give the path from the root and not just Radio.
  for (const char* part : {"dh-sound-", "'Attic/Radio'", "no_such_clip"})
    EXPECT_NE(error.find(part), std::string::npos) << error;
}

}  // namespace
}  // namespace dh::test
