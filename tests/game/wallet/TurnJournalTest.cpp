// An open turn's journal as stored: read back as written, damage found, kept and cleared with the
// saves of the turn, and completed at start.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>

#include "engine/services/Random.hpp"
#include "engine/store/GuardedCopy.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/global/SceneNames.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnJournal.hpp"
#include "game/wallet/TurnValues.hpp"
#include "support/GameFixture.hpp"

namespace {

using game::TurnJournal;
using game::TurnJournalEntry;

class TurnJournalTest : public testing_support::GameTest {
 protected:
  engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
  // The raw stored text for the classic table. A missing key and a cleared journal both read as ""
  // here, so a test that must tell them apart asks the store with another fallback.
  std::string journal() { return store().getString(TurnJournal::keyFor(game::SceneNames::classic), ""); }
};

TEST_F(TurnJournalTest, AJournalReadsBackAsWrittenAtTheExtremes) {
  const TurnJournalEntry entries[] = {
      {1000, {50, 0, 0, 0, 0, 5}, {}},
      {INT64_MIN, {INT64_MAX, 0, 0, 0, 0, 1}, {0, 5, 5, 2, 1, 3}},
      {0, {}, {-1}},
      {1000, {50, 0, 0, 0, 0, 5}, {3}, false},  // an earlier version's, two dice short
  };
  for (const auto& e : entries)
    EXPECT_EQ(TurnJournal::decode(TurnJournal::encode(e)), e) << TurnJournal::encode(e);
}

TEST_F(TurnJournalTest, ADamagedJournalReadsAsNoneKeepingTheStakesThatStillRead) {
  struct Case {
    const char* text;
    std::vector<int64_t> stakes;  // what still reads of them
  };
  const Case cases[] = {
      {"", {}},
      {"3;1000;50,0,0,0,0,0;3", {50, 0, 0, 0, 0, 0}},  // another version
      {"1;1000;50,0,0,0,0,0;3,x", {50, 0, 0, 0, 0, 0}},
      {"1;10z0;50,0,0,0,0,0;3", {50, 0, 0, 0, 0, 0}},
      {"1;1000;50,,0,0,0,0;3", {}},
      {"1;1000;50,0,0,0,0,0", {}},  // a field missing
      {"1;1000;50,0,0,0,0,0;3;4", {}},
      {"1;99999999999999999999;50,0,0,0,0,0;3", {50, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int64_t> stakes;
    EXPECT_FALSE(TurnJournal::decode(c.text, &stakes)) << c.text;
    EXPECT_EQ(stakes, c.stakes) << c.text;
  }
}

TEST_F(TurnJournalTest, TheJournalOpensWithTheWholeOutcomeAndClosesWithTheTurnsSave) {
  game::StaticVar_Global::setCurrentBalance(950);
  const game::rules::ClassicThrow thrown{{50, 0, 0, 0, 0, 0}, {4, 0, 0, 1, 2, 3}};
  const uint64_t asked = store().lastTicket();
  const uint64_t ticket = TurnJournal::open(thrown, 1000);
  EXPECT_EQ(ticket, asked + 1) << "the stakes, the wallet and the dice in one write";
  EXPECT_EQ(journal(), "2;1000;50,0,0,0,0,0;4,0,0,1,2,3");
  EXPECT_EQ(store().getInt("savedBalance", 0), 950) << "saved with the journal, the stakes in play";
  game::TurnRecord turn;
  turn.faces = {4, 0, 0, 1, 2, 3};
  turn.coins = 50;
  game::StaticVar_Global::setCurrentBalance(1000);
  game::StaticVar_Global::changeBalance(100, game::TurnHistory::ending(game::SceneNames::classic, turn));
  EXPECT_EQ(store().lastTicket(), ticket + 1) << "the end in one more";
  EXPECT_EQ(journal(), "");
  EXPECT_EQ(store().getInt("savedBalance", 0), 1100);
  EXPECT_EQ(game::TurnHistory::read(game::SceneNames::classic).size(), 1u);
}

TEST_F(TurnJournalTest, AResetOfTheProgressLeavesNoTurnToComplete) {
  TurnJournal::open(game::SceneNames::classic, {1000, {50, 0, 0, 0, 0, 0}, {1}});
  TurnJournal::open(game::SceneNames::bank, {1000, {}, {}});
  game::StaticVar_Global::resetProgress();
  for (auto table : game::SceneNames::tables)
    EXPECT_EQ(store().getString(TurnJournal::keyFor(table), "x"), "") << table;
  TurnJournal::completeOpenTurns();
  EXPECT_EQ(game::StaticVar_Global::currentBalance(), 1000);
  EXPECT_TRUE(game::TurnHistory::read(game::SceneNames::classic).empty());
  // The second copy too: no open turn in it to win over the store at the next start.
  store().settle();
  std::ifstream in(store().guardedFile(), std::ios::binary);
  auto copy = engine::guarded::parseFile(std::string{std::istreambuf_iterator<char>(in), {}});
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->values.at("savedBalance"), engine::SettingsStore::Value(1000));
  for (auto table : game::SceneNames::tables)
    EXPECT_EQ(copy->values.at(TurnJournal::keyFor(table)), engine::SettingsStore::Value(std::string()))
        << table;
}

TEST_F(TurnJournalTest, AnOpenTurnIsCompletedAtStartAndADamagedOneGivesItsStakesBack) {
  // An earlier version's journal: two dice thrown before the stop; the other four are thrown now
  // and the rule settles it.
  engine::Random::seed(7);
  game::StaticVar_Global::setCurrentBalance(950);
  TurnJournal::open(game::SceneNames::classic, {1000, {50, 0, 0, 0, 0, 0}, {0, 0}, false});
  TurnJournal::completeOpenTurns();
  auto turns = game::TurnHistory::read(game::SceneNames::classic);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].faces[0], 0);
  EXPECT_EQ(turns[0].faces[1], 0);
  int shown = 0;
  for (int f : turns[0].faces)
    shown += f == 0;
  EXPECT_EQ(turns[0].coins, shown * 50)
      << "chidi on " << shown << " dice pays its count times and the stake back";
  EXPECT_EQ(game::StaticVar_Global::currentBalance(), 950 + 50 + shown * 50);
  EXPECT_EQ(store().getInt("savedBalance", 0), game::StaticVar_Global::currentBalance());
  EXPECT_EQ(journal(), "");
  TurnJournal::completeOpenTurns();
  EXPECT_EQ(game::TurnHistory::read(game::SceneNames::classic).size(), 1u) << "completed once";

  store().setString(TurnJournal::keyFor(game::SceneNames::classic), "2;1000;50,0,0,0,0,25;3,x");
  int64_t before = game::StaticVar_Global::currentBalance();
  TurnJournal::completeOpenTurns();
  EXPECT_EQ(game::StaticVar_Global::currentBalance(), before + 75) << "a void turn gives its stakes back";
  EXPECT_EQ(journal(), "");
  EXPECT_EQ(game::TurnHistory::read(game::SceneNames::classic).size(), 1u) << "a void turn has no record";

  // The slot machine's stakes are the face bet on and the stake: only the stake comes back.
  store().setString(TurnJournal::keyFor(game::SceneNames::slot), "1;1000;2,10;4,x");
  before = game::StaticVar_Global::currentBalance();
  TurnJournal::completeOpenTurns();
  EXPECT_EQ(game::StaticVar_Global::currentBalance(), before + 10);
  EXPECT_EQ(store().getString(TurnJournal::keyFor(game::SceneNames::slot), "x"), "");
}

// A journal of this game holds the whole outcome: completing it draws nothing and ends the very
// turn the table was showing, as the table would have; one that lacks a value is void.
TEST_F(TurnJournalTest, AWholeJournalCompletesTheTurnAsDecidedOnEveryTable) {
  using namespace game::rules;
  const ClassicThrow thrown{{50, 0, 0, 0, 0, 10}, {0, 0, 0, 2, 4, 3}};
  SlotSpin spun;
  spun.face = 0;
  spun.stake = 10;
  spun.grid = {{{0, 0, 0, 5, 4}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 1}}};
  const BankTurn banked{
      {{0, 20, 0, 0, 0, 0}, {0, 0, 10, 0, 0, 0}, {5, 0, 0, 0, 0, 0}}, {1, 1, 5, 2, 4, 0}, {}};
  struct Case {
    std::string_view table;
    std::function<uint64_t()> open;
    game::TurnEnding ending;
  };
  const Case cases[] = {
      {game::SceneNames::classic, [&] { return TurnJournal::open(thrown, 1060); }, game::endingOf(thrown)},
      {game::SceneNames::slot, [&] { return TurnJournal::open(spun, 1010); }, game::endingOf(spun)},
      {game::SceneNames::bank, [&] { return TurnJournal::open(banked, 1000); }, game::endingOf(banked)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table));
    game::StaticVar_Global::setCurrentBalance(1000);
    c.open();
    engine::Random::script({5, 5, 5, 5, 5, 5});  // what a completion that drew would take
    TurnJournal::completeOpenTurns();
    engine::Random::clearScript();
    auto turns = game::TurnHistory::read(c.table);
    ASSERT_EQ(turns.size(), 1u);
    turns[0].time = 0;
    EXPECT_EQ(turns[0], c.ending.record);
    EXPECT_EQ(game::StaticVar_Global::currentBalance(), 1000 + c.ending.due);
    EXPECT_EQ(store().getString(TurnJournal::keyFor(c.table), "x"), "");
  }
  EXPECT_EQ(game::TurnHistory::read(game::SceneNames::bank)[0].seats.size(), 3u) << "each seat kept";

  // Five dice of six: a whole journal missing a value is void, its stakes given back.
  store().setString(TurnJournal::keyFor(game::SceneNames::classic), "2;1000;50,0,0,0,0,25;0,0,0,1,2");
  const int64_t before = game::StaticVar_Global::currentBalance();
  TurnJournal::completeOpenTurns();
  EXPECT_EQ(game::StaticVar_Global::currentBalance(), before + 75);
  EXPECT_EQ(game::TurnHistory::read(game::SceneNames::classic).size(), 1u);
}

}  // namespace
