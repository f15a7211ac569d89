// The mixer's two switches and its music, on SDL's disk audio driver: sound off silences the
// effects and leaves the music; music off stops only the music; a win sound ducks the music.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/Audio.hpp"
#include "support/Fixture.hpp"

namespace {

using engine::Audio;

class AudioSwitchesTest : public testing_support::EngineTest {
 protected:
  // The process id keeps test processes running side by side from writing to the same file.
  std::filesystem::path raw =
      std::filesystem::temp_directory_path() / ("sixdice-audio-" + std::to_string(::getpid()));
  void SetUp() override {
    // Both variables must be set before the mixer opens, because SDL reads them when it opens
    // audio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    ASSERT_TRUE(Audio::open());
  }
  void TearDown() override {
    // The mixer's state is static and outlives the fixture, so the music and both switches are put
    // back for the next test. The device is closed before its output file is removed.
    Audio::playMusic(nullptr);
    Audio::setSoundOn(true);
    Audio::setMusicOn(true);
    Audio::close();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(raw);
    EngineTest::TearDown();
  }
  static engine::AudioClipPtr clip(const char* name, float seconds, bool ducks = false) {
    // A constant level of 0.2 for the whole clip: 0.5 seconds gives half of kSampleRate samples.
    auto c = std::make_shared<engine::AudioClip>(
        name, std::vector<float>(size_t(seconds * engine::kSampleRate), 0.2f));
    c->ducksMusic = ducks;
    return c;
  }
};

TEST_F(AudioSwitchesTest, SoundOffSilencesTheEffectsAndLeavesTheMusic) {
  Audio::playMusic(clip("loop", 0.5f));
  EXPECT_TRUE(Audio::musicPlaying());
  Audio::playOnce(clip("knock", 1));
  // The music counts as a voice too: one for the loop, one for the knock.
  EXPECT_EQ(Audio::voices(), 2);
  Audio::setSoundOn(false);
  EXPECT_EQ(Audio::voices(), 1) << "the knock stops, the music plays on";
  Audio::playOnce(clip("knock", 1));
  EXPECT_EQ(Audio::voices(), 1);
  // A sound asked for while the switch is off takes no voice but is still recorded, marked as
  // silenced.
  EXPECT_TRUE(Audio::played().back().silenced);
  EXPECT_TRUE(Audio::musicPlaying());
  // Longer than the loop's half second, so music played only once would have run out.
  SDL_Delay(700);
  EXPECT_TRUE(Audio::musicPlaying()) << "the loop goes round";
  Audio::setSoundOn(true);
  Audio::playOnce(clip("knock", 1));
  EXPECT_FALSE(Audio::played().back().silenced);
  // Two and not three: switching sound on again does not revive the knock that was cut off.
  EXPECT_EQ(Audio::voices(), 2);
}

TEST_F(AudioSwitchesTest, MusicOffStopsOnlyTheMusicAndOnBringsItBack) {
  Audio::playMusic(clip("loop", 0.5f));
  Audio::playOnce(clip("knock", 1));
  Audio::setMusicOn(false);
  EXPECT_FALSE(Audio::musicPlaying());
  EXPECT_EQ(Audio::voices(), 1) << "the knock plays on";
  EXPECT_EQ(Audio::musicName(), "loop") << "still the scene's loop, waiting";
  Audio::playMusic(clip("other", 0.5f));
  EXPECT_FALSE(Audio::musicPlaying()) << "switched off, a new loop waits too";
  Audio::setMusicOn(true);
  EXPECT_TRUE(Audio::musicPlaying());
  EXPECT_EQ(Audio::musicName(), "other");
  auto same = clip("same", 0.5f);
  Audio::playMusic(same);
  // Counted here rather than written as a number, because the one-second knock may or may not have
  // ended by now.
  int voices = Audio::voices();
  Audio::playMusic(same);
  EXPECT_EQ(Audio::voices(), voices) << "asking for the loop that plays changes nothing";
  Audio::playMusic(nullptr);
  EXPECT_FALSE(Audio::musicPlaying());
}

// The disk driver mixes at its own pace: the test waits for each step, up to a few seconds.
bool within(double seconds, bool (*reached)()) {
  for (Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000); SDL_GetTicks64() < end; SDL_Delay(5))
    if (reached()) return true;
  // One last look after the deadline, for a condition met during the final sleep.
  return reached();
}

TEST_F(AudioSwitchesTest, AWinSoundDucksTheMusicWhileItPlays) {
  Audio::playMusic(clip("loop", 0.5f));
  SDL_Delay(100);
  EXPECT_FLOAT_EQ(Audio::musicGain(), 1);
  Audio::playOnce(clip("win", 0.6f, true));
  EXPECT_TRUE(within(3, [] { return Audio::musicGain() < 0.31f; })) << "stepped back under the win";
  // Means something only after the wait above has seen the gain drop, since the gain also starts
  // at 1.
  EXPECT_TRUE(within(3, [] { return Audio::musicGain() == 1.0f; })) << "and back once it has ended";
  EXPECT_EQ(Audio::voices(), 1) << "the win is over, the music plays on";
}

}  // namespace
