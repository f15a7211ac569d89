// A kill -9 in the middle of a reward's coin flight loses no coin: the next start pays the rest,
// once.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "support/Fixture.hpp"
#include "support/GameProcess.hpp"

namespace {

using testing_support::runGame;
using testing_support::runUntilThenSignal;

TEST(RewardKillTest, AKillDuringEitherRewardFlightIsPaidInFullAtTheNextStartOnce) {
  struct Case {
    const char* name;
    std::string script;
    const char* midFlight;  // the wallet when the game is killed
    const char* after;      // at each later start
  };
  const Case cases[] = {
      {"daily reward, one of five coins landed",
       "load mainmenuscene\nwait 1\npress Canvas/RewardButton\nwait 0.7\nprint wallet\n", "wallet 1100",
       "wallet 1500\nrewardCoinsOwed 0\n"},
      {"reward window, two of ten coins landed",
       "store set savedBalance int 0\nload playscene\nwait 1\npress Canvas/Balance/PlusButton\nwait 1\n"
       "press Canvas/WatchAndGetRewardWindow/Panel/Card/CollectRewardButton\nwait 5.5\n"
       "press AdOverlay/Card/CloseButton\nwait 0.8\nprint wallet\n",
       "wallet 200", "wallet 1000\nrewardCoinsOwed 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir data;
    EXPECT_EQ(runUntilThenSignal(data.path.string(), c.script, "wallet", SIGKILL), c.midFlight);
    EXPECT_EQ(runGame(data.path.string(), "print wallet\nstore get rewardCoinsOwed\n"), c.after);
    EXPECT_EQ(runGame(data.path.string(), "print wallet\nstore get rewardCoinsOwed\n"), c.after)
        << "paid once";
  }
}

}  // namespace

namespace {

// Watched to its end, the video's coins are owed at once: the game stopped before the player
// closes it (killed, terminated or quit) pays them at the next start, once.
TEST(RewardKillTest, AVideoWatchedToItsEndIsPaidOnceHoweverTheGameStopsBeforeItCloses) {
  const std::string watched =
      "store set savedBalance int 0\nload playscene\nwait 1\npress Canvas/Balance/PlusButton\nwait 1\n"
      "press Canvas/WatchAndGetRewardWindow/Panel/Card/CollectRewardButton\nwait 5.5\n"
      "print AdOverlay/Card/Countdown\nprint wallet\n";
  const std::string after = "wallet 1000\nrewardCoinsOwed 0\n";
  for (int how : {SIGKILL, SIGTERM, 0}) {
    SCOPED_TRACE(how == SIGKILL ? "kill -9" : how == SIGTERM ? "SIGTERM" : "quit");
    testing_support::TempDir data;
    if (how) {
      EXPECT_EQ(runUntilThenSignal(data.path.string(), watched, "wallet", how), "wallet 0");
    } else {
      std::string out = runGame(data.path.string(), watched + "quit\n");
      EXPECT_NE(out.find("Reward earned: 1000 coins"), std::string::npos) << out;
    }
    EXPECT_EQ(runGame(data.path.string(), "print wallet\nstore get rewardCoinsOwed\n"), after);
    EXPECT_EQ(runGame(data.path.string(), "print wallet\nstore get rewardCoinsOwed\n"), after) << "paid once";
  }
}

}  // namespace
