// The logical state of sound sources, with no output at all: what the game reads must not depend
// on whether anything is heard.
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"

namespace dh::audio {
namespace {

// Drives sound sources by logical time alone, through a mixer that produces no output. Most tests
// build a source from a one-second clip, give it a command, step the mixer's clock in sixtieths of
// a second and read back the playing flag and the playback time. Time moves only when the mixer is
// advanced, so the results don't depend on how fast the tests run. The last two tests use mixers
// of their own to check clip lookup and the dropping of all sources.
constexpr float kFrame = 1.0f / 60.0f;

// Each test gets a new mixer, so no source carries over from one test to the next. The clip is
// 1000 samples at 1000 a second, and its zeros don't matter because only the clock is read.
class SourceState : public ::testing::Test {
 protected:
  // A 1 s clip, so times and ends are easy to read.
  SourceState() { mixer->addClip("one_second", Clip{1000, std::vector<float>(1000, 0.0f)}); }
  // A description that names no clip gets the one-second one, so a test states only the settings
  // it is about. The mixer keeps the source; the pointer must not outlive it.
  Source* make(SourceDesc desc = {}) {
    if (desc.clip.empty()) desc.clip = "one_second";
    return &mixer->createSource(desc);
  }
  // Rounds to whole frames, because a quotient such as 0.35 / kFrame can fall just short of 21 and
  // plain truncation would lose a frame.
  void run(float seconds) {
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) mixer->advance(kFrame);
  }

  // This initializer runs before the constructor's body, which can therefore already add the clip.
  std::unique_ptr<Mixer> mixer = Mixer::create(Mixer::Output::Silent);
};

TEST_F(SourceState, PlayRunsToTheClipsEndAndStops) {
  SoundSource* s = make();
  EXPECT_FALSE(s->isPlaying());
  s->play();
  run(0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->playbackTime(), 0.5f, 1e-3f);
  // 30 + 33 frames make 1.05 s, clearly past the end; stopping exactly at 1 s would leave the
  // result to float rounding.
  run(0.55f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->playbackTime(), 0.0f);
}

TEST_F(SourceState, PlayRestartsFromTheBeginningWhetherPlayingOrPaused) {
  SoundSource* s = make();
  s->play();
  run(0.6f);
  s->play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->playbackTime(), 0.0f);
  run(0.3f);
  s->pause();
  // The second case: play on a paused source must drop the held 0.3 s, where unPause would keep
  // it.
  s->play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->playbackTime(), 0.0f);
}

TEST_F(SourceState, PauseHoldsAndUnPauseContinuesWhereItStopped) {
  SoundSource* s = make();
  s->play();
  run(0.4f);
  s->pause();
  EXPECT_FALSE(s->isPlaying());
  run(2.0f);  // longer than the clip: a paused clip does not run out
  EXPECT_NEAR(s->playbackTime(), 0.4f, 1e-3f);
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  run(0.3f);
  EXPECT_NEAR(s->playbackTime(), 0.7f, 1e-3f);
  // 24 + 18 + 21 frames of playing make 1.05 s; the two paused seconds don't count.
  run(0.35f);
  EXPECT_FALSE(s->isPlaying()) << "the resumed clip still ends at its end";
}

TEST_F(SourceState, UnPauseOfASourceThatIsNotPausedDoesNothing) {
  SoundSource* stopped = make();
  stopped->unPause();
  run(0.2f);
  EXPECT_FALSE(stopped->isPlaying());
  EXPECT_EQ(stopped->playbackTime(), 0.0f);

  SoundSource* playing = make();
  playing->play();
  run(0.3f);
  playing->unPause();
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_NEAR(playing->playbackTime(), 0.3f, 1e-3f) << "unPause must not restart a playing clip";

  SoundSource* finished = make();
  finished->play();
  run(1.2f);
  finished->unPause();
  EXPECT_FALSE(finished->isPlaying()) << "a clip that ran out is stopped, not paused";
}

TEST_F(SourceState, PauseOfAStoppedSourceLeavesNothingToResume) {
  SoundSource* s = make();
  // Pausing a stopped source must not mark it as paused, or the next line would start it.
  s->pause();
  s->unPause();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceState, StopRewinds) {
  SoundSource* s = make();
  s->play();
  run(0.5f);
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->playbackTime(), 0.0f);
  // Stop must also leave no paused state behind that could be resumed.
  s->unPause();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceState, ALoopingClipWrapsAndKeepsPlaying) {
  SoundSource* s = make({.loop = true});
  s->play();
  run(2.5f);
  EXPECT_TRUE(s->isPlaying());
  // 2.5 s is two whole passes and half of a third.
  EXPECT_NEAR(s->playbackTime(), 0.5f, 2e-3f);
  s->setLoop(false);
  // From 0.5 s into the pass, another 0.6 s crosses the end at 1 s.
  run(0.6f);
  EXPECT_FALSE(s->isPlaying()) << "turning the loop off lets the clip end at its next end";
}

TEST_F(SourceState, TimeRunsOnRealFrameTimeTimesPitch) {
  SoundSource* s = make({.pitch = 2});
  s->play();
  run(0.25f);
  EXPECT_NEAR(s->playbackTime(), 0.5f, 2e-3f);
  // 0.26 s rounds to 16 frames, so 31 in all reach 1.03 s of clip; 15 more would land right on the
  // end.
  run(0.26f);
  EXPECT_FALSE(s->isPlaying()) << "at pitch 2 a 1 s clip lasts half a second";

  SoundSource* slow = make({.pitch = 0.5f});
  slow->play();
  run(1.5f);
  EXPECT_TRUE(slow->isPlaying());
  EXPECT_NEAR(slow->playbackTime(), 0.75f, 2e-3f);
  slow->setPitch(1);
  EXPECT_EQ(slow->pitch(), 1.0f);
  // The new pitch applies only from here on: 1.5 s at half speed gave 0.75, and 0.2 s at full
  // speed adds 0.2.
  run(0.2f);
  EXPECT_NEAR(slow->playbackTime(), 0.95f, 2e-3f);
}

TEST_F(SourceState, MuteKeepsTheClipPlaying) {
  SoundSource* s = make({.mute = true});
  EXPECT_TRUE(s->muted());
  s->play();
  run(0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->playbackTime(), 0.5f, 1e-3f);
  s->setMuted(false);
  EXPECT_FALSE(s->muted());
}

TEST_F(SourceState, DisablingStopsAndEnablingStartsAPlayOnEnableSource) {
  SoundSource* s = make({.playOnEnable = true});
  EXPECT_TRUE(s->isPlaying()) << "an enabled play-on-enable source starts with the scene";
  run(0.5f);
  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(s->enabled());
  s->setEnabled(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->playbackTime(), 0.0f) << "re-enabling restarts the clip";
  run(0.3f);
  s->setEnabled(true);  // already enabled: not a restart
  EXPECT_NEAR(s->playbackTime(), 0.3f, 1e-3f);
}

TEST_F(SourceState, ADisabledSourceCannotPlayAndEnablingAPlainSourceDoesNotStartIt) {
  SoundSource* plain = make({.enabled = false});
  EXPECT_FALSE(plain->isPlaying());
  plain->play();
  EXPECT_FALSE(plain->isPlaying());
  plain->setEnabled(true);
  EXPECT_FALSE(plain->isPlaying());

  SoundSource* later = make({.playOnEnable = true, .enabled = false});
  EXPECT_FALSE(later->isPlaying()) << "a disabled source does not start with the scene";
  later->setEnabled(true);
  EXPECT_TRUE(later->isPlaying());
}

TEST_F(SourceState, AHiddenObjectsSourceIsOutOfPlayLikeADisabledOne) {
  // Made directly on the mixer, since the second argument, which hides the object, can't be passed
  // through make().
  Source& s = mixer->createSource({.clip = "one_second", .playOnEnable = true}, false);
  EXPECT_FALSE(s.isPlaying()) << "a source on a hidden object does not start with the scene";
  s.play();
  EXPECT_FALSE(s.isPlaying());
  s.setInPlay(true);
  EXPECT_TRUE(s.isPlaying()) << "showing the object starts a play-on-enable source";
  EXPECT_TRUE(s.enabled());
  run(0.3f);
  s.setInPlay(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.enabled()) << "hiding the object leaves the source's own flag alone";
  s.setEnabled(false);
  s.setInPlay(true);
  EXPECT_FALSE(s.isPlaying()) << "shown but disabled: still out of play";
  // The source starts only once it is both shown and enabled, whichever comes last, and then from
  // the beginning.
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.playbackTime(), 0.0f);
}

TEST_F(SourceState, DescriptionIsReadBack) {
  SoundSource* s = make({.pitch = 1.5f, .loop = true, .playOnEnable = true, .mute = true});
  EXPECT_EQ(s->clipName(), "one_second");
  EXPECT_FLOAT_EQ(s->clipLength(), 1.0f);
  EXPECT_FLOAT_EQ(s->pitch(), 1.5f);
  EXPECT_TRUE(s->loop());
  EXPECT_TRUE(s->playOnEnable());
  EXPECT_TRUE(s->muted());
}

TEST(Mixer, KnowsTheGamesClipsAndRejectsOthers) {
  auto mixer = Mixer::create(Mixer::Output::Silent);
  EXPECT_TRUE(mixer->hasClip("footsteps"));
  EXPECT_FALSE(mixer->hasClip("no_such_clip"));
  EXPECT_THROW(mixer->createSource({.clip = "no_such_clip"}), std::out_of_range);
  EXPECT_NEAR(mixer->clipLength("tinnitus"), 4.0f, 1e-3f);
  // A silent mixer has no samples to hand out, so asking for them is an error in the caller.
  EXPECT_THROW(mixer->render(64), std::logic_error);
}

TEST(Mixer, ClearDropsEverySourceAndTheLibraryStays) {
  auto mixer = Mixer::create(Mixer::Output::Silent);
  Source* s = &mixer->createSource({.clip = "button", .playOnEnable = true});
  EXPECT_TRUE(s->isPlaying());
  // From here on `s` dangles and must not be read.
  mixer->clear();
  mixer->advance(kFrame);  // nothing left to advance; must not touch the dropped source
  // Creating this source without a throw shows that the clip is still known.
  Source* again = &mixer->createSource({.clip = "button"});
  EXPECT_FALSE(again->isPlaying());
}

}  // namespace
}  // namespace dh::audio
