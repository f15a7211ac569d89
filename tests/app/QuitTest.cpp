// Asked to quit during a throw or a spin, the game finishes the turn first: the stake is never
// taken without its outcome.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "support/Fixture.hpp"
#include "support/GameProcess.hpp"

namespace {

using testing_support::runGame;
using testing_support::runUntilThenSignal;

const std::string kThrow =
    "seed 5\nload playscene\nwait 0.5\npress Canvas/FaceButtons/FaceButton0\npress "
    "Canvas/PlaceYourBet/Card/Bet10\n"
    "press Canvas/FaceButtons/FaceButton3\npress Canvas/PlaceYourBet/Card/Bet50\npress Canvas/SpinButton\n"
    "wait 0.7\nprint state PlayScene_GameStateManager\n";
// A stake of 100 on the slot machine, quit while its reels turn.
const std::string kSpin =
    "seed 5\nload slotmachinescene\nwait 0.5\npress Canvas/BetSizeButton\npress "
    "Canvas/BetSizeWindow/Card/Bet100\n"
    "press Canvas/SpinButton\nwait 1.7\nprint state SlotScene_GameStateManager\n";
// A turn at the computer-player table, quit while its reels turn.
const std::string kBank =
    "seed 5\nload multiplayerscene\nwait 4\npress Canvas/SlotHandle/SpinButton\nwait 1.5\n"
    "print state MP_GameStateManager\n";
const std::string kAfter = "print wallet\nstore get savedBalance\n";

// The wallet after the same turn played to its end.
std::string played(const std::string& turn) {
  testing_support::TempDir data;
  runGame(data.path.string(), turn + "wait 12\nquit\n");
  return runGame(data.path.string(), kAfter);
}

void quitDuring(const std::string& turn, const std::string& hub, const std::string& expected) {
  {
    SCOPED_TRACE("driver quit");
    testing_support::TempDir data;
    std::string out = runGame(data.path.string(), turn + "quit\n");
    EXPECT_EQ(out, hub + " SPINNING\n");
    EXPECT_EQ(runGame(data.path.string(), kAfter), expected);
  }
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
    testing_support::TempDir data;
    EXPECT_EQ(runUntilThenSignal(data.path.string(), turn, hub, sig), hub + " SPINNING");
    EXPECT_EQ(runGame(data.path.string(), kAfter), expected);
  }
}

TEST(QuitTest, AQuitOrATerminationDuringAThrowFinishesTheTurnFirst) {
  std::string expected = played(kThrow);
  ASSERT_EQ(expected.rfind("wallet ", 0), 0u) << expected;
  EXPECT_NE(expected, "wallet 940\nsavedBalance 940\n") << "the seeded turn pays something back";
  quitDuring(kThrow, "PlayScene_GameStateManager", expected);
}

TEST(QuitTest, AQuitOrATerminationWhileTheBanksReelsTurnSettlesFirst) {
  std::string expected = played(kBank);
  ASSERT_EQ(expected.rfind("wallet ", 0), 0u) << expected;
  EXPECT_NE(expected, "wallet 1000\nsavedBalance 1000\n") << "the seeded turn moves the bank";
  quitDuring(kBank, "MP_GameStateManager", expected);
}

TEST(QuitTest, AQuitOrATerminationDuringASpinFinishesTheSpinFirst) {
  std::string expected = played(kSpin);
  ASSERT_EQ(expected.rfind("wallet ", 0), 0u) << expected;
  EXPECT_NE(expected, "wallet 900\nsavedBalance 900\n") << "the seeded spin wins something";
  quitDuring(kSpin, "SlotScene_GameStateManager", expected);
}

}  // namespace
