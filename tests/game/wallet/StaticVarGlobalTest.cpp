/*
 * Checks the game state kept behind static accessors: the wallet and player details that also live
 * in the settings store, and the bets, counters and turn state that go back to their start values
 * with the process. A test writes through the accessors, then looks into the store directly or
 * restarts on the same data folder to see what was really stored. The wallet tests turn on one
 * difference: setting the balance stays in memory, while saving or changing it writes the store.
 * Two further tests pin fixed data, the colours and the face number of each sprite name.
 */
#include <gtest/gtest.h>

#include "engine/base/ProcessState.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/ads/AdManager.hpp"
#include "game/global/GameOptions.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/betamountbutton/PlayScene_PlaceYourBetDialogBox.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"

using game::StaticVar_Global;

namespace {

class StaticVarGlobalTest : public testing_support::GameTest {
 protected:
  // A new process on the same data folder.
  void restart() {
    // The reset drops what the holders have in memory, then the store is opened on the test's own
    // folder, so values read afterwards come from what was written there.
    engine::ProcessState::reset();
    engine::SettingsStore::open(dataDir);
  }
};

TEST_F(StaticVarGlobalTest, FirstRunDefaults) {
  EXPECT_EQ(StaticVar_Global::currentBalance(), 1000);
  EXPECT_EQ(StaticVar_Global::getPlayersName(), "Player");
  EXPECT_EQ(StaticVar_Global::getPlayersCountry(), 0);
  EXPECT_TRUE(StaticVar_Global::IS_PRODUCTION_MODE());
  EXPECT_FALSE(StaticVar_Global::adUnitInterstitalId().empty());
  EXPECT_FALSE(StaticVar_Global::adUnitRewardId().empty());
  // Stands last, after the getters above have run, so a getter that wrote its default into the
  // store would be caught.
  EXPECT_FALSE(engine::SettingsStore::instance().hasKey("savedBalance")) << "reading saves nothing";
}

TEST_F(StaticVarGlobalTest, EveryHolderStartsAfreshAfterAProcessReset) {
  using game::PlayScene_StaticVar;
  // Set without a save, so the 5 is gone after the restart and the default of 1000 returns. The
  // lines below likewise give each holder a value unlike its start value, or a missed reset would
  // go unnoticed.
  StaticVar_Global::setCurrentBalance(5);
  StaticVar_Global::IS_PRODUCTION_MODE() = false;
  PlayScene_StaticVar::betAmount()[2] = 40;
  PlayScene_StaticVar::netWin() = 7;
  PlayScene_StaticVar::totalNumbersOfCoinAnimationCompleted() = 3;
  game::PlayScene_PlaceYourBetDialogBox::betButtonClickedID() = 4;
  game::AdManager::counterAdOnModX() = 2;
  game::AdManager::showInterstitialAdNow() = true;
  game::GameOptions::debug() = true;
  game::PlayScene_GameStateManager::Instance().SetGameState(game::PlaySceneGameState::GAMEOVER);

  restart();
  EXPECT_EQ(StaticVar_Global::currentBalance(), 1000) << "read again from the store, which holds none";
  EXPECT_TRUE(StaticVar_Global::IS_PRODUCTION_MODE());
  // Compares the whole array with a zeroed one, so the 40 at index 2 must be gone and no other
  // face may hold a bet.
  EXPECT_EQ(PlayScene_StaticVar::betAmount(), PlayScene_StaticVar::Faces{});
  EXPECT_EQ(PlayScene_StaticVar::netWin(), 0);
  EXPECT_EQ(PlayScene_StaticVar::totalNumbersOfCoinAnimationCompleted(), 0);
  EXPECT_EQ(game::PlayScene_PlaceYourBetDialogBox::betButtonClickedID(), 0);
  EXPECT_EQ(game::AdManager::counterAdOnModX(), 0);
  EXPECT_FALSE(game::AdManager::showInterstitialAdNow());
  EXPECT_FALSE(game::GameOptions::debug());
  EXPECT_EQ(game::PlayScene_GameStateManager::Instance().gameState(), game::PlaySceneGameState::START);
}

TEST_F(StaticVarGlobalTest, AnEmptyNameIsStoredAndReadBackEmpty) {
  // An empty name counts as a stored value. It must not fall back to "Player", which stands for no
  // name stored.
  StaticVar_Global::setPlayersName("");
  EXPECT_EQ(StaticVar_Global::getPlayersName(), "");
  StaticVar_Global::setPlayersCountry(3);
  // No save is called before this restart: unlike the balance, name and country are written by
  // their setters.
  restart();
  EXPECT_EQ(StaticVar_Global::getPlayersName(), "");
  EXPECT_EQ(StaticVar_Global::getPlayersCountry(), 3);
}

TEST_F(StaticVarGlobalTest, OnlyASavedWalletComesBackAfterARestart) {
  StaticVar_Global::setCurrentBalance(1500);
  StaticVar_Global::saveCurrentBalance();
  StaticVar_Global::setCurrentBalance(20);  // not saved
  EXPECT_EQ(engine::SettingsStore::instance().getInt("savedBalance", 0), 1500);
  restart();
  EXPECT_EQ(StaticVar_Global::currentBalance(), 1500);
}

TEST_F(StaticVarGlobalTest, AStoredWalletOfZeroOrLessLoadsUnchanged) {
  for (int stored : {0, -250}) {
    // Written beneath the wallet, so a restart is needed before the balance is read from it. The
    // default of 1000 is for a missing key, not for a low value.
    engine::SettingsStore::instance().setInt("savedBalance", stored);
    restart();
    EXPECT_EQ(StaticVar_Global::currentBalance(), stored);
  }
}

TEST_F(StaticVarGlobalTest, WalletArithmeticSaturatesInsteadOfWrapping) {
  struct Case {
    int32_t start;
    int64_t delta;
    int32_t expected;
  };
  // The wallet holds 32 bits and the change 64. INT32_MAX - 5 + 100 still fits in 64 bits and is
  // then clamped, but 10 + INT64_MAX overflows even there, so widening the sum is not enough.
  for (const Case& c : {Case{1000, 500, 1500}, Case{1000, -1500, -500}, Case{INT32_MAX - 5, 100, INT32_MAX},
                        Case{INT32_MIN + 5, -100, INT32_MIN}, Case{10, INT64_MAX, INT32_MAX},
                        Case{10, INT64_MIN, INT32_MIN}}) {
    StaticVar_Global::setCurrentBalance(c.start);
    StaticVar_Global::changeBalance(c.delta);
    EXPECT_EQ(StaticVar_Global::currentBalance(), c.expected) << c.start << " + " << c.delta;
    EXPECT_EQ(engine::SettingsStore::instance().getInt("savedBalance", 0), c.expected) << "saved at once";
    // Back to the same start, so that moving stakes is held to the same limits. Here the balance
    // is checked, not the store.
    StaticVar_Global::setCurrentBalance(c.start);
    StaticVar_Global::moveStakes(c.delta);
    EXPECT_EQ(StaticVar_Global::currentBalance(), c.expected)
        << "a stake moved: " << c.start << " + " << c.delta;
  }
}

TEST_F(StaticVarGlobalTest, BorderAndHighlightColours) {
  const auto& c = StaticVar_Global::diceBorderColors();
  // Chosen to stay apart for colour-blind eyes (ColourBlindTest measures them on screen).
  auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  const std::array<engine::Color, 6> expected = {
      {rgb(47, 173, 226), rgb(122, 57, 87), rgb(216, 249, 255), rgb(111, 174, 153), rgb(255, 255, 164), rgb(35, 82, 220)}};
  EXPECT_EQ(c, expected);
  EXPECT_EQ(StaticVar_Global::getSelectedHighlightColor(), (engine::Color{1, 1, 1, 1}));
  // The same white as the selected colour; the alpha of 0.2 alone tells them apart.
  EXPECT_EQ(StaticVar_Global::getNotSelectedHighlightColor(), (engine::Color{1, 1, 1, 0.2f}));
}

TEST(FaceIndex, SpriteNamesMapExactlyAndCaseSensitively) {
  // The whole name must match: "paan" gives 5, but "paan " with its trailing space gives -1, the
  // answer for anything that is not a face.
  const std::vector<std::pair<std::string, int>> cases = {
      {"chidi", 0},  {"burja", 1}, {"hukkum", 2}, {"itta", 3},   {"jhanda", 4}, {"paan", 5},
      {"Chidi", -1}, {"PAAN", -1}, {"", -1},      {"paan ", -1}, {"coin", -1}};
  for (auto& [name, index] : cases)
    EXPECT_EQ(game::faceIndexFromSpriteName(name), index) << name;
}

}  // namespace
