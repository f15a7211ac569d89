// The settings panel on every table: reached from its button at any moment of a turn, closed by
// Escape without leaving the table; a reset there asks first and forgets the stakes on the table.
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/playscene/PlaySceneFixture.hpp"

namespace {

class TableSettingsTest : public testing_support::PlaySceneTest {
 protected:
  void TearDown() override {
    engine::Audio::setSoundOn(true);
    PlaySceneTest::TearDown();
  }
};

TEST_F(TableSettingsTest, EveryTableOpensTheSameSettingsAndEscapeClosesThem) {
  struct Case {
    const char *scene, *button, *panel;
  };
  const Case cases[] = {
      {"playscene", "Canvas/SettingsButton", "Canvas/SettingsPanel"},
      {"slotmachinescene", "Canvas/SettingsButton", "Canvas/SettingsPanel"},
      {"multiplayerscene", "Canvas/SettingsButton", "Canvas/SettingsPanel"},
      {"simulatescene", "Canvas/SoundButton", "Canvas/GameSettingsPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    openScene(c.scene, 1000, 1080, 2340);
    waitSeconds(0.5);
    EXPECT_FALSE(at(c.panel).activeSelf());
    press(c.button);
    ASSERT_TRUE(at(c.panel).activeSelf());
    std::string card = std::string(c.panel) + "/Card/";
    press(card + "SoundSwitch");
    EXPECT_FALSE(engine::Audio::soundOn());
    EXPECT_EQ(text(card + "SoundSwitch/Label"), "Off");
    press(card + "SoundSwitch");
    EXPECT_TRUE(engine::Audio::soundOn());
    press(card + "HistoryButton");
    EXPECT_FALSE(at(c.panel).activeSelf());
    ASSERT_TRUE(at("Canvas/HistoryPanel").activeSelf());
    EXPECT_TRUE(at("Canvas/HistoryPanel/Card/Empty").activeSelf()) << "no turns yet";
    engine::EventSystem::key(engine::EventSystem::Key::Escape);
    EXPECT_FALSE(at("Canvas/HistoryPanel").activeSelf());
    press(c.button);
    engine::EventSystem::key(engine::EventSystem::Key::Escape);
    EXPECT_FALSE(at(c.panel).activeSelf()) << "Escape closes the panel first";
    EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
  }
}

TEST_F(TableSettingsTest, AResetOnTheClassicTableForgetsItsStakes) {
  open(1000);
  stake(0, 50);
  EXPECT_EQ(wallet(), 950);
  EXPECT_EQ(stored(), 1000) << "stakes waiting for the throw are saved as in the wallet";
  press("Canvas/SettingsButton");
  press("Canvas/SettingsPanel/Card/ResetButton");
  EXPECT_EQ(wallet(), 950) << "asked first";
  press("Canvas/SettingsPanel/Confirmation/Card/YesButton");
  frames(2);  // the table opens afresh
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "playscene");
  EXPECT_EQ(wallet(), 1000) << "the first-start wallet, not it and the old stakes";
  EXPECT_EQ(stored(), 1000);
  EXPECT_EQ(game::PlayScene_StaticVar::getTotalBetAmount(), 0);
}

}  // namespace
