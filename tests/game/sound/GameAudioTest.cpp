// The player's sound switches are kept in the store and heard from the next scene on, also after a
// restart; each scene plays its loop, and a table's loop runs on into the next table.
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/sound/GameAudio.hpp"
#include "game/sound/GameSounds.hpp"
#include "support/GameFixture.hpp"

namespace {

using engine::Audio;

class GameAudioTest : public testing_support::GameTest {
 protected:
  void TearDown() override {
    Audio::setSoundOn(true);
    Audio::setMusicOn(true);
    Audio::playMusic(nullptr);
    GameTest::TearDown();
  }
};

TEST_F(GameAudioTest, EachSceneHasItsLoopAndTheTablesShareOne) {
  game::GameSounds::awaitMusic();  // made beside the frames: here, before the first scene
  struct Case {
    const char* scene;
    const char* music;
  };
  for (const Case& c :
       {Case{"mainmenuscene", "music_menu"}, Case{"playscene", "music_table"},
        Case{"slotmachinescene", "music_table"}, Case{"multiplayerscene", "music_table"},
        Case{"simulatescene", "music_table"}, Case{"gallery", ""}, Case{"mainmenuscene", "music_menu"}}) {
    load(c.scene);
    frames(1);
    EXPECT_EQ(Audio::musicName(), c.music) << c.scene;
  }
}

TEST_F(GameAudioTest, TheSwitchesAreKeptAndHeardFromTheNextStartOn) {
  load("mainmenuscene");
  frames(1);
  EXPECT_TRUE(Audio::soundOn());
  EXPECT_TRUE(Audio::musicOn());
  game::GameAudio::setSoundOn(false);
  EXPECT_FALSE(Audio::soundOn()) << "heard at once";
  game::GameAudio::setMusicOn(false);
  EXPECT_EQ(engine::SettingsStore::instance().getInt("soundOn", -1), 0);
  EXPECT_EQ(engine::SettingsStore::instance().getInt("musicOn", -1), 0);

  // A restart: the mixer starts with both on, the store says otherwise.
  Audio::setSoundOn(true);
  Audio::setMusicOn(true);
  load("playscene");
  frames(1);
  EXPECT_FALSE(Audio::soundOn());
  EXPECT_FALSE(Audio::musicOn());
  engine::Audio::clearPlayed();
  Audio::playOnce(std::make_shared<engine::AudioClip>("knock", std::vector<float>(100, 0.1f)));
  ASSERT_FALSE(Audio::played().empty());
  EXPECT_TRUE(Audio::played().back().silenced);

  game::GameAudio::setSoundOn(true);
  game::GameAudio::setMusicOn(true);
  load("mainmenuscene");
  frames(1);
  EXPECT_TRUE(Audio::soundOn());
  EXPECT_TRUE(Audio::musicOn());
}

// The mixer plays on its own thread: a sound a scene starts at once must already meet the stored
// switch, or its first samples are heard before the switch is applied.
TEST_F(GameAudioTest, ASoundPlayedAsASceneStartsMeetsTheStoredSwitch) {
  engine::SettingsStore::instance().setInt("soundOn", 0);
  Audio::setSoundOn(true);  // as the mixer starts
  Audio::clearPlayed();
  load("gallery");
  frames(1);
  ASSERT_FALSE(Audio::played().empty()) << "the gallery opens with a sound";
  for (const Audio::Played& p : Audio::played())
    EXPECT_TRUE(p.silenced) << p.clip;
}

}  // namespace
