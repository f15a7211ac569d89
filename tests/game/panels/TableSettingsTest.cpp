// A reset from the classic table's settings panel asks first and forgets the stakes on the table.
// The panel every table shares is in EveryTableTest.
#include <gtest/gtest.h>

#include "game/playscene/PlaySceneFixture.hpp"

namespace {

class TableSettingsTest : public testing_support::PlaySceneTest {};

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

// Quick play is off at first, kept in the store, and on the betting tables' panels only: the
// roller's dice fall as they fall.
TEST_F(TableSettingsTest, TheQuickPlaySwitchIsKeptAndOnlyOnTheBettingTables) {
  const std::string sw = "Canvas/SettingsPanel/Card/QuickPlaySwitch";
  for (const char* scene : {"playscene", "slotmachinescene", "multiplayerscene"}) {
    openScene(scene, 1000, 1080, 1920);
    press("Canvas/SettingsButton");
    EXPECT_EQ(text(sw + "/Label"), "Off") << scene;
    press(sw);
    EXPECT_EQ(text(sw + "/Label"), "On") << scene;
    EXPECT_EQ(engine::SettingsStore::instance().getInt("quickPlay", -1), 1);
    load(scene);
    press("Canvas/SettingsButton");
    EXPECT_EQ(text(sw + "/Label"), "On") << "read back from the store";
    press(sw);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("quickPlay", -1), 0);
  }
  openScene("simulatescene", 1000, 1080, 1920);
  EXPECT_EQ(find(sw), nullptr);
}

}  // namespace
