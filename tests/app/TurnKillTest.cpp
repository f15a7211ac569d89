// kill -9 at random moments through many turns of each betting table, in one data folder: after
// every restart the wallet is the wallet of the same turns played to their end, every turn's
// record is what its table's rule pays for its own dice and stakes, and nothing is paid twice.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "engine/store/GuardedCopy.hpp"
#include "game/rules/BankSettlement.hpp"
#include "game/rules/FacePays.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "support/Fixture.hpp"
#include "support/GameProcess.hpp"
#include "support/StoredTurns.hpp"

namespace {

using game::TurnRecord;
using testing_support::runUntilThenSignal;

using Stored = testing_support::StoredTurns;
using testing_support::startAndRead;

// Whether the killed game left its turn open, as its second copy of the journals says.
bool leftOpen(const std::filesystem::path& data, const std::string& table) {
  std::ifstream in(data / "settings.guarded", std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  auto copy = engine::guarded::parseFile(text);
  if (!copy) return false;
  auto it = copy->values.find("turnJournal." + table);
  auto* journal = it == copy->values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return journal && !journal->empty();
}

// What the table's rule makes of a record's own dice and stakes.
int64_t byTheRules(const std::string& table, const TurnRecord& t) {
  if (table == "slotmachinescene") {
    int face = -1;
    for (int f = 0; f < game::rules::kFaces; ++f)
      if (t.stakes[size_t(f)] > 0) face = f;
    if (face < 0 || t.faces.size() != size_t(game::PayLines::kRows * game::PayLines::kColumns))
      return INT64_MIN;
    game::rules::SlotGrid grid{};
    for (size_t i = 0; i < t.faces.size(); ++i)
      grid[i / game::PayLines::kColumns][i % game::PayLines::kColumns] = t.faces[i];
    int factor = game::rules::slotFactor(game::rules::lineCounts(grid, face));
    return game::rules::slotWin(factor, t.stakes[size_t(face)]) - t.stakes[size_t(face)];
  }
  auto counts = game::rules::countFaces(t.faces.data(), t.faces.size());
  if (table == "multiplayerscene") {
    // Seat by seat, as the bank settled with each; a table of one seat keeps its stakes alone.
    EXPECT_GT(t.seats.size(), 1u) << "each seat's stakes kept";
    return game::rules::settleBank(counts, t.seats.empty() ? std::vector{t.stakes} : t.seats).net();
  }
  return game::rules::payout(counts, t.stakes).net();
}

struct Table {
  std::string name;
  std::string enter;                    // from the start to the first turn
  std::vector<std::string> turns;       // ways to play one whole turn, at rest again after it
  std::vector<std::string> firstTurns;  // those of them that need no turn before them
  std::string spinFirst, spinLater;     // a turn up to the press that makes it irrevocable
  double length;                        // seconds from that press to its end, and a little more
};

const Table kTables[] = {
    {"playscene",
     "load playscene\n",
     {"press Canvas/FaceButtons/FaceButton0\npress Canvas/PlaceYourBet/Card/Bet50\n"
      "press Canvas/FaceButtons/FaceButton4\npress Canvas/PlaceYourBet/Card/Bet10\npress Canvas/SpinButton\n"
      "wait 6\n",
      "press Canvas/SpinButton\nwait 6\n",    // the same stakes again
      "press Canvas/Bet2XButton\nwait 6\n"},  // the stakes doubled
     {},
     "press Canvas/FaceButtons/FaceButton2\npress Canvas/PlaceYourBet/Card/Bet10\npress Canvas/SpinButton\n",
     "press Canvas/SpinButton\n",
     5.5},
    {"slotmachinescene",
     "load slotmachinescene\npress Canvas/BetSizeButton\npress Canvas/BetSizeWindow/Card/Bet10\n",
     {"press Canvas/SpinButton\nwait 6\n"},
     {},
     "press Canvas/SpinButton\n",
     "press Canvas/SpinButton\n",
     5.5},
    {"multiplayerscene",
     "load multiplayerscene\nwait 6\n",
     {"press Canvas/SlotHandle/SpinButton\nwait 6\npress Canvas/SlotHandle/SpinButton\nwait 6\n"},
     {"press Canvas/SlotHandle/SpinButton\nwait 6\n"},
     "press Canvas/SlotHandle/SpinButton\n",
     "press Canvas/SlotHandle/SpinButton\nwait 6\npress Canvas/SlotHandle/SpinButton\n",
     5.5},
};

class TurnKillTest : public testing::TestWithParam<int> {};

TEST_P(TurnKillTest, EveryRestartFindsTheWalletOfTheTurnsPlayedToTheirEnd) {
  const Table& table = kTables[GetParam()];
  // SIXDICE_KILLS asks for a longer run than the suite's.
  const char* asked = std::getenv("SIXDICE_KILLS");
  const int kKills = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 110;
  std::mt19937 pick(unsigned(GetParam()) * 7919u + 17u);
  auto below = [&](int n) { return int(pick() % unsigned(n)); };
  testing_support::TempDir data;
  Stored last = startAndRead(data.path.string(), table.name);
  ASSERT_EQ(last.wallet, 1000);
  size_t turnsPlayed = 0;
  int completedAtStart = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    // A few whole turns, then one more killed anywhere from its press to after its end.
    int whole = below(3);
    double at = table.length * double(below(1000)) / 1000.0;
    std::string script = "seed " + std::to_string(kill) + "\n";
    if (last.wallet < 2000) {  // topped up before the scene reads the wallet
      script += "store set savedBalance int 5000\n";
      last.wallet = 5000;
    }
    script += table.enter;
    for (int i = 0; i < whole; ++i) {
      if (i == 0 && !table.firstTurns.empty())
        script += table.firstTurns[size_t(below(int(table.firstTurns.size())))];
      else
        script += table.turns[i == 0 ? 0 : size_t(below(int(table.turns.size())))];
    }
    script +=
        (whole == 0 ? table.spinFirst : table.spinLater) + "wait " + std::to_string(at) + "\nprint wallet\n";
    SCOPED_TRACE("kill " + std::to_string(kill) + ": " + std::to_string(whole) + " whole turns, then " +
                 std::to_string(at) + " s into the next");
    std::string killedAt = runUntilThenSignal(data.path.string(), script, "wallet", SIGKILL);
    ASSERT_FALSE(killedAt.empty());
    completedAtStart += leftOpen(data.path, table.name);

    Stored now = startAndRead(data.path.string(), table.name);
    size_t played = size_t(whole) + 1;  // the killed turn too: finished, or completed at the start
    turnsPlayed += played;
    ASSERT_EQ(now.turns.size(), std::min(turnsPlayed, game::TurnHistory::kKept)) << "every turn recorded";
    int64_t expected = last.wallet;
    for (size_t i = now.turns.size() - played; i < now.turns.size(); ++i) {
      const TurnRecord& t = now.turns[i];
      EXPECT_EQ(t.coins, byTheRules(table.name, t)) << "turn " << i << " paid by its rule";
      expected += t.coins;
    }
    ASSERT_EQ(now.wallet, expected) << "the wallet of the turns played to their end (killed at " << killedAt
                                    << ")";
    ASSERT_EQ(startAndRead(data.path.string(), table.name), now) << "nothing paid twice";
    last = now;
  }
  RecordProperty("kills", kKills);
  RecordProperty("turns", int(turnsPlayed));
  RecordProperty("completedAtStart", completedAtStart);
  std::printf("[ figures  ] %s: %d kills, %zu turns, %d completed at the next start\n", table.name.c_str(),
              kKills, turnsPlayed, completedAtStart);
  EXPECT_GT(completedAtStart, kKills / 5) << "many kills fell inside a turn";
}

INSTANTIATE_TEST_SUITE_P(Tables, TurnKillTest, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) { return kTables[i.param].name; });

}  // namespace
