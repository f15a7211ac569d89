// A table's history as stored: read back as written, ten kept, damage left out, and saved with
// the wallet in one write.
#include <gtest/gtest.h>

#include "engine/base/ProcessState.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "support/GameFixture.hpp"

namespace {

using game::TurnHistory;
using game::TurnRecord;

class TurnHistoryTest : public testing_support::GameTest {
 protected:
  engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
  // The turns differ in their coins alone, so a test can tell by that number which ones were kept.
  // The coins need not follow from the stakes and faces.
  static TurnRecord turn(int64_t coins) {
    TurnRecord t;
    t.time = 1798000000;
    t.stakes = {10, 0, 0, 0, 50, 0};
    t.faces = {4, 4, 0, 1, 2, 3};
    t.coins = coins;
    return t;
  }
};

TEST_F(TurnHistoryTest, EveryKindOfTurnReadsBackAsWritten) {
  TurnRecord slot;
  slot.time = 1798000123;
  slot.stakes[2] = 500;
  slot.faces = {2, 2, 2, 0, 1, 3, 4, 5, 0, 1, -1, 2, 3, 4, 5};  // -1: a cell showing no face
  slot.payingLines = {0, 3};
  slot.coins = 5 * 500 - 500;
  TurnRecord roller;
  roller.faces = {0, 1, 2, 3, 4, 5};
  TurnRecord extreme = turn(INT64_MIN);
  extreme.stakes = {INT64_MAX, 0, 0, 0, 0, 1};
  TurnRecord bank = turn(-30);  // each seat's stakes, and their sum
  bank.seats = {{0, 20, 0, 0, 0, 0}, {0, 0, 10, 0, 0, 0}, {INT64_MAX, 0, 0, 0, 0, 0}};
  bank.stakes = {INT64_MAX, 20, 10, 0, 0, 0};
  std::vector<TurnRecord> turns = {turn(-60), slot, roller, extreme, bank, turn(INT64_MAX)};
  EXPECT_EQ(TurnHistory::decode(TurnHistory::encode(turns)), turns);
  EXPECT_TRUE(TurnHistory::decode("").empty());
}

TEST_F(TurnHistoryTest, ADamagedLineIsLeftOutAndTheRestRead) {
  const std::string good = TurnHistory::encode({turn(90)});
  const char* damaged[] = {
      "",                                                   // empty line
      "1798000000 10,0,0,0,50,0 4,4,0,1,2,3 - ",            // no coins
      "1798000000 10,0,0,0,50 4,4,0,1,2,3 - 90",            // five stakes
      "1798000000 10,0,0,0,50,0,7 4,4 - 90",                // seven stakes
      "17980x0000 10,0,0,0,50,0 4,4,0,1,2,3 - 90",          // not a number
      "1798000000 10,0,0,0,50,0 4,,0 - 90",                 // an empty list item
      "1798000000 10,0,0,0,50,0 4,4 - 90 extra",            // a field too many
      "1798000000 10,0,0,0,50,0 4 - 99999999999999999999",  // out of range
      "1798000000 10,0,0,0,50,0/1,2 4,4 - 90",              // a seat of two stakes
      "1798000000 10,0,0,0,50,0/ 4,4 - 90",                 // an empty seat
      "\xff\xfe garbage",
  };
  for (const char* line : damaged) {
    SCOPED_TRACE(line);
    auto read = TurnHistory::decode(good + line + "\n" + good);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], turn(90));
    EXPECT_EQ(read[1], turn(90));
  }
}

TEST_F(TurnHistoryTest, TheNewestTenAreKeptWithTheWalletInOneWrite) {
  game::StaticVar_Global::setCurrentBalance(765);
  // Each change adds 1 to the wallet and hands over the turn's record to be stored with it: 765 +
  // 12 = 777, and of the coins 1 to 12 the records 3 to 12 remain, oldest first.
  for (int i = 1; i <= 12; ++i)
    game::StaticVar_Global::changeBalance(1, TurnHistory::ending("playscene", turn(i)));
  auto kept = TurnHistory::read("playscene");
  ASSERT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept.front().coins, 3) << "the two oldest dropped";
  EXPECT_EQ(kept.back().coins, 12);
  EXPECT_EQ(store().getInt("savedBalance", -1), 777);
  EXPECT_TRUE(TurnHistory::read("slotmachinescene").empty()) << "each table its own";

  // A new process reads what was stored; a stored history longer than ten reads its newest ten.
  std::vector<TurnRecord> fifteen;
  for (int i = 1; i <= 15; ++i)
    fifteen.push_back(turn(i));
  // Written past the usual save, so fifteen records really are in the store. Reading must trim as
  // well: 6 to 15 are left.
  store().setString("turnHistory.slotmachinescene", TurnHistory::encode(fifteen));
  engine::ProcessState::reset();
  engine::SettingsStore::open(dataDir);
  EXPECT_EQ(TurnHistory::read("playscene"), kept);
  auto slot = TurnHistory::read("slotmachinescene");
  ASSERT_EQ(slot.size(), 10u);
  EXPECT_EQ(slot.front().coins, 6);
}

TEST_F(TurnHistoryTest, AResetOfTheProgressClearsEveryTable) {
  // Each table gets a record first, otherwise an empty history after the reset would prove
  // nothing.
  for (const char* table : {"playscene", "slotmachinescene", "multiplayerscene", "simulatescene"})
    TurnHistory::save(table, turn(5));
  game::StaticVar_Global::resetProgress();
  for (const char* table : {"playscene", "slotmachinescene", "multiplayerscene", "simulatescene"})
    EXPECT_TRUE(TurnHistory::read(table).empty()) << table;
}

}  // namespace
