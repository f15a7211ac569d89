// Two copies of the game on one data folder would each save over the other's progress: the
// second finds the folder held and stops, touching nothing.
#include <gtest/gtest.h>

#include <csignal>

#include "support/Fixture.hpp"
#include "support/GameProcess.hpp"

namespace {

using testing_support::GameSession;
using testing_support::runGame;

TEST(FolderLockTest, ASecondCopyOnTheSameFolderStopsWithoutSavingAndTheFolderIsFreeAfterwards) {
  testing_support::TempDir data;
  const std::string folder = data.path.string();
  // Starts at neither exit code the test expects, 0 or 1, so a run that leaves it unset fails.
  int code = -1;
  {
    GameSession first(folder);
    // The wait for the wallet line matters: it shows the first copy is up before the second
    // starts, or the two would race for the folder.
    ASSERT_EQ(first.until("store set savedBalance int 4848\nprint wallet\n", "wallet"), "wallet 4848");
    std::string out = runGame(folder, "store set savedBalance int 1\nprint wallet\nquit\n", &code);
    EXPECT_EQ(code, 1) << "the second copy stops";
    EXPECT_EQ(out, "") << "and runs nothing of its script";
    EXPECT_EQ(first.until("store get savedBalance\n", "savedBalance"), "savedBalance 4848");
    first.until("quit\n", "never");
  }
  EXPECT_EQ(runGame(folder, "print wallet\nquit\n", &code), "wallet 4848\n");
  EXPECT_EQ(code, 0) << "free once the first has quit";
  {
    GameSession killed(folder);
    ASSERT_EQ(killed.until("print wallet\n", "wallet"), "wallet 4848");
    // SIGKILL cannot be caught, so the game gets no chance to let go of the folder itself; the
    // hold has to end with the process.
    killed.signal(SIGKILL);
  }
  runGame(folder, "print wallet\nquit\n", &code);
  EXPECT_EQ(code, 0) << "a killed copy holds nothing";
  testing_support::TempDir other;
  GameSession first(folder);
  ASSERT_FALSE(first.until("print wallet\n", "wallet").empty());
  // Runs while the first session is still open, so a hold covering the whole machine would give 1
  // here.
  runGame(other.path.string(), "quit\n", &code);
  EXPECT_EQ(code, 0) << "another folder is another game";
  first.until("quit\n", "never");
}

}  // namespace
