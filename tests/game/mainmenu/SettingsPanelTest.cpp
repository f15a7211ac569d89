// The settings panel on the main menu, played as a player would: the two switches, kept in the
// store, and the reset of the progress, which asks first.
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/EventSystem.hpp"
#include "support/SceneFixture.hpp"

namespace {

// Each test opens the menu at a chosen wallet and works the panel by object path. The default of
// 4321 differs from the first-start 1000, so a reset cannot be mistaken for an untouched wallet.
class SettingsPanelTest : public testing_support::SceneTest {
 protected:
  const std::string card = "Canvas/SettingsPanel/Card/";
  void open(int32_t wallet = 4321) {
    openScene("mainmenuscene", wallet, 1080, 1920);
    waitSeconds(0.5);  // the menu's fade
  }
  // The sound and music switches are static and outlast the scene, so a test that stops halfway
  // would leave them off for the next one.
  void TearDown() override {
    engine::Audio::setSoundOn(true);
    engine::Audio::setMusicOn(true);
    SceneTest::TearDown();
  }
  engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
};

TEST_F(SettingsPanelTest, TheSwitchesShowAndKeepTheirState) {
  open();
  EXPECT_FALSE(at("Canvas/SettingsPanel").activeSelf());
  press("Canvas/SettingsButton");
  ASSERT_TRUE(at("Canvas/SettingsPanel").activeSelf());
  EXPECT_EQ(text(card + "SoundSwitch/Label"), "On");
  EXPECT_EQ(text(card + "MusicSwitch/Label"), "On");
  press(card + "SoundSwitch");
  EXPECT_EQ(text(card + "SoundSwitch/Label"), "Off");
  // The fallback -1 tells a stored 0 from a key never written.
  EXPECT_EQ(store().getInt("soundOn", -1), 0);
  EXPECT_FALSE(engine::Audio::soundOn());
  EXPECT_TRUE(engine::Audio::musicOn()) << "the other switch stays";
  press(card + "MusicSwitch");
  EXPECT_EQ(text(card + "MusicSwitch/Label"), "Off");
  EXPECT_EQ(store().getInt("musicOn", -1), 0);
  engine::EventSystem::key(engine::EventSystem::Key::Escape);
  EXPECT_FALSE(at("Canvas/SettingsPanel").activeSelf()) << "Escape closes it";
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenuscene") << "and goes nowhere else";
  // Opened again, after a new visit: the stored state.
  load("mainmenuscene");
  // The menu fades in again after each load, and its buttons take no press until that is over.
  waitSeconds(0.5);
  press("Canvas/SettingsButton");
  EXPECT_EQ(text(card + "SoundSwitch/Label"), "Off");
  EXPECT_EQ(text(card + "MusicSwitch/Label"), "Off");
  // Pressing again must turn the sound itself back on, not only change the label.
  press(card + "SoundSwitch");
  press(card + "MusicSwitch");
  EXPECT_TRUE(engine::Audio::soundOn());
  EXPECT_TRUE(engine::Audio::musicOn());
}

TEST_F(SettingsPanelTest, ResettingAsksFirstAndBringsBackTheFirstStart) {
  // Each seed differs from its first-start value, so the checks after the reset can tell a cleared
  // key from an ignored one.
  store().setString("playersName", "Hana");
  store().setInt("playersCountry", 2);
  store().setInt("rewardCoinsOwed", 300);
  open(4321);
  press("Canvas/SettingsButton");
  press(card + "ResetButton");
  ASSERT_TRUE(at("Canvas/SettingsPanel/Confirmation").activeSelf()) << "asked first";
  // No must close the question and change nothing; the same path is then taken again with Yes.
  press("Canvas/SettingsPanel/Confirmation/Card/NoButton");
  EXPECT_FALSE(at("Canvas/SettingsPanel/Confirmation").activeSelf());
  EXPECT_EQ(wallet(), 4321) << "kept";
  EXPECT_EQ(store().getString("playersName", ""), "Hana");

  press(card + "ResetButton");
  press("Canvas/SettingsPanel/Confirmation/Card/YesButton");
  frames(2);  // the menu opens afresh
  // The balance in play and the stored one must both go back, or the old amount could return with
  // the next save or load.
  EXPECT_EQ(wallet(), 1000);
  EXPECT_EQ(stored(), 1000);
  EXPECT_EQ(store().getString("playersName", ""), "Player");
  EXPECT_EQ(store().getInt("playersCountry", -1), 0);
  EXPECT_EQ(store().getInt("rewardCoinsOwed", -1), 0) << "coins in flight belonged to the old progress";
  waitSeconds(0.5);
  EXPECT_EQ(text("Canvas/Wallet/Value"), "1000");
  EXPECT_FALSE(at("Canvas/SettingsPanel").activeSelf());
}

// Coins still flying from a reward taken before the reset belonged to the old progress.
TEST_F(SettingsPanelTest, AResetDuringARewardFlightPaysNothingOfIt) {
  open(4321);
  press("Canvas/RewardButton");
  // Three frames are far short of the first landing, 0.6 s after the press, so nothing has been
  // paid yet.
  frames(3);  // the coins are in the air
  press("Canvas/SettingsButton");
  press(card + "ResetButton");
  press("Canvas/SettingsPanel/Confirmation/Card/YesButton");
  // Longer than the whole flight, which ends about 1.1 s after the press: a coin that survived the
  // reset would have raised the wallet above 1000 by now.
  waitSeconds(3);
  EXPECT_EQ(wallet(), 1000);
  EXPECT_EQ(stored(), 1000);
  EXPECT_EQ(store().getInt("rewardCoinsOwed", -1), 0);
}

}  // namespace
