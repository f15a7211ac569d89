/*
 * Drives the slot machine scene through its buttons, with the drawn symbols scripted, and checks
 * what a player sees and what is saved: texts, lit cells, sounds, the wallet and the store. A test
 * opens the scene, chooses a stake and a face, queues the grid and presses Spin; the columns draw
 * from that queue as they stop, so it must be filled before the first one does. Time is counted in
 * frames, sixty to a second. The stake, the face, the factor and the win are read from static
 * accessors, while the counts for each line live on a component in the scene. The second half adds
 * the runs of auto-spin, whose grids are queued ahead for several spins.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/AdManager.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/slotmachine/SlotMachineFixture.hpp"
#include "game/slotmachine/Slot_AutoSpin.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/slotmachine/Slot_RollingStrip.hpp"
#include "game/wallet/TurnHistory.hpp"

using game::Slot_GameState;
using game::Slot_Manager;
using game::Slot_ResultManager;
using testing_support::SlotMachineTest;

namespace {

// Counts how often the clip was started since the log was last cleared, so a test clears the log
// just before the spin it measures.
int countPlayed(const std::string& clip) {
  auto& p = engine::Audio::played();
  return int(std::count_if(p.begin(), p.end(), [&](auto& s) { return s.clip == clip; }));
}

// The first frame at or after t seconds of game time.
int64_t frameAt(double t) {
  // The small subtraction absorbs rounding: 1.2 * 60 may come out a hair above 72, and a plain
  // ceil would then answer 73. A time truly between two frames still rounds up.
  return int64_t(std::ceil(t * 60 - 1e-6));
}

TEST_F(SlotMachineTest, AFirstVisitStakesOneCoinOnTheFirstFace) {
  open(1000);
  EXPECT_EQ(state(), Slot_GameState::START);
  EXPECT_EQ(Slot_Manager::betSize(), 1);
  EXPECT_EQ(Slot_Manager::betOnDice(), 0);
  EXPECT_EQ(text("Canvas/BetSizeButton/Value"), "$1");
  EXPECT_EQ(text("Canvas/BetText/Value"), "$1");
  EXPECT_EQ(text("Canvas/CreditText/Value"), "$1000");
  EXPECT_EQ(text("Canvas/TotalWinText/Value"), "$0");
  EXPECT_EQ(at("Canvas/BetOnButton/Face").getComponent<engine::Image>()->sprite(), "chidi");
  // The board shows symbols before the first spin; the strips wait hidden.
  for (int c = 0; c < 5; ++c) {
    EXPECT_TRUE(at("Board/Column" + std::to_string(c) + "/Cells/Row1").activeInHierarchy());
    EXPECT_FALSE(at("Board/Strip" + std::to_string(c)).activeSelf());
  }
  // For a button that cannot be pressed, why() names the reason, such as "not interactable" during
  // a spin, so a failure prints the cause along with the button.
  for (const char* b : {"Canvas/SpinButton", "Canvas/HomeButton", "Canvas/InformationButton",
                        "Canvas/BetSizeButton", "Canvas/BetOnButton"})
    EXPECT_EQ(why(b), "") << b;
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

// The boundary of the credit check, from both sides: 10 coins cover a stake of 10 and leave 0,
// while 9 coins start no spin and take nothing.
TEST_F(SlotMachineTest, AWalletEqualToTheStakeSpinsAndOneCoinLessOffersTheReward) {
  withAdManager();
  open(10);
  choose(10, 2);
  spin(only(2, {}));
  EXPECT_EQ(wallet(), 0);
  EXPECT_EQ(stored(), 0);
  EXPECT_EQ(text("Canvas/CreditText/Value"), "$0");
  // Read after the first spin, so that whatever that turn asked for is not counted against the
  // refused press.
  int loads = ads.loadRequests;
  game::StaticVar_Global::setCurrentBalance(9);
  press("Canvas/SpinButton");
  // A refused press leaves the state where the last turn put it, which is why GAMEOVER is expected
  // here and not START.
  EXPECT_EQ(state(), Slot_GameState::GAMEOVER);
  EXPECT_EQ(wallet(), 9) << "nothing taken";
  EXPECT_EQ(ads.loadRequests, loads + 1) << "the reward video only, no interstitial";
  EXPECT_TRUE(at("Canvas/WatchAndGetRewardWindow/Panel").activeSelf());
  EXPECT_EQ(engine::Analytics::describe(engine::Analytics::events().back()),
            "WatchVideoAndGetReward/showAd=Slot");
  EXPECT_FALSE(at("Board/Strip0").activeSelf());
}

TEST_F(SlotMachineTest, TheColumnsStopOneAfterAnotherEachWithTheStopSound) {
  open(1000);
  // A grid without the face in any cell, so the turn loses and no win display follows the stops.
  script(only(0, {}));
  engine::Audio::clearPlayed();
  // Taken before the press, since the stop times below are measured from it. The fifth stop is
  // expected at 1.0 + 0.5 * 4 = 3 seconds, frame 180.
  int64_t pressed = engine::Time::frameCount();
  press("Canvas/SpinButton");
  EXPECT_EQ(state(), Slot_GameState::SPINNING);
  EXPECT_EQ(text("Canvas/GameOverText/Value"), "Good Luck!");
  for (const char* b :
       {"Canvas/HomeButton", "Canvas/InformationButton", "Canvas/BetSizeButton", "Canvas/BetOnButton"})
    EXPECT_EQ(why(b), "not interactable") << b;
  EXPECT_EQ(why("Canvas/SpinButton"), "") << "a second tap would stop the reels at once";
  frames(1);
  EXPECT_EQ(find("Board/Column0"), nullptr) << "the last spin's columns are gone";
  // With the frame above this makes 59, one short of the first stop at frame 60: the last moment
  // at which all five strips must still be turning.
  frames(58);
  for (int c = 0; c < 5; ++c)
    EXPECT_TRUE(at("Board/Strip" + std::to_string(c)).activeSelf());
  toGameOver();
  std::vector<int64_t> stops;
  for (auto& p : engine::Audio::played())
    if (p.clip == "reel_stop") stops.push_back(p.frame - pressed);
  // An ASSERT, because the loop below indexes five entries and a shorter list would be read past
  // its end.
  ASSERT_EQ(stops.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(stops[i], frameAt(1.0 + 0.5 * double(i))) << "column " << i;
    EXPECT_FALSE(at("Board/Strip" + std::to_string(i)).activeSelf());
  }
  EXPECT_EQ(text("Canvas/GameOverText/Value"), "Game Over - Press Spin to Play!");
}

// The first stop stays at one second and only the gaps shrink, from 0.5 to 0.2: frames 60, 72, 84,
// 96 and 108.
TEST_F(SlotMachineTest, WithQuickPlayTheColumnsStopAFifthOfASecondApart) {
  game::QuickPlay::setOn(true);
  open(1000);
  script(only(0, {}));
  engine::Audio::clearPlayed();
  int64_t pressed = engine::Time::frameCount();
  press("Canvas/SpinButton");
  toGameOver();
  std::vector<int64_t> stops;
  for (auto& p : engine::Audio::played())
    if (p.clip == "reel_stop") stops.push_back(p.frame - pressed);
  ASSERT_EQ(stops.size(), 5u);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(stops[i], frameAt(1.0 + 0.2 * double(i))) << "column " << i;
}

TEST_F(SlotMachineTest, ATurnWithoutALineGivesEverythingBackAtOnceAndAddsNothing) {
  open(1000);
  choose(25, 4);
  engine::Audio::clearPlayed();
  int gameOvers = 0;
  struct Counter {
    int* n;
    void on() {
      if (game::SlotScene_GameStateManager::Instance().gameState() == Slot_GameState::GAMEOVER) ++*n;
    }
  } counter{&gameOvers};
  auto& hub = game::SlotScene_GameStateManager::Instance();
  // The hub is given the address of a local, so the same pair must be unsubscribed before this
  // test returns. Subscribing after the choices and before the spin makes the count cover this one
  // turn.
  hub.subscribe({&counter, &Counter::on});
  spin(only(4, {{0, 2}, {2, 2}, {1, 0}}));  // every line counts the face exactly once
  // Two frames more before unsubscribing, so that a second announcement of the same end would be
  // counted too.
  frames(2);
  hub.unsubscribe({&counter, &Counter::on});
  EXPECT_EQ(gameOvers, 1) << "the fifth reveal ends the spin once";
  EXPECT_EQ(Slot_ResultManager::multiplyingFactor(), 0);
  EXPECT_EQ(wallet(), 975);
  EXPECT_EQ(stored(), 975);
  EXPECT_EQ(text("Canvas/CreditText/Value"), "$975");
  EXPECT_EQ(why("Canvas/SpinButton"), "") << "back at once";
  // Longer than the second a count-up takes, so a credit that was still moving would have changed
  // by now.
  waitSeconds(1.5);
  EXPECT_EQ(text("Canvas/CreditText/Value"), "$975") << "no count-up";
  EXPECT_EQ(text("Canvas/TotalWinText/Value"), "$0");
  for (int l = 0; l < 5; ++l)
    EXPECT_FALSE(at("Board/PayLines/Line" + std::to_string(l)).activeSelf());
  EXPECT_EQ(find("SmallWin"), nullptr);
  for (const char* clip : {"win_small", "win_medium", "win_large"})
    EXPECT_EQ(countPlayed(clip), 0) << clip;
}

// Once the reels stop the player sees what counts: the cells of the face bet on lit, the others
// dimmed; each paying line is told with its count and value while it shows; a spin that pays
// nothing has the losing beat with the stake lost.
TEST_F(SlotMachineTest, TheStoppedGridShowsWhatCountsAndEachLineSaysWhatItPays) {
  open(1000);
  choose(10, 3);                                    // itta, the diamond
  // Line index 1 counts three and pays 5 times the stake; line index 3 runs through (1,1) and
  // (0,4), counts two and pays 2 times. The other lines count one or none and pay nothing.
  spin(only(3, {{1, 0}, {1, 1}, {1, 2}, {0, 4}}));  // the middle line three, the first bent line two
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(c));
      auto* cell = at("Board/Column" + std::to_string(c) + "/Cells/Row" + std::to_string(r))
                       .getComponent<engine::SpriteRenderer>();
      // What a cell should look like is decided from the sprite it shows and not from the scripted
      // grid, so the dimming is checked against the symbol the player sees.
      bool bet = cell->sprite() == "itta";
      EXPECT_EQ(cell->color().r, bet ? 1.0f : Slot_ResultManager::kDimmedCell.r);
    }
  ASSERT_TRUE(at("Canvas/LineText").activeSelf());
  EXPECT_EQ(text("Canvas/LineText"), "Line 2: 3 \u00d7 diamond, $50") << "the first paying line, in order";
  EXPECT_FALSE(at("Canvas/LosingBeat/NoWin").activeSelf());
  waitSeconds(3.1);  // the win counted up, the lines still showing
  ASSERT_TRUE(at("Canvas/LineText").activeSelf());
  script(only(3, {{0, 0}}));
  press("Canvas/SpinButton");
  EXPECT_FALSE(at("Canvas/LineText").activeSelf()) << "a new spin ends the display";
  toGameOver();
  EXPECT_TRUE(at("Canvas/LosingBeat/NoWin").activeSelf());
  // The sign is the typographic minus, U+2212; a plain hyphen would not match.
  EXPECT_EQ(text("Canvas/LosingBeat/NoWin/Lost"), "\u221210");
  EXPECT_FALSE(at("Canvas/LineText").activeSelf());
}

// A stopped column stays in its reel window when a resize makes the cabinet taller or shorter,
// and the turning reels and stopped symbols show only through the window where it now is.
TEST_F(SlotMachineTest, StoppedColumnsStayInTheirWindowsThroughAResize) {
  open(1000, 1080, 1920);
  // The columns have to be at rest before the sizes change, because they are no longer moved by a
  // spin and must follow their windows by themselves. The losing grid also leaves the Spin button
  // ready for the press below.
  spin(only(0, {}));
  // Taller, then landscape, then a smaller portrait screen, one after another on the same stopped
  // columns, so an offset left over from one size would show in the next.
  for (auto [w, h] : {std::pair{1080, 2340}, {1920, 1080}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::setSize(w, h);
    frames(2);
    for (int c = 0; c < 5; ++c) {
      std::string n = std::to_string(c);
      float window = at("Board/Window" + n).transform().position().y;
      EXPECT_NEAR(at("Board/Column" + n).transform().position().y, window, 1e-3) << "column " << c;
      engine::Vec2 lo, hi;
      ASSERT_TRUE(
          at("Board/Column" + n + "/Cells/Row1").getComponent<engine::SpriteRenderer>()->clip(lo, hi));
      // The middle of the clip rectangle is compared with the window, which catches a mask that
      // stayed behind while the symbols moved.
      EXPECT_NEAR((lo.y + hi.y) / 2, window, 1e-3) << "column " << c;
    }
  }
  // No grid is queued for this spin: symbols are drawn as columns stop, and the checks end one
  // frame after the press.
  press("Canvas/SpinButton");
  frames(1);
  for (int c = 0; c < 5; ++c) {
    std::string n = std::to_string(c);
    engine::Vec2 lo, hi;
    ASSERT_TRUE(at("Board/Strip" + n + "/Picture1").getComponent<engine::SpriteRenderer>()->clip(lo, hi));
    EXPECT_NEAR((lo.y + hi.y) / 2, at("Board/Window" + n).transform().position().y, 1e-3) << "reel " << c;
  }
}

// The stake and face windows open with the current choice framed.
TEST_F(SlotMachineTest, TheChoiceWindowsMarkTheCurrentChoice) {
  open(1000);
  choose(25, 4);
  press("Canvas/BetSizeButton");
  // All seven stakes are looked at, so a frame left on an earlier choice fails just as a missing
  // one does.
  for (int size : {1, 5, 10, 25, 50, 100, 500})
    EXPECT_EQ(at("Canvas/BetSizeWindow/Card/Bet" + std::to_string(size) + "/Chosen").activeSelf(), size == 25)
        << size;
  press("Canvas/BetSizeWindow/Card/CloseButton");
  press("Canvas/BetOnButton");
  for (int f = 0; f < 6; ++f)
    EXPECT_EQ(at("Canvas/BetOnWindow/Card/Face" + std::to_string(f) + "/Chosen").activeSelf(), f == 4) << f;
}

TEST_F(SlotMachineTest, AWinIsSavedAtTheEndCountedUpWithinASecondAndTheSpinButtonWaits) {
  open(1000);
  choose(10, 1);
  spin(only(1, {{0, 0}, {0, 4}}));  // lines 0 and 3 count two each: factor 4
  // spin() returns on the frame that first shows GAMEOVER, so this is the zero from which the
  // count-up and the button's wait are measured.
  int64_t over = engine::Time::frameCount();
  // Advances to a frame counted from the end of the turn, however many have passed since. The
  // targets must therefore be used in rising order; one already passed would give a negative
  // count.
  auto untilFrame = [&](int64_t n) { frames(int(over + n - engine::Time::frameCount())); };
  EXPECT_EQ(Slot_ResultManager::totalWinAmount(), 40);
  // 1000 - 10 + 40: the wallet has the whole win at once, while the displayed credit still climbs
  // from 990.
  EXPECT_EQ(wallet(), 1030);
  EXPECT_EQ(stored(), 1030) << "saved as the turn ends";
  EXPECT_EQ(why("Canvas/HomeButton"), "");
  EXPECT_EQ(why("Canvas/SpinButton"), "not interactable");
  untilFrame(30);
  // substr(1) drops the leading dollar sign so that the rest parses as a number. Strictly between
  // 990 and 1030 shows that the credit is moving and has neither jumped nor stalled.
  int64_t halfway = std::stoll(text("Canvas/CreditText/Value").substr(1));
  EXPECT_GT(halfway, 990);
  EXPECT_LT(halfway, 1030);
  untilFrame(61);
  EXPECT_EQ(text("Canvas/CreditText/Value"), "$1030") << "the credit reaches the wallet within a second";
  EXPECT_EQ(text("Canvas/TotalWinText/Value"), "$40");
  // Frames 71 and 72 bracket the wait: 1.2 * 60 = 72, so the button is still held one frame before
  // and free on the frame itself.
  untilFrame(71);
  EXPECT_EQ(why("Canvas/SpinButton"), "not interactable");
  untilFrame(72);
  EXPECT_EQ(why("Canvas/SpinButton"), "") << "1.2 s after the turn ended";
}

// The line counts and the factor, the win and the celebration for each pattern of the face.
TEST_F(SlotMachineTest, ThePayLinesCountTheFaceWhereverItShows) {
  // One pattern with its results: counts by line index from 0 to 4, the summed factor, and the
  // name of the effect and the clip it brings.
  struct Case {
    const char* what;
    std::initializer_list<std::pair<int, int>> cells;
    std::array<int, 5> counts;
    int factor;
    const char* effect;
    const char* clip;
  };
  const Case cases[] = {
      {"the corners of row 0", {{0, 0}, {0, 4}}, {2, 0, 0, 2, 0}, 4, "MediumWin", "win_medium"},
      {"the two shared cells", {{1, 1}, {1, 3}}, {0, 2, 0, 2, 2}, 6, "MediumWin", "win_medium"},
      {"row 0 full", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {5, 0, 0, 2, 1}, 16, "LargeWin", "win_large"},
      {"down the V", {{0, 0}, {1, 1}, {2, 2}}, {1, 1, 1, 3, 1}, 3, "SmallWin", "win_small"},
      {"three on row 0 with both corners",
       {{0, 0}, {0, 1}, {0, 4}},
       {3, 0, 0, 2, 0},
       7,
       "LargeWin",
       "win_large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pattern is a game of its own, so the wallet sum can start from 1000 less the stake of
    // 5, whatever the pattern before it won.
    freshGame();
    open(1000);
    choose(5, 3);
    engine::Audio::clearPlayed();
    spin(only(3, c.cells));
    auto* results = at("Slot_Manager").getComponent<Slot_ResultManager>();
    // Despite its name the array holds how many cells of each line show the face, not amounts of
    // money.
    EXPECT_EQ(results->totalWinsOnCurrentBet, c.counts);
    EXPECT_EQ(Slot_ResultManager::multiplyingFactor(), c.factor);
    EXPECT_EQ(Slot_ResultManager::totalWinAmount(), 5 * c.factor);
    EXPECT_EQ(wallet(), 995 + 5 * c.factor);
    EXPECT_NE(find(c.effect), nullptr);
    // Exactly one: the log was cleared before the spin, so a sound started twice for one win would
    // fail here.
    EXPECT_EQ(countPlayed(c.clip), 1);
  }
}

TEST_F(SlotMachineTest, AllFifteenCellsPayFiftyTwoTimesAndShowEveryLineInTurn) {
  open(1000);
  choose(100, 0);
  spin(only(0, {{0, 0},
                {0, 1},
                {0, 2},
                {0, 3},
                {0, 4},
                {1, 0},
                {1, 1},
                {1, 2},
                {1, 3},
                {1, 4},
                {2, 0},
                {2, 1},
                {2, 2},
                {2, 3},
                {2, 4}}));
  EXPECT_EQ(Slot_ResultManager::multiplyingFactor(), 52);
  // The stake of 100 leaves 900, and 52 * 100 is added to it.
  EXPECT_EQ(wallet(), 900 + 5200);
  // Gives the index of the visible line when exactly one is visible. Otherwise the answer is
  // negative and tells how many were: none gives -1, two give -3, so neither can be mistaken for a
  // line.
  auto shown = [&] {
    int line = -1, count = 0;
    for (int l = 0; l < 5; ++l)
      if (at("Board/PayLines/Line" + std::to_string(l)).activeSelf()) {
        line = l;
        ++count;
      }
    return count == 1 ? line : -count - 1;
  };
  std::vector<int> seen;
  for (int s = 0; s < 11; ++s) {
    frames(1);
    seen.push_back(shown());
    frames(59);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0})) << "one line at a time, a second each";
  // Eleven seconds have gone by, so this reaches 51, just beyond the 50 the display lasts.
  waitSeconds(40);
  EXPECT_EQ(shown(), -1) << "ten passes of five lines: 50 s";
}

TEST_F(SlotMachineTest, EachColumnShowsTheRowsItRecordedAndItsTopSymbolNeverCounts) {
  open(1000);
  choose(1, 5);
  Grid g{};
  // (r * 5 + c) % 5 is c, so column 2, for example, shows face 2 in all three rows, and each
  // column differs from its neighbours.
  for (size_t r = 0; r < 3; ++r)
    for (size_t c = 0; c < 5; ++c)
      g[r][c] = int(r * 5 + c) % 5;  // never face 5
  spin(g, 5);                        // the unscored symbol is the face bet on
  auto* results = at("Slot_Manager").getComponent<Slot_ResultManager>();
  // The recorded array is indexed by row and then column like the scripted grid, so the two
  // compare directly; the symbol above row 0 has no place in it.
  EXPECT_EQ(results->finalResultArray, g);
  EXPECT_EQ(Slot_ResultManager::multiplyingFactor(), 0);
  for (size_t c = 0; c < 5; ++c) {
    std::string column = "Board/Column" + std::to_string(c) + "/Cells/";
    EXPECT_EQ(at(column + "Above").getComponent<engine::SpriteRenderer>()->sprite(), "paan");
    for (size_t r = 0; r < 3; ++r)
      EXPECT_EQ(at(column + "Row" + std::to_string(r)).getComponent<engine::SpriteRenderer>()->sprite(),
                game::kFaceNames[size_t(g[r][c])]);
  }
}

TEST_F(SlotMachineTest, ASpinDuringTheLineDisplayEndsItAtOnceAndTheNextStartsFresh) {
  open(1000);
  spin(only(0, {{0, 0}, {0, 4}, {2, 1}, {2, 3}}));  // lines 0, 2 and 3 pay
  waitSeconds(1.3);
  EXPECT_TRUE(at("Board/PayLines/Line2").activeSelf()) << "the second paying line, in its second";
  ASSERT_EQ(why("Canvas/SpinButton"), "");
  script(only(0, {{1, 1}, {1, 3}}));  // lines 1, 3 and 4
  press("Canvas/SpinButton");
  for (int l = 0; l < 5; ++l)
    EXPECT_FALSE(at("Board/PayLines/Line" + std::to_string(l)).activeSelf()) << "hidden at the press";
  EXPECT_EQ(text("Canvas/TotalWinText/Value"), "$0");
  // The lines are hidden within the press itself, but the effect object is looked for only after a
  // frame has passed.
  frames(1);
  EXPECT_EQ(find("MediumWin"), nullptr) << "the last win's effect is gone";
  toGameOver();
  frames(1);
  EXPECT_TRUE(at("Board/PayLines/Line1").activeSelf()) << "the new display begins with its first line";
  EXPECT_FALSE(at("Board/PayLines/Line0").activeSelf());
}

TEST_F(SlotMachineTest, AStripStartsEverySpinAtTwentyTwoAndGathersSpeedToForty) {
  open(1000);
  // The pointer is kept through both rounds: a strip is hidden and shown again from spin to spin,
  // unlike the stopped columns, which are replaced.
  auto* strip = at("Board/Strip0").getComponent<game::Slot_RollingStrip>();
  // The second round shows that the speed is set back to 22 at the press and does not carry on
  // from the 40 the first one reached.
  for (int round = 0; round < 2; ++round) {
    script(only(0, {}));
    press("Canvas/SpinButton");
    EXPECT_FLOAT_EQ(strip->movementSpeed, 22) << "round " << round;
    frames(1);
    EXPECT_NEAR(strip->movementSpeed, 22.5f, 1e-4f) << "five pictures, 0.1 each";
    // The gain is 0.5 a frame, so the 18 from 22 to 40 take 36 frames. After these 34 the count is
    // 35 and the speed about 39.5.
    frames(34);
    EXPECT_LT(strip->movementSpeed, 40);
    frames(1);
    EXPECT_NEAR(strip->movementSpeed, 40, 1e-3f) << "36 frames";
    frames(1);
    // Exact, where the check before allows for the rounding of many small additions: once the
    // limit is reached the speed is the limit itself.
    EXPECT_EQ(strip->movementSpeed, 40) << "and no further";
    toGameOver();
    waitSeconds(1.3);
  }
}

TEST_F(SlotMachineTest, StoredChoicesTheMachineDoesNotOfferReadAsTheFirst) {
  struct Case {
    int betValue, betOnValue, betSize, face;
  };
  // The two settings are judged separately: in the fourth case the stake is not offered and reads
  // as 1, while face 5 is valid and stays. The last two cases are valid throughout and must come
  // back unchanged.
  for (const Case& c : {Case{0, -1, 1, 0}, Case{-50, 6, 1, 0}, Case{7, 99, 1, 0}, Case{2147483647, 5, 1, 5},
                        Case{500, 3, 500, 3}, Case{25, 0, 25, 0}}) {
    SCOPED_TRACE(std::to_string(c.betValue) + " on " + std::to_string(c.betOnValue));
    freshGame();
    // Written after the fresh game and before the scene opens, so that the machine finds them
    // stored as it starts.
    engine::SettingsStore::instance().setInt("lastBetValue", c.betValue);
    engine::SettingsStore::instance().setInt("lastBetOnValue", c.betOnValue);
    open(1000);
    EXPECT_EQ(Slot_Manager::betSize(), c.betSize);
    EXPECT_EQ(Slot_Manager::betOnDice(), c.face);
    EXPECT_EQ(text("Canvas/BetText/Value"), "$" + std::to_string(c.betSize));
    EXPECT_EQ(at("Canvas/BetOnButton/Face").getComponent<engine::Image>()->sprite(),
              game::kFaceNames[size_t(c.face)]);
    // This grid is filled with face 1, which none of the cases bets on, so each spin loses and the
    // wallet shows the stake alone. A stake of -50 taken as it stands would have left 1050.
    spin(only(0, {}));
    EXPECT_EQ(wallet(), 1000 - c.betSize) << "a spin never adds coins by its stake";
  }
}

TEST_F(SlotMachineTest, AChoiceIsStoredAtOnceAndClosesItsWindow) {
  open(1000);
  press("Canvas/BetSizeButton");
  EXPECT_TRUE(at("Canvas/BetSizeWindow").activeSelf());
  press("Canvas/BetSizeWindow/Card/Bet50");
  EXPECT_FALSE(at("Canvas/BetSizeWindow").activeSelf());
  // The fallback of -1 is neither a stake nor a face on offer, so a setting that was never written
  // cannot pass for the choice.
  EXPECT_EQ(engine::SettingsStore::instance().getInt("lastBetValue", -1), 50);
  EXPECT_EQ(text("Canvas/BetSizeButton/Value"), "$50");
  EXPECT_EQ(text("Canvas/BetText/Value"), "$50");
  press("Canvas/BetOnButton");
  press("Canvas/BetOnWindow/Card/Face4");
  EXPECT_FALSE(at("Canvas/BetOnWindow").activeSelf());
  EXPECT_EQ(engine::SettingsStore::instance().getInt("lastBetOnValue", -1), 4);
  EXPECT_EQ(at("Canvas/BetOnButton/Face").getComponent<engine::Image>()->sprite(), "jhanda");
  // Closing without a choice keeps the one there was.
  press("Canvas/BetSizeButton");
  press("Canvas/BetSizeWindow/Card/CloseButton");
  press("Canvas/BetOnButton");
  // A press beside the card closes the window as the close button does, and must leave the stored
  // face alone too.
  engine::EventSystem::pointerDown({540, 40});  // outside the card
  engine::EventSystem::pointerUp({540, 40});
  EXPECT_FALSE(at("Canvas/BetOnWindow").activeSelf());
  EXPECT_EQ(Slot_Manager::betSize(), 50);
  EXPECT_EQ(Slot_Manager::betOnDice(), 4);
  // Leaving for the menu and coming back builds the scene anew, so the stake shown then comes from
  // what was kept and not from the old texts.
  load("mainmenuscene");
  load("slotmachinescene");
  EXPECT_EQ(text("Canvas/BetText/Value"), "$50") << "kept when the machine is left";
}

// The credit is subscribed before the conductor (EveryTableTest), so the stake is saved before the
// interstitial is asked for.
TEST_F(SlotMachineTest, TheStakeIsSavedBeforeTheInterstitialIsAskedFor) {
  withAdManager();
  open(1000);
  int32_t storedAtLoad = -1;
  // Copies the stored amount at the moment a load is asked for. The grid pays 6, so the store
  // holds 999 after the stake and 1005 after the win, and the two cannot be confused; -1 would
  // mean that nothing was asked for.
  ads.onLoadRequested = [&] { storedAtLoad = stored(); };
  spin(only(0, {{1, 1}, {1, 3}}));
  EXPECT_EQ(storedAtLoad, 999);
}

TEST_F(SlotMachineTest, AWinNearTheTopOfTheWalletHoldsAtTheLargestAmount) {
  open(2147483000);
  choose(500, 0);
  // 2147483000 - 500 + 8000 is 2147490500, which is 6853 more than a signed 32-bit integer holds.
  // The wallet must stop at the limit instead of wrapping to a negative amount.
  spin(only(0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));  // 16 times 500
  EXPECT_EQ(wallet(), 2147483647);
  EXPECT_EQ(stored(), 2147483647);
  waitSeconds(2.1);
  EXPECT_EQ(text("Canvas/CreditText/Value"), "$2147483647");
}

}  // namespace

namespace {

// Auto-spin, played as a player would: the count chosen in its window, the spins pressed for them.
class AutoSpinTest : public testing_support::SlotMachineTest {
 protected:
  static constexpr const char* kAuto = "Canvas/AutoButton";
  // Opens the window and picks a count, or the endless run when given kUntilStopped. It returns
  // with the first spin under way, so grids must be queued before the call.
  void startRun(int spins) {
    press(kAuto);
    press(spins == game::Slot_AutoSpin::kUntilStopped
              ? std::string("Canvas/AutoSpinWindow/Card/UntilStopped")
              : "Canvas/AutoSpinWindow/Card/Spins" + std::to_string(spins));
    frames(1);  // the run presses Spin at its next frame
  }
  std::string label() { return text(std::string(kAuto) + "/Label"); }
  // Every spin's grid, scripted ahead: spin i shows grids[i].
  void scriptSpins(const std::vector<Grid>& grids) {
    // Cleared once and then filled for all spins: 20 draws each, four for each of the five
    // columns. Calling script() in a loop would clear the queue each time and leave only the last
    // grid.
    engine::Random::clearScript();
    for (const Grid& g : grids)
      for (size_t c = 0; c < 5; ++c)
        engine::Random::script({0, g[0][c], g[1][c], g[2][c]});
  }
  // Counts finished turns from the history; a spin still turning is not in it yet.
  int spinsDone() { return int(game::TurnHistory::read("slotmachinescene").size()); }
  void playFor(double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i)
      frames(1);
  }
};

TEST_F(AutoSpinTest, TenSpinsCountDownOnTheButtonAtTheChosenStakeAndFace) {
  open(1000);
  choose(5, 2);
  scriptSpins(std::vector<Grid>(10, only(2, {{1, 0}})));  // nothing pays
  EXPECT_EQ(label(), "Auto");
  startRun(10);
  EXPECT_EQ(label(), "Stop 9") << "the first spin is under way";
  EXPECT_EQ(state(), Slot_GameState::SPINNING);
  std::vector<std::string> seen;
  // The label counts the spins still to begin, so it returns to "Auto" as the tenth starts, not as
  // it ends. Recording changes only turns thousands of frames into nine entries, and the limit of
  // 3600 frames keeps a stuck run from hanging the test.
  for (int i = 0; i < 60 * 60 && label() != "Auto"; ++i) {
    if (seen.empty() || seen.back() != label()) seen.push_back(label());
    // Looks at the pauses between spins as well: the stake must stay locked there, or it could
    // change in the middle of a run.
    if (state() != Slot_GameState::SPINNING) {
      EXPECT_EQ(why("Canvas/BetSizeButton"), "not interactable");
    }
    frames(1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Stop 9", "Stop 8", "Stop 7", "Stop 6", "Stop 5", "Stop 4",
                                            "Stop 3", "Stop 2", "Stop 1"}))
      << "the last spin under way is no run to stop";
  // The last spin is still turning when the loop ends, so it is played out before turns and coins
  // are counted.
  toGameOver();
  playFor(2);
  EXPECT_EQ(spinsDone(), 10);
  EXPECT_EQ(wallet(), 1000 - 10 * 5);
  EXPECT_EQ(why("Canvas/BetSizeButton"), "") << "the choices are back";
  for (const auto& turn : game::TurnHistory::read("slotmachinescene"))
    EXPECT_EQ(turn.stakes[2], 5) << "every spin at the stake and face of the start";
}

TEST_F(AutoSpinTest, ATapOnTheButtonStopsTheRunAndTheSpinUnderWayEnds) {
  open(1000);
  scriptSpins(std::vector<Grid>(25, only(0, {{1, 0}})));
  startRun(25);
  // A spin takes three seconds until its last column stops, so after five the first is in the
  // history and the second is not.
  playFor(5);  // into the second spin
  ASSERT_EQ(spinsDone(), 1);
  press(kAuto);
  EXPECT_EQ(label(), "Auto");
  toGameOver();
  // Twice the length of a spin, so another one wrongly begun would have been finished and counted.
  playFor(6);
  EXPECT_EQ(spinsDone(), 2) << "the spin under way ended; no other began";
  EXPECT_FALSE(at("Canvas/AutoSpinWindow").activeSelf())
      << "the tap stopped the run, it did not open the window";
}

TEST_F(AutoSpinTest, AWalletShortOfTheStakeStopsTheRunAndOffersTheReward) {
  open(12);
  choose(5, 0);
  // Three grids for two affordable spins: 12 falls to 7 and then to 2, which is below the stake of
  // 5. The run of 50 is long enough that only the wallet can end it.
  scriptSpins(std::vector<Grid>(3, only(0, {{1, 0}})));
  startRun(50);
  playFor(15);
  EXPECT_EQ(spinsDone(), 2) << "12 coins pay two stakes of 5";
  EXPECT_EQ(wallet(), 2);
  EXPECT_EQ(label(), game::Slot_AutoSpin::kStoppedByWallet) << "why the run ended";
  EXPECT_TRUE(at("Canvas/WatchAndGetRewardWindow/Panel").activeSelf()) << "as a spin pressed by hand";
}

TEST_F(AutoSpinTest, AWinOfSevenTimesTheStakeStopsTheRunAndASmallerOneDoesNot) {
  open(1000);
  Grid all = only(0, {});
  for (auto& row : all)
    row.fill(0);
  // The run's spins, scripted ahead: a loss, then every cell the face (52 times the stake).
  scriptSpins({only(0, {{1, 0}}), all});
  startRun(100);
  playFor(12);
  auto turns = game::TurnHistory::read("slotmachinescene");
  // An ASSERT, since turns[1] is read next. A history entry holds the net change, so the big win
  // reads 52 less the one coin staked.
  ASSERT_EQ(turns.size(), 2u) << "the big win was the last spin";
  EXPECT_EQ(turns[1].coins, 52 - 1);
  EXPECT_EQ(label(), game::Slot_AutoSpin::kStoppedByWin) << "why the run ended";

  scriptSpins({only(0, {{0, 0}, {0, 1}, {0, 2}}), only(0, {{1, 0}})});  // 5 times the stake, then nothing
  startRun(10);
  for (int i = 0; i < 60 * 20 && game::TurnHistory::read("slotmachinescene").size() < 4; ++i)
    frames(1);
  turns = game::TurnHistory::read("slotmachinescene");
  ASSERT_EQ(turns.size(), 4u);
  EXPECT_EQ(turns[2].coins, 5 - 1);
  EXPECT_EQ(label().rfind("Stop", 0), 0u) << "the run went on after a win of 5 times the stake";
  press(kAuto);
}

// "Until I stop" spins on past any count, showing no count, until the button is tapped; the
// reason a run stopped by itself stays on the button until the player spins again.
TEST_F(AutoSpinTest, UntilIStopRunsUntilTheTapAndAStoppedRunSaysWhyUntilTheNextSpin) {
  open(100000);
  // The stake is taken as a spin begins, so this also counts the one under way; it holds only
  // while no spin pays.
  auto spun = [&] { return 100000 - wallet(); };  // a coin a spin, none of them paying
  scriptSpins(std::vector<Grid>(12, only(0, {{1, 0}})));
  startRun(game::Slot_AutoSpin::kUntilStopped);
  EXPECT_EQ(label(), "Stop");
  for (int i = 0; i < 60 * 90 && spun() < 11; ++i)
    frames(1);
  ASSERT_EQ(spun(), 11) << "past the smallest count, and on";
  EXPECT_EQ(label(), "Stop");
  press(kAuto);
  EXPECT_EQ(label(), "Auto") << "stopped by the player: nothing to explain";
  toGameOver();

  Grid all = only(0, {});
  for (auto& row : all)
    row.fill(0);
  // Replaces what is left of the first queue: twelve grids were scripted and eleven used, and the
  // spare one would otherwise be drawn first.
  scriptSpins({all, only(0, {{1, 0}})});
  startRun(10);
  toGameOver();
  playFor(2);
  EXPECT_EQ(label(), game::Slot_AutoSpin::kStoppedByWin) << "the first spin of the run won big";
  // After a win the Spin button is held for a while, so the press waits until it is free.
  for (int i = 0; i < 60 * 5 && why("Canvas/SpinButton") != ""; ++i)
    frames(1);
  press("Canvas/SpinButton");
  EXPECT_EQ(label(), "Auto") << "the next spin by hand clears it";
}

TEST_F(AutoSpinTest, LeavingTheMachineEndsTheRunAndNothingOfItIsKept) {
  open(1000);
  scriptSpins(std::vector<Grid>(10, only(0, {{1, 0}})));
  startRun(10);
  toGameOver();
  // Home is locked while the reels turn; the loop waits for the pause between two spins, which
  // leaves the run with spins still to go when the scene is left.
  for (int i = 0; i < 60 && why("Canvas/HomeButton") != ""; ++i)
    frames(1);
  press("Canvas/HomeButton");
  frames(2);
  load("slotmachinescene");
  // Long enough for a whole spin, so a run that had survived the visit to the menu would show in
  // the history.
  playFor(6);
  EXPECT_EQ(label(), "Auto");
  EXPECT_EQ(spinsDone(), 1) << "nothing spins on a visit after";
}

TEST_F(AutoSpinTest, AutoSpinsCountTowardsTheInterstitialPacing) {
  withAdManager();
  game::StaticVar_Global::IS_PRODUCTION_MODE() = true;
  ads.refuseShow = true;  // tried, never shown: the run is not held by an advertisement
  open(1000);
  // The counter may already stand above zero, so only its growth over the run is compared.
  const int before = game::AdManager::counterAdOnModX();
  scriptSpins(std::vector<Grid>(10, only(0, {{1, 0}})));
  startRun(10);
  playFor(40);
  EXPECT_EQ(spinsDone(), 10);
  EXPECT_EQ(game::AdManager::counterAdOnModX() - before, 10) << "one try at each spin's end";
  // Set back by hand at the end. The checks above are EXPECTs, which let the test go on after a
  // failure, so this line is still reached.
  game::StaticVar_Global::IS_PRODUCTION_MODE() = false;
}

}  // namespace
