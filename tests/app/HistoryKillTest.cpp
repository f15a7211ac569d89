// A kill -9 right after a turn leaves the table's history and the wallet in agreement: the
// turn's record and the wallet it left are one write.
#include <gtest/gtest.h>

#include <csignal>
#include <numeric>
#include <string>

#include "game/wallet/TurnHistory.hpp"
#include "support/Fixture.hpp"
#include "support/GameProcess.hpp"
#include "support/StoredTurns.hpp"

namespace {

using testing_support::runGame;
using testing_support::runUntilThenSignal;

using Stored = testing_support::StoredTurns;
using testing_support::startAndRead;

TEST(HistoryKillTest, AKillRightAfterATurnLeavesTheHistoryAndTheWalletInAgreement) {
  // Stakes 50 on one face and 10 on another, 60 a turn. Three lost turns would cost 180 of the
  // starting 1000, so every turn in the scripts can be paid for.
  const std::string classicTurn =
      "press Canvas/FaceButtons/FaceButton0\npress Canvas/PlaceYourBet/Card/Bet50\n"
      "press Canvas/FaceButtons/FaceButton3\npress Canvas/PlaceYourBet/Card/Bet10\npress Canvas/SpinButton\n";
  const std::string slotTurn = "press Canvas/SpinButton\n";
  struct Case {
    const char* name;
    std::string table, script;
    // Counts the last turn too, although the kill cuts its show short.
    size_t turns;
  };
  // The waits of 6 let one turn end before the next begins; the last wait alone picks the moment
  // of the kill. The slot's bet size is set once, ahead of its first spin.
  const Case cases[] = {
      {"classic table, killed as the coins fly", "playscene",
       "load playscene\n" + classicTurn + "wait 6\n" + classicTurn + "wait 6\n" + classicTurn + "wait 3.4\n",
       3},
      {"classic table, killed at rest", "playscene",
       "load playscene\n" + classicTurn + "wait 6\n" + classicTurn + "wait 8\n", 2},
      {"slot machine, killed as the lines show", "slotmachinescene",
       "load slotmachinescene\npress Canvas/BetSizeButton\npress Canvas/BetSizeWindow/Card/Bet10\n" +
           slotTurn + "wait 6\n" + slotTurn + "wait 6\n" + slotTurn + "wait 4.5\n",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir data;
    // The signal follows the printed wallet line, so this is the balance the running game held
    // just before it died.
    std::string killedAt =
        runUntilThenSignal(data.path.string(), c.script + "print wallet\n", "wallet", SIGKILL);
    Stored s = startAndRead(data.path.string(), c.table);
    ASSERT_EQ(s.turns.size(), c.turns) << "every finished turn kept";
    // A turn's coins are its net result and may be negative: a lost 60 counts as -60 and leaves
    // 940. The int64_t start value keeps the sum in 64 bits.
    int64_t won = std::accumulate(s.turns.begin(), s.turns.end(), int64_t(0),
                                  [](int64_t sum, const game::TurnRecord& t) { return sum + t.coins; });
    EXPECT_EQ(s.wallet, 1000 + won) << "the first-start wallet and every turn's coins";
    // History and wallet could agree with each other and both be a turn behind; comparing with the
    // balance printed before the kill rules that out.
    EXPECT_EQ("wallet " + std::to_string(s.wallet), killedAt) << "what the killed game held";
  }
}

// A kill -9 anywhere in a throw or a spin never undoes it: the next start completes the turn, its
// record and the wallet in one write, once.
TEST(HistoryKillTest, ATurnKilledAtAnyMomentIsCompletedAtTheNextStartOnce) {
  struct Table {
    std::string name, spin;  // the table, and a turn up to its throw or spin
    int64_t staked;          // -1: the computer players' own choice
    size_t outcomes;         // dice, the slot's cells, or reels
  };
  const Table tables[] = {
      {"playscene",
       "load playscene\npress Canvas/FaceButtons/FaceButton0\npress Canvas/PlaceYourBet/Card/Bet50\n"
       "press Canvas/SpinButton\n",
       50, 6},
      {"slotmachinescene",
       "load slotmachinescene\npress Canvas/BetSizeButton\npress Canvas/BetSizeWindow/Card/Bet10\n"
       "press Canvas/SpinButton\n",
       10, 15},
      {"multiplayerscene", "load multiplayerscene\nwait 6\npress Canvas/SlotHandle/SpinButton\n", -1, 6},
  };
  for (const Table& t : tables) {
    int won = 0;
    // Steps of 0.2 s from 0 to 4.0 s give 21 kills a table, each in a new folder. Whole tenths
    // keep the steps exact.
    for (int tenths = 0; tenths <= 40; tenths += 2) {
      SCOPED_TRACE(t.name + ", killed " + std::to_string(tenths / 10.0) + " s into the turn");
      testing_support::TempDir data;
      // The seed follows the moment, so the turns differ along the sweep but can be repeated: 34
      // tenths runs with seed 34 and a wait of 3.4 s.
      std::string script = "seed " + std::to_string(tenths) + "\n" + t.spin + "wait " +
                           std::to_string(tenths / 10.0) + "\nprint wallet\n";
      std::string killedAt = runUntilThenSignal(data.path.string(), script, "wallet", SIGKILL);
      Stored s = startAndRead(data.path.string(), t.name);
      // Has to stop the test on failure, as turns[0] is read below.
      ASSERT_EQ(s.turns.size(), 1u) << "the turn, finished before the kill or at the start";
      if (t.staked >= 0) {
        EXPECT_EQ(std::accumulate(s.turns[0].stakes.begin(), s.turns[0].stakes.end(), int64_t(0)), t.staked);
      }
      EXPECT_EQ(s.turns[0].faces.size(), t.outcomes);
      // Unlike the test above, killedAt only goes into the message: a kill in mid-turn can come
      // before the wallet is settled.
      EXPECT_EQ(s.wallet, 1000 + s.turns[0].coins)
          << "the wallet and the turn agree (killed at " << killedAt << ")";
      // One more start on the same folder: a turn that won 50 must still show one record and 1050,
      // not two and 1100.
      Stored again = startAndRead(data.path.string(), t.name);
      EXPECT_EQ(again.turns.size(), 1u) << "completed once";
      EXPECT_EQ(again.wallet, s.wallet) << "paid once";
      EXPECT_EQ(runGame(data.path.string(), "store get turnJournal." + t.name + "\n"),
                "turnJournal." + t.name + " \n");
      won += s.turns[0].coins > 0;
    }
    // With losing turns alone, the sweep would never check that a win is paid, and paid once.
    EXPECT_GT(won, 0) << t.name << ": some of the turns won";
  }
}

}  // namespace
