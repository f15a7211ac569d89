/*
 * Plays whole turns on the classic table through its own buttons and checks the wallet, the store,
 * the state and the labels along the way. Most tests open a table, place stakes, script the six
 * dice and only then press the button that throws them. A stake leaves wallet() at once but stays
 * counted in stored() until the throw is settled, so many tests check both. The result is due
 * about three seconds after a plain press, and the coins fly after it; tests wait for one moment
 * or the other, and finishTurn() carries the turn on to GAMEOVER and past the popup.
 */
#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/playscene/PlaySceneFixture.hpp"
#include "game/playscene/PlayScene_Manager.hpp"
#include "game/playscene/betamountbutton/PlayScene_PlaceYourBetDialogBox.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPile.hpp"
#include "game/playscene/dice/PlayScene_DiceScript.hpp"
#include "game/wallet/TurnHistory.hpp"

using game::PlayScene_StaticVar;
using game::PlaySceneGameState;
using testing_support::PlaySceneTest;

namespace {

// Face 0 shows on three dice: 3 × 10 = 30 won and its 10 back, so 985 becomes 1025. Face 5 shows
// on one die only, so its 5 is lost.
TEST_F(PlaySceneTest, TheWorkedExample) {
  open(1000);
  EXPECT_EQ(state(), PlaySceneGameState::START);
  stake(0, 10);
  stake(5, 5);
  EXPECT_EQ(wallet(), 985);
  EXPECT_EQ(stored(), 1000) << "stakes are saved with the turn's result";
  engine::Random::script({0, 0, 0, 3, 5, 1});
  press("Canvas/SpinButton");
  EXPECT_EQ(state(), PlaySceneGameState::SPINNING);
  // By now the sixth die has shown and the result is paid, but the turn has not ended.
  waitSeconds(3.0);
  EXPECT_EQ(PlayScene_StaticVar::netWin(), 30);
  // Only the stake of a paying face comes back: the 5 on face 5 is not in this sum.
  EXPECT_EQ(PlayScene_StaticVar::totalReturningBetAmount(), 10);
  EXPECT_EQ(wallet(), 1025);
  EXPECT_EQ(stored(), 1025) << "paid and saved at the result, before the coins fly";
  EXPECT_EQ(text("Canvas/FaceButtons/FaceButton0/Win/Value"), "+30");
  EXPECT_FALSE(at("Canvas/FaceButtons/FaceButton5/Win/Value").activeSelf());
  finishTurn();
  EXPECT_EQ(text("Canvas/TotalWin/Value"), "$30");
  EXPECT_EQ(text("Canvas/SpinButton/Label"), "Re Play");
  // Each die shows the face it drew.
  for (int i = 0; i < 6; ++i) {
    // The picture is checked against the die's own diceValue, the index into kFaceNames, so what
    // the player sees cannot drift from what is paid.
    auto* die = at("Board/Die" + std::to_string(i)).getComponent<game::PlayScene_DiceScript>();
    EXPECT_EQ(die->faceSprite->sprite(), std::string(game::kFaceNames[size_t(die->diceValue)]));
    EXPECT_TRUE(at("Board/Die" + std::to_string(i) + "/Face").activeSelf());
  }
  EXPECT_EQ(text("Canvas/Balance/Value"), "1025");
}

// Beside the total win (the winnings paid), what the turn did to the wallet: a win on one face
// that lost more on the others reads as the loss it is.
TEST_F(PlaySceneTest, TheNetBesideTheTotalWinIsWhatTheTurnDidToTheWallet) {
  struct Case {
    const char* name;
    std::vector<int> faces;  // ten coins on each
    std::initializer_list<int> dice;
    const char *total, *net;
    engine::Color color;
  };
  for (const Case& c : {
           // Four stakes of 10 leave 960. Face 0 on two dice wins 20 and returns its 10, which
           // makes 990: 10 less than at the start. Faces 4 and 5 also show twice, but without a
           // stake they pay nothing.
           Case{"one of four faces pays",
                {0, 1, 2, 3},
                {0, 0, 4, 5, 4, 5},
                "$20",
                "Net \u221210",
                game::kLossColor},
           Case{"the win covers the stakes", {0, 1, 2}, {0, 0, 4, 5, 4, 5}, "$20", "Net 0", game::kPaper},
           Case{"a pure win", {0}, {0, 0, 0, 3, 5, 1}, "$30", "Net +30", game::kGainColor},
           Case{"nothing pays", {0, 1}, {2, 3, 4, 5, 2, 3}, "$0", "Net \u221220", game::kLossColor},
       }) {
    SCOPED_TRACE(c.name);
    open(1000);
    for (int f : c.faces)
      stake(f, 10);
    EXPECT_FALSE(at("Canvas/TotalWin/Net").activeSelf()) << "nothing before the result";
    throwDice(c.dice);
    EXPECT_EQ(text("Canvas/TotalWin/Value"), c.total);
    ASSERT_TRUE(at("Canvas/TotalWin/Net").activeSelf());
    EXPECT_EQ(text("Canvas/TotalWin/Net"), c.net);
    engine::Color shown = at("Canvas/TotalWin/Net").getComponent<engine::Text>()->color();
    EXPECT_EQ(shown.g, c.color.g);
    EXPECT_EQ(shown.r, c.color.r);
    // A face pressed in GAMEOVER begins a new turn, and the last turn's net must not stay on show
    // beside it.
    press(face(5));  // the next turn starts
    EXPECT_FALSE(at("Canvas/TotalWin/Net").activeSelf());
  }
}

// While the total win counts up coin by coin the net waits, in quick play as in a plain throw:
// the two read together, never a net beside a total that has not counted yet.
TEST_F(PlaySceneTest, TheNetShowsOnlyOnceTheTotalWinHasCountedUp) {
  for (bool quick : {false, true}) {
    SCOPED_TRACE(quick ? "quick play" : "one die after another");
    // Set before the table opens, so the whole turn is played in one mode.
    game::QuickPlay::setOn(quick);
    open(1000);
    stake(0, 10);
    engine::Random::script({0, 0, 0, 3, 5, 1});
    press("Canvas/SpinButton");
    // Waits for the state and not for a fixed time, as the two modes need not reach the result at
    // the same moment. The bound makes a result that never comes fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 60 * 5 && state() != PlaySceneGameState::RESULT_CALCULATED; ++i)
      frames(1);
    ASSERT_EQ(state(), PlaySceneGameState::RESULT_CALCULATED);
    EXPECT_NE(text("Canvas/TotalWin/Value"), "$30") << "still counting";
    EXPECT_FALSE(at("Canvas/TotalWin/Net").activeSelf());
    finishTurn();
    EXPECT_EQ(text("Canvas/TotalWin/Value"), "$30");
    EXPECT_TRUE(at("Canvas/TotalWin/Net").activeSelf());
  }
  // The switch outlasts the opening of a table, so it is put back to off.
  game::QuickPlay::setOn(false);
}

// From 990 after the stake: one die pays nothing, two dice pay 20 and the 10 back for 1020, six
// dice pay 60 and the 10 back for 1060.
TEST_F(PlaySceneTest, AFacePaysOnTwoDiceOrMoreOnly) {
  struct Case {
    std::vector<int> dice;
    int32_t expected;
  };
  for (const Case& c :
       {Case{{0, 1, 2, 3, 4, 5}, 990}, Case{{0, 0, 2, 3, 4, 5}, 1020}, Case{{0, 0, 0, 0, 0, 0}, 1060}}) {
    open(1000);
    stake(0, 10);
    // Scripted dice queue up behind those already waiting, which is why six calls of one die make
    // a throw. Clearing first keeps an earlier case's leftovers out of this one.
    engine::Random::clearScript();
    for (int d : c.dice)
      engine::Random::script({d});
    press("Canvas/SpinButton");
    finishTurn();
    EXPECT_EQ(wallet(), c.expected) << "chidi on " << std::count(c.dice.begin(), c.dice.end(), 0) << " dice";
    EXPECT_EQ(stored(), c.expected);
  }
}

TEST_F(PlaySceneTest, OnlyAStakedFaceOnTwoDiceIsFramedLabelledAndPaid) {
  open(1000);
  stake(0, 10);
  engine::Random::script({0, 0, 1, 1, 2, 3});
  press("Canvas/SpinButton");
  waitSeconds(3.0);
  EXPECT_TRUE(at(face(0) + "/Frame").activeSelf());
  EXPECT_FALSE(at(face(1) + "/Frame").activeSelf()) << "burja shows twice but has no stake";
  EXPECT_TRUE(at("Board/Die0/Border").activeSelf());
  EXPECT_TRUE(at("Board/Die1/Border").activeSelf());
  EXPECT_FALSE(at("Board/Die2/Border").activeSelf());
  EXPECT_FALSE(at("Board/Die3/Border").activeSelf());
  EXPECT_FALSE(at(face(1) + "/Win/Value").activeSelf());
  // The label follows the coins as they land, and none has landed yet; it reaches $20 only by the
  // end of the turn.
  EXPECT_EQ(text("Canvas/TotalWin/Value"), "$0");
  finishTurn();
  EXPECT_EQ(text("Canvas/TotalWin/Value"), "$20");
  EXPECT_EQ(wallet(), 1020);
}

TEST_F(PlaySceneTest, SixDifferentFacesEndTheTurnAtOnceWithTheLostSound) {
  open(1000);
  stake(2, 50);
  engine::Audio::clearPlayed();
  engine::Random::script({0, 1, 2, 3, 4, 5});
  press("Canvas/SpinButton");
  // Just short of the sixth die, so that the loop below can step to the very frame in which it
  // shows.
  waitSeconds(2.9);
  EXPECT_EQ(state(), PlaySceneGameState::SPINNING);
  // The frame the sixth die shows: the result and the end of the turn in one notification.
  for (int i = 0; i < 12 && state() == PlaySceneGameState::SPINNING; ++i)
    frames(1);
  // With no winnings to fly, the state goes from SPINNING to GAMEOVER within one frame;
  // RESULT_CALCULATED is not seen between frames.
  EXPECT_EQ(state(), PlaySceneGameState::GAMEOVER);
  auto played = engine::Audio::played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "lost"; }), 1);
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "win"; }), 0);
  EXPECT_EQ(wallet(), 950);
  EXPECT_EQ(stored(), 950);
}

// Three stakes of 10 leave 30 of the 60, exactly the price of a replay: an equal wallet is enough.
// The replay leaves 0, which cannot cover the 30 again.
TEST_F(PlaySceneTest, ReplayWithAWalletEqualToTheStakes) {
  open(60);
  stake(0, 10);
  stake(1, 10);
  stake(2, 10);
  throwDice({3, 4, 5, 0, 1, 2});  // each face once: all lost
  EXPECT_EQ(wallet(), 30);
  engine::Random::script({3, 4, 5, 0, 1, 2});
  press("Canvas/SpinButton");
  EXPECT_EQ(wallet(), 0);
  EXPECT_EQ(stored(), 0) << "a replay is paid and saved before the dice move";
  finishTurn();
  // Now the wallet cannot cover the stakes: the reward window opens instead.
  press("Canvas/SpinButton");
  EXPECT_EQ(state(), PlaySceneGameState::GAMEOVER);
  EXPECT_TRUE(at("Canvas/WatchAndGetRewardWindow/Panel").activeSelf());
  EXPECT_EQ(engine::DevLog::lines().back().text.find("Loading the rewarded ad."), 0u);
}

// With 91 coins the lost stakes of 30 leave 61, and doubling them costs 60, so 1 remains. With 90
// they leave exactly 60, and that is not enough: the wallet must hold more than the doubled
// stakes.
TEST_F(PlaySceneTest, DoubleNeedsMoreThanTwiceTheStakes) {
  for (int32_t start : {91, 90}) {
    open(start);
    stake(0, 10);
    typeStake(1, "20");
    throwDice({2, 3, 4, 5, 2, 3});  // chidi and burja lost
    int32_t before = wallet();
    ASSERT_EQ(before, start - 30);
    if (before == 61) {
      EXPECT_TRUE(interactable("Canvas/Bet2XButton"));
      engine::Random::script({2, 3, 4, 5, 2, 3});
      press("Canvas/Bet2XButton");
      EXPECT_EQ(wallet(), 1);
      EXPECT_EQ(stored(), 1);
      // Doubling rewrites the stakes themselves, 10 to 20 and 20 to 40.
      EXPECT_EQ(PlayScene_StaticVar::betAmount()[0], 20);
      EXPECT_EQ(PlayScene_StaticVar::betAmount()[1], 40);
      finishTurn();
    } else {
      EXPECT_EQ(why("Canvas/Bet2XButton"), "not interactable");
    }
  }
}

TEST_F(PlaySceneTest, ResetRefundsBeforeATurnAndForgetsAfterOne) {
  open(1000);
  stake(0, 100);
  stake(1, 50);
  EXPECT_EQ(wallet(), 850);
  press("Canvas/ResetButton");
  EXPECT_EQ(state(), PlaySceneGameState::START);
  EXPECT_EQ(wallet(), 1000);
  EXPECT_EQ(stored(), 1000);
  EXPECT_EQ(why("Canvas/ResetButton"), "not interactable") << "nothing left to reset";
  // The same button after a finished turn: the 100 was lost to the throw, so the reset clears the
  // stakes and must not pay them back.
  stake(0, 100);
  throwDice({1, 2, 3, 4, 5, 1});
  EXPECT_EQ(wallet(), 900);
  press("Canvas/ResetButton");
  EXPECT_EQ(wallet(), 900);
  EXPECT_EQ(PlayScene_StaticVar::getTotalBetAmount(), 0);
  EXPECT_EQ(text(face(0) + "/Stake/Value"), "<sprite tint=\"1\" name=\"coin\"> 0");
}

TEST_F(PlaySceneTest, HomeRefundsStakesExceptAfterATurn) {
  open(1000);
  stake(3, 100);
  press("Canvas/HomeButton");
  EXPECT_EQ(wallet(), 1000);
  EXPECT_EQ(stored(), 1000) << "refunded and saved before the main menu loads";
  EXPECT_EQ(engine::Analytics::describe(engine::Analytics::events().back()),
            "PlayScene/buttonClicked=HomeButton");

  open(1000);
  stake(3, 100);
  // Face 3 is on no die, so its 100 is lost. Going home now must not refund it as it did above,
  // before a throw.
  throwDice({0, 1, 2, 4, 5, 0});
  int32_t after = wallet();
  press("Canvas/HomeButtonSub");
  EXPECT_EQ(wallet(), after) << "in GAMEOVER home moves no coins";
}

TEST_F(PlaySceneTest, FaceButtonsAfterATurnForgetTheStakes) {
  open(1000);
  stake(0, 50);
  press(face(0));
  EXPECT_EQ(wallet(), 1000) << "pressing a staked face returns its stake at once";
  press("Canvas/PlaceYourBet/Card/OkButton");  // empty: no stake
  EXPECT_EQ(PlayScene_StaticVar::betAmount()[0], 0);
  stake(0, 50);
  stake(1, 10);
  throwDice({2, 3, 4, 5, 2, 3});
  EXPECT_EQ(wallet(), 940);
  // One face pressed after the turn clears the stakes of all faces, here those on 0 and 1, whose
  // 60 coins are already gone.
  press(face(4));
  EXPECT_EQ(wallet(), 940) << "no refund after a finished turn";
  EXPECT_EQ(PlayScene_StaticVar::getTotalBetAmount(), 0);
}

TEST_F(PlaySceneTest, PresetsAndTypedAmountsWithAWalletOfSeven) {
  open(7);
  press(face(0));
  for (int v : {500, 100, 50, 10})
    EXPECT_EQ(why(preset(v)), "not interactable") << v;
  for (int v : {5, 2, 1, 0})
    EXPECT_EQ(why(preset(v)), "") << v;
  auto* field = at("Canvas/PlaceYourBet/Card/CustomAmount").getComponent<engine::InputField>();
  // 8 is one more than the wallet holds, and the last value does not fit in 32 bits, so it must be
  // refused and not wrapped into a small stake. A refusal keeps the dialog open and takes nothing.
  for (std::string bad : {"8", "-1", "seven", "2.5", "99999999999"}) {
    field->setText(bad);
    press("Canvas/PlaceYourBet/Card/OkButton");
    EXPECT_TRUE(at("Canvas/PlaceYourBet").activeSelf()) << bad;
    EXPECT_TRUE(at("Canvas/PlaceYourBet/Card/ErrorMessage").activeSelf()) << bad;
    EXPECT_EQ(text("Canvas/PlaceYourBet/Card/ErrorMessage"), "Please enter value between 0 and 7") << bad;
    EXPECT_EQ(wallet(), 7);
  }
  // The upper bound is inclusive: the whole wallet may be staked. Spin then works with 0 coins
  // left, because the stake has already been taken.
  field->setText("7");
  press("Canvas/PlaceYourBet/Card/OkButton");
  EXPECT_FALSE(at("Canvas/PlaceYourBet").activeSelf());
  EXPECT_EQ(wallet(), 0);
  EXPECT_EQ(PlayScene_StaticVar::betAmount()[0], 7);
  EXPECT_EQ(state(), PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED);
  EXPECT_TRUE(interactable("Canvas/SpinButton"));
}

// Each coin is worth a fifth of the winnings, rounded down, and the last takes the remainder: 32
// gives four of 6 and one of 8. Winnings below five give that many coins of 1.
TEST(PlaySceneCoins, WinningsAreSplitIntoAtMostFiveCoins) {
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {{3, {1, 1, 1}},
                                                                       {5, {1, 1, 1, 1, 1}},
                                                                       {7, {1, 1, 1, 1, 3}},
                                                                       {30, {6, 6, 6, 6, 6}},
                                                                       {32, {6, 6, 6, 6, 8}}};
  for (auto& [w, coins] : cases)
    EXPECT_EQ(game::PlayScene_CoinPile::split(w), coins) << w;
}

TEST_F(PlaySceneTest, TheTotalWinCountsUpCoinByCoin) {
  open(1000);
  stake(0, 1);
  engine::Random::script({0, 0, 0, 3, 4, 5});  // winnings of 3: three coins of 1
  press("Canvas/SpinButton");
  waitSeconds(3.0);
  std::vector<std::string> seen;
  // Looks at the label after each frame and keeps only its changes, so a skipped or repeated
  // amount would show in the list.
  for (int i = 0; i < 120 && state() != PlaySceneGameState::GAMEOVER; ++i) {
    frames(1);
    std::string t = text("Canvas/TotalWin/Value");
    if (seen.empty() || seen.back() != t) seen.push_back(t);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"$0", "$1", "$2", "$3"}));
}

TEST_F(PlaySceneTest, PopupsShowTheChangeSinceTheLastOne) {
  open(1000);
  stake(0, 100);
  frames(1);
  EXPECT_EQ(text("Canvas/Balance/Value"), "900") << "the new amount shows at once";
  EXPECT_EQ(text("Canvas/Balance/Lost"), "\u2212100") << "with a true minus, as every loss";
  waitSeconds(1.1);
  EXPECT_EQ(at("Canvas/Balance/Lost").transform().localScale().x, 0) << "back at rest";
  throwDice({0, 0, 1, 2, 3, 4});  // +200 winnings, 100 back
  // The "+" rose and the amount was rewritten when it finished.
  EXPECT_EQ(text("Canvas/Balance/Value"), "1200");
  EXPECT_EQ(text("Canvas/Balance/Gained"), "") << "cleared after its rise";
}

TEST_F(PlaySceneTest, ThePlusButtonRestsFromSpinToGameOverAndAnEmptyWalletOpensTheWindow) {
  // The stake takes the whole wallet. Two dice then pay 20 and the 10 back, which gives the 30
  // checked below.
  open(10);
  stake(0, 10);
  EXPECT_EQ(why("Canvas/Balance/PlusButton"), "");
  engine::Random::script({0, 0, 1, 2, 3, 4});
  press("Canvas/SpinButton");
  EXPECT_EQ(why("Canvas/Balance/PlusButton"), "not interactable");
  waitSeconds(3.2);  // the coins are flying
  EXPECT_EQ(state(), PlaySceneGameState::RESULT_CALCULATED);
  EXPECT_EQ(why("Canvas/Balance/PlusButton"), "not interactable");
  finishTurn();
  EXPECT_EQ(why("Canvas/Balance/PlusButton"), "");
  ASSERT_EQ(wallet(), 30);
  typeStake(0, "30");
  ASSERT_EQ(wallet(), 0);
  press(face(2));
  EXPECT_TRUE(at("Canvas/WatchAndGetRewardWindow/Panel").activeSelf());
  EXPECT_FALSE(at("Canvas/PlaceYourBet").activeSelf());
  EXPECT_EQ(state(), PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED) << "nothing else changes";
  EXPECT_EQ(engine::Analytics::describe(engine::Analytics::events().back()),
            "WatchVideoAndGetReward/showAd=PlayScene");
}

// The adapter's payment itself is in EveryTableTest.
TEST_F(PlaySceneTest, RewardCoinsAreCountedInTheNextPopup) {
  open(1000);
  stake(0, 100);
  throwDice({1, 2, 3, 4, 5, 1});
  ASSERT_EQ(wallet(), 900);
  press("Canvas/Balance/PlusButton");
  frames(1);
  press("Canvas/WatchAndGetRewardWindow/Panel/Card/CollectRewardButton");
  frames(1);
  // The video ends only when the test says so; the wait after it gives the reward of 1000 time to
  // reach the wallet.
  ads.videos.back()->finish();
  waitSeconds(2.5);
  ASSERT_EQ(wallet(), 1900);
  press(face(1));  // a new stake's popup counts the reward too
  EXPECT_EQ(text("Canvas/Balance/Gained"), "+1000");
}

// The coins, the sound and the confetti are subscribed before the calculator (EveryTableTest), so
// each hears RESULT_CALCULATED once a turn: one pile flight and one win sound.
TEST_F(PlaySceneTest, TheWinSoundIsHeardOnceATurn) {
  open(1000);
  stake(0, 10);
  engine::Audio::clearPlayed();
  throwDice({0, 0, 1, 2, 3, 4});
  auto played = engine::Audio::played();
  EXPECT_EQ(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "win"; }), 1);
}

TEST_F(PlaySceneTest, StakesWaitingForTheThrowAreKeptThroughASaveInBetween) {
  open(1000);
  stake(0, 50);
  // A reward coin lands while the stake waits for the throw: the wallet is saved.
  game::WVAGR_GameStateManager::Instance().SetGameState(game::RewardVideoGameState::ADD_BALANCE);
  // 1000 − 50 + 100 = 1050 in the wallet, while the store adds the waiting 50 and holds 1100. Once
  // the throw loses that stake, both are 1050.
  EXPECT_EQ(wallet(), 1050);
  EXPECT_EQ(stored(), 1100) << "the unplayed stake is saved as still in the wallet";
  throwDice({1, 2, 3, 4, 5, 1});  // face 0 loses
  EXPECT_EQ(wallet(), 1050);
  EXPECT_EQ(stored(), 1050);
}

TEST_F(PlaySceneTest, StakesPlacedInTheFrameOfAHomePressGoBackToTheWallet) {
  open(1000);
  press("Canvas/HomeButton");
  stake(2, 10);  // the table leaves at the end of this frame
  EXPECT_EQ(wallet(), 990);
  // The stake came after the Home button's own refund, so leaving the table has to return stakes
  // once more, or these 10 would be lost.
  frames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenuscene");
  EXPECT_EQ(wallet(), 1000);
  EXPECT_EQ(stored(), 1000);
}

TEST_F(PlaySceneTest, StakesAndPayoutsNeverOverflow) {
  open(INT32_MAX);
  typeStake(0, std::to_string(INT32_MAX));
  EXPECT_EQ(wallet(), 0);
  // Six dice win six times the stake and the stake itself comes back, far beyond 32 bits. Each sum
  // must stop at INT32_MAX and not wrap to a negative number.
  engine::Random::script({0, 0, 0, 0, 0, 0});  // seven times the largest stake
  press("Canvas/SpinButton");
  waitSeconds(3.0);
  EXPECT_EQ(wallet(), INT32_MAX) << "the wallet holds at the 32-bit maximum";
  EXPECT_EQ(PlayScene_StaticVar::netWin(), INT32_MAX);
  EXPECT_EQ(PlayScene_StaticVar::totalWinInEach()[0], INT32_MAX);
  finishTurn();
}

// A win at the top of the wallet: the history records what the wallet really gained, and the
// win label says the wallet is full; a win that fits reads as always.
TEST_F(PlaySceneTest, AWinTheWalletHasNoRoomForIsRecordedAsWhatItGainedAndSaysSo) {
  struct Case {
    int32_t wallet;
    int64_t gained;  // a stake of 10 on a face on two dice: 20 won, the 10 back
    const char* label;
  };
  // From INT32_MAX − 15 the stake leaves INT32_MAX − 25, and the 30 due would pass the top by 5.
  // The wallet stops there, 15 above its start, and 15 is what the history must hold, not 20.
  for (const Case& c :
       {Case{INT32_MAX, 0, "Wallet full"}, Case{INT32_MAX - 15, 15, "Wallet full"}, Case{1000, 20, "$20"}}) {
    SCOPED_TRACE(c.wallet);
    open(c.wallet);
    stake(0, 10);
    engine::Random::script({0, 0, 1, 2, 3, 4});
    press("Canvas/SpinButton");
    waitSeconds(3.0);
    finishTurn();
    // Added in 64 bits, since INT32_MAX + 20 would overflow before std::min could cap it.
    EXPECT_EQ(wallet(), std::min<int64_t>(INT32_MAX, int64_t(c.wallet) + 20));
    auto turns = game::TurnHistory::read("playscene");
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns.back().coins, c.gained);
    EXPECT_EQ(text("Canvas/TotalWin/Value"), c.label);
  }
}

}  // namespace
