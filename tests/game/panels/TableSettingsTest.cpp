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

}  // namespace
