#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"
#include "support/Fixture.hpp"

extern char** environ;

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

class SettingsStoreTest : public testing_support::EngineTest {
 protected:
  std::vector<fs::path> filesLike(const std::string& prefix) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dataDir))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
  }
};

TEST_F(SettingsStoreTest, IntegersAndTextsWithDefaultsForAbsentKeys) {
  SettingsStore store(dataDir);
  EXPECT_EQ(store.getInt("n", 7), 7);
  EXPECT_EQ(store.getString("s", "dflt"), "dflt");
  store.setInt("n", -42);
  store.setString("s", "");
  store.setString("quote", "it's \"x\"; DROP TABLE settings;");
  EXPECT_EQ(store.getInt("n", 7), -42);
  EXPECT_EQ(store.getString("s", "dflt"), "") << "an empty text is a value, not an absent key";
  EXPECT_EQ(store.getInt("s", 5), 5) << "a text key read as an integer gives the default";
  store.setInt("n", INT32_MIN);
  EXPECT_EQ(store.getInt("n", 0), INT32_MIN);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningWithOneRowPerKey) {
  {
    SettingsStore store(dataDir);
    for (int i = 0; i < 5; ++i)
      store.setInt("savedBalance", 1000 + i);
    store.setString("playersName", "Asha");
    store.setString("quote", "it's \"x\"; DROP TABLE settings;");
  }
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 1004);
  EXPECT_EQ(again.getString("playersName", ""), "Asha");
  EXPECT_EQ(again.getString("quote", ""), "it's \"x\"; DROP TABLE settings;");
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(SettingsStoreTest, AFileOfRandomBytesIsMovedAsideAndAFreshStoreUsed) {
  SettingsStore::close();
  std::vector<char> junk(4096);
  std::mt19937 gen(3);
  for (auto& c : junk)
    c = char(gen());
  {
    std::ofstream f(dataDir / "settings.db", std::ios::binary);
    f.write(junk.data(), std::streamsize(junk.size()));
  }
  SettingsStore store(dataDir);
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store.getInt("savedBalance", 1000), 1000);
  store.setInt("savedBalance", 5);
  auto kept = filesLike("settings.db.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream k(kept[0], std::ios::binary);
  std::vector<char> back((std::istreambuf_iterator<char>(k)), {});
  EXPECT_EQ(back, junk) << "the damaged file is kept as it was";
  EXPECT_FALSE(errorLines().empty());
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 5);
}

TEST_F(SettingsStoreTest, AnUnusableFolderLogsErrorsAndKeepsValuesInMemory) {
  std::ofstream(dataDir / "plainfile") << "x";
  fs::path bad = dataDir / "plainfile" / "data";  // cannot be made, even by root
  SettingsStore store(bad);
  EXPECT_FALSE(store.isOpen());
  size_t before = errorLines().size();
  EXPECT_GE(before, 1u);
  store.setInt("savedBalance", 77);
  EXPECT_EQ(store.getInt("savedBalance", 0), 77);
  EXPECT_GT(errorLines().size(), before) << "each failed write is an error line";
  EXPECT_EQ(store.pendingWrites(), 1u);
}

TEST_F(SettingsStoreTest, AFailedWriteIsTriedAgainWithTheNextWrite) {
  fs::path folder = dataDir / "later";
  std::ofstream(folder) << "in the way";
  SettingsStore store(folder);
  store.setInt("savedBalance", 10);
  store.setString("playersName", "Ravi");
  EXPECT_EQ(store.pendingWrites(), 2u);
  // The folder becomes usable: the next write carries the earlier ones with it.
  fs::remove(folder);
  store.setInt("playersCountry", 2);
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store.pendingWrites(), 0u);
  SettingsStore again(folder);
  EXPECT_EQ(again.getInt("savedBalance", 0), 10);
  EXPECT_EQ(again.getString("playersName", ""), "Ravi");
  EXPECT_EQ(again.getInt("playersCountry", 0), 2);
}

// Reads the child's report lines; returns the last whole number seen.
int64_t drain(int fd, std::string& partial, int64_t last) {
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) {
    partial.append(buf, size_t(n));
    size_t nl;
    while ((nl = partial.find('\n')) != std::string::npos) {
      last = std::stoll(partial.substr(0, nl));
      partial.erase(0, nl + 1);
    }
  }
  return last;
}

TEST_F(SettingsStoreTest, KilledWritersAlwaysLeaveAValueTheySaved) {
  SettingsStore::close();
  std::mt19937 gen(11);
  std::uniform_int_distribution<int> delayUs(0, 30000);
  int64_t reported = 0;
  for (int round = 0; round < 200; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string dir = dataDir.string();
    char* argv[] = {const_cast<char*>(STORE_WRITER_BINARY), dir.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, STORE_WRITER_BINARY, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(gen)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::string partial;
    int64_t last = drain(fds[0], partial, reported);
    close(fds[0]);
    ASSERT_GE(last, reported);
    reported = last;

    SettingsStore store(dataDir);
    ASSERT_TRUE(store.isOpen()) << "round " << round;
    int32_t v = store.getInt("savedBalance", 0);
    // Every reported value had been written; one more may have been written but not reported.
    ASSERT_GE(v, reported) << "round " << round;
    ASSERT_LE(v, reported + 1) << "round " << round;
    reported = v;
  }
  EXPECT_TRUE(filesLike("settings.db.damaged-").empty());
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
