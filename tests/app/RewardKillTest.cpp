// A kill -9 in the middle of a reward's coin flight loses no coin: the next start pays the rest,
// once.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/Fixture.hpp"

extern char** environ;

namespace {

// Starts the game headless on data, feeds it the script, reads its output until a line starting
// with marker has arrived (the game then waits for more input, its clock standing still), and
// kills it. Returns that line.
std::string runUntilThenKill(const std::string& data, const std::string& script, const std::string& marker) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string dataDir = data;
  char a0[] = "sixdice", a1[] = "--headless", a2[] = "--data-dir", a4[] = "--script", a5[] = "-";
  char* argv[] = {a0, a1, a2, dataDir.data(), a4, a5, nullptr};
  pid_t pid = 0;
  int rc = posix_spawn(&pid, SIXDICE_BINARY, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  if (rc != 0) return "";
  if (write(in[1], script.data(), script.size()) < 0) return "";
  std::string got, line;
  char c;
  while (read(out[0], &c, 1) == 1) {
    if (c != '\n') {
      got += c;
      continue;
    }
    if (got.rfind(marker, 0) == 0) {
      line = got;
      break;
    }
    got.clear();
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(in[1]);
  close(out[0]);
  return line;
}

std::string run(const std::string& data, const std::string& script) {
  std::string cmd = "printf '" + script + "' | " + SIXDICE_BINARY + " --headless --data-dir " + data +
                    " --script - 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[256];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  pclose(p);
  return out;
}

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
    EXPECT_EQ(runUntilThenKill(data.path.string(), c.script, "wallet"), c.midFlight);
    EXPECT_EQ(run(data.path.string(), "print wallet\\nstore get rewardCoinsOwed\\n"), c.after);
    EXPECT_EQ(run(data.path.string(), "print wallet\\nstore get rewardCoinsOwed\\n"), c.after) << "paid once";
  }
}

}  // namespace
