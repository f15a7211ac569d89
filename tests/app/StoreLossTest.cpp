// The store's files removed, or its write-ahead log overwritten, while the game plays: the next
// start still shows the last wallet saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "game/wallet/TurnHistory.hpp"
#include "support/Fixture.hpp"
#include "support/GameProcess.hpp"

namespace {

namespace fs = std::filesystem;

// One throw with 10 staked on one face. The test plays it five times in a row: twice before the
// damage and three times after it.
const std::string kTurn =
    "press Canvas/FaceButtons/FaceButton1\npress Canvas/PlaceYourBet/Card/Bet10\npress Canvas/SpinButton\n"
    "wait 7\n";

void removeStore(const fs::path& data) {
  // The log and its shared-memory file may be absent: fs::remove returns false for a missing file
  // instead of throwing.
  for (const char* f : {"settings.db", "settings.db-wal", "settings.db-shm"})
    fs::remove(data / f);
}

void overwriteLog(const fs::path& data) {
  // The log must exist, since file_size throws otherwise. Opening for both reading and writing
  // keeps the file and its length, where a plain output stream would truncate it; the fixed seed
  // makes the garbage the same on every run.
  fs::path wal = data / "settings.db-wal";
  std::mt19937 bytes(7);
  std::string garbage(size_t(fs::file_size(wal)), '\0');
  for (char& c : garbage)
    c = char(bytes());
  std::fstream f(wal, std::ios::in | std::ios::out | std::ios::binary);
  f.write(garbage.data(), std::streamsize(garbage.size()));
}

TEST(StoreLossTest, AStoreRemovedOrItsLogOverwrittenMidPlayKeepsTheLastSavedWallet) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path&);
    bool historyKept;  // a removed store is made again with every value; a garbled log loses them
  };
  for (const Case& c :
       {Case{"store removed", removeStore, true}, Case{"log overwritten", overwriteLog, false}}) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir data;
    std::string last;
    {
      testing_support::GameSession game(data.path.string());
      ASSERT_FALSE(game.until("seed 7\nstore set savedBalance int 5000\nload playscene\nwait 0.5\n" + kTurn +
                                  kTurn + "print wallet\n",
                              "wallet")
                       .empty());
      // The printed wallet shows that two turns are over, so the damage hits a store already in
      // use by the running game, which must then save three more.
      c.damage(data.path);
      last = game.until(kTurn + kTurn + kTurn + "print wallet\n", "wallet");
      ASSERT_FALSE(last.empty());
      game.until("quit\n", "never");
    }
    std::string next =
        testing_support::runGame(data.path.string(), "print wallet\nstore get turnHistory.playscene\n");
    EXPECT_EQ(next.substr(0, next.find('\n')), last) << "the next start shows the last saved wallet";
    if (c.historyKept) {
      size_t at = next.find("turnHistory.playscene ");
      ASSERT_NE(at, std::string::npos);
      // The key and its trailing space are 22 characters, so decoding starts at the value. Five
      // records are the two turns before the removal plus the three after.
      EXPECT_EQ(game::TurnHistory::decode(next.substr(at + 22)).size(), 5u) << "and every turn";
    }
  }
}

}  // namespace
