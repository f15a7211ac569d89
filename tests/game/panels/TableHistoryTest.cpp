// Every table keeps its last ten turns: after eleven, the history holds the last ten in order,
// each as the turn was played, and the history panel shows them newest first.
#include <gtest/gtest.h>

#include "engine/base/ProcessState.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LineChart.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/multiplayerscene/MPTableFixture.hpp"
#include "game/playscene/PlaySceneFixture.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/simulatescene/SimulateFixture.hpp"
#include "game/slotmachine/SlotMachineFixture.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnStats.hpp"
#include "support/HistoryCheck.hpp"

namespace {

using game::TurnRecord;
using testing_support::expectLastTen;
// One turn more than the ten kept, so the turn of t = 0 must drop out and those of t = 1 to 10
// remain.
constexpr int kTurns = 11;

class ClassicHistory : public testing_support::PlaySceneTest {
 protected:
  // A new process on the same data folder: what is stored is all that is left.
  void freshProcessOnTheSameFolder() {
    // The world and the process state are dropped before the store opens again on dataDir, so what
    // is read afterwards comes from the folder; the scenes are registered anew before one is
    // opened by name.
    engine::World::resetForTests();
    engine::ProcessState::reset();
    engine::SettingsStore::open(dataDir);
    game::registerScenes();
  }
};
class SlotHistory : public testing_support::SlotMachineTest {};
class BankHistory : public testing_support::MPTableTest {};
class RollerHistory : public testing_support::SimulateTest {};

TEST_F(ClassicHistory, ElevenTurnsLeaveTheLastTenWithTheirStakesDiceAndCoins) {
  open(1000);
  std::vector<TurnRecord> played;
  for (int t = 0; t < kTurns; ++t) {
    TurnRecord want;
    // Read before the stakes leave the wallet, so the coins below are the turn's net, stakes
    // included.
    int32_t before = wallet();
    // b is two faces on from a, modulo six, so the two stakes never share a face: at t = 4, a is 4
    // and b is 0.
    int a = t % 6, b = (t + 2) % 6;
    stake(a, 50);
    stake(b, 10);
    want.stakes[size_t(a)] = 50;
    want.stakes[size_t(b)] = 10;
    // Every third turn pays face a twice; the others show six different faces or a pair of b.
    std::vector<int> dice = t % 3 == 0 ? std::vector{a, a, (a + 1) % 6, (a + 3) % 6, (a + 4) % 6, (a + 5) % 6}
                            : t % 3 == 1 ? std::vector{0, 1, 2, 3, 4, 5}
                                         : std::vector{b, (b + 1) % 6, b, (b + 3) % 6, b, (b + 5) % 6};
    want.faces = dice;
    for (int d : dice)
      engine::Random::script({d});
    press("Canvas/SpinButton");
    finishTurn();
    want.coins = int64_t(wallet()) - before;
    played.push_back(want);
  }
  // Turn 0 has 50 on face 0 and 10 on face 2. Face 0 shows twice, so 150 comes back for the 60
  // staked: a net of +90.
  EXPECT_EQ(played[0].coins, 50 * 2 - 10) << "the table paid as its rules say";
  EXPECT_EQ(played[1].coins, -60);
  // Turn 2 has 50 on face 2 and 10 on face 4. Face 4 shows on three dice and brings back 40, face
  // 2 does not show: 40 - 60 = -20.
  EXPECT_EQ(played[2].coins, 10 * 3 - 50);
  expectLastTen("playscene", played);

  // The panel, from the gear: newest first, ten rows.
  press("Canvas/SettingsButton");
  press("Canvas/SettingsPanel/Card/HistoryButton");
  frames(1);
  EXPECT_FALSE(at("Canvas/SettingsPanel").activeSelf());
  ASSERT_TRUE(at("Canvas/HistoryPanel").activeSelf());
  const std::string rows = "Canvas/HistoryPanel/Card/Rows/";
  EXPECT_EQ(text(rows + "Turn0/Coins"), "\u221260") << "turn 11: six different faces";
  EXPECT_EQ(text(rows + "Turn1/Coins"), "+90") << "turn 10: a pair of the 50 stake's face";
  // At t = 10 the first face is 10 % 6 = 4 and the second 12 % 6 = 0, hence 50 on face 4 and 10 on
  // face 0.
  EXPECT_EQ(text(rows + "Turn0/Stake4Amount"), "50");
  EXPECT_EQ(text(rows + "Turn0/Stake0Amount"), "10");
  EXPECT_NE(find(rows + "Turn9"), nullptr);
  EXPECT_EQ(find(rows + "Turn10"), nullptr) << "ten kept";
  EXPECT_FALSE(at("Canvas/HistoryPanel/Card/Empty").activeSelf());
  engine::EventSystem::key(engine::EventSystem::Key::Escape);
  EXPECT_FALSE(at("Canvas/HistoryPanel").activeSelf()) << "Escape closes it";
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "playscene") << "and leaves the table alone";
}

// A row lays its stakes out as wide as their amounts, so even six of the largest never run into
// each other or the dice; the dice of a face that paid stand on gold.
TEST_F(ClassicHistory, ARowsStakesNeverOverlapAndThePayingDiceAreMarked) {
  TurnRecord wide;
  wide.time = 1798000000;
  wide.stakes = {9999, 100, 10000, 5, 2147483647, 20};
  wide.faces = {0, 0, 2, 3, 4, 5};  // the 9999 on a pair pays; the others are on one die
  wide.coins = 9999 * 2 + 9999 - (9999 + 100 + 10000 + 5 + 2147483647 + 20);
  engine::SettingsStore::instance().setString(game::TurnHistory::keyFor("playscene"),
                                              game::TurnHistory::encode({wide}));
  open(1000);
  press("Canvas/SettingsButton");
  press("Canvas/SettingsPanel/Card/HistoryButton");
  frames(1);
  const std::string row = "Canvas/HistoryPanel/Card/Rows/Turn0/";
  std::vector<std::pair<std::string, engine::Rect>> parts;
  for (int f = 0; f < 6; ++f)
    for (const char* part : {"Face", "Amount"})
      parts.emplace_back(
          "Stake" + std::to_string(f) + part,
          at(row + "Stake" + std::to_string(f) + part).getComponent<engine::RectTransform>()->screenRect());
  for (int i = 0; i < 6; ++i)
    parts.emplace_back(
        "Face" + std::to_string(i),
        at(row + "Face" + std::to_string(i)).getComponent<engine::RectTransform>()->screenRect());
  parts.emplace_back("Coins", at(row + "Coins").getComponent<engine::RectTransform>()->screenRect());
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const engine::Rect &a = parts[i].second, &b = parts[j].second;
      const bool apart = a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h;
      EXPECT_TRUE(apart) << parts[i].first << " and " << parts[j].first;
    }
  EXPECT_NE(find(row + "Face0Paid"), nullptr);
  EXPECT_NE(find(row + "Face1Paid"), nullptr);
  for (int i = 2; i < 6; ++i)
    EXPECT_EQ(find(row + "Face" + std::to_string(i) + "Paid"), nullptr) << "one die of its face: no pay";
}

// The statistics agree with the turns played, the chart's points are the wallet after each turn,
// they survive a restart and the panel shows them; a reset clears them.
TEST_F(ClassicHistory, TheStatisticsSumTheTurnsChartTheWalletAndSurviveARestart) {
  open(1000);
  std::vector<int64_t> wallets{1000};
  int64_t staked = 0, net = 0, biggest = 0;
  for (int t = 0; t < 12; ++t) {
    int32_t before = wallet();
    stake(t % 6, 50);
    stake((t + 1) % 6, 10);
    // Turns 0, 4 and 8 win with the 50 stake's face: it shows three times for faces 0 and 2, twice
    // for face 4, for +140, +90 and +140. The other nine lose 60 each, so the net is -170 and the
    // wallet ends at 830.
    std::vector<int> dice =
        t % 4 == 0 ? std::vector{t % 6, t % 6, 0, 1, 2, 3} : std::vector{0, 1, 2, 3, 4, 5};
    for (int d : dice)
      engine::Random::script({d});
    press("Canvas/SpinButton");
    finishTurn();
    wallets.push_back(wallet());
    staked += 60;
    net += int64_t(wallet()) - before;
    biggest = std::max<int64_t>(biggest, int64_t(wallet()) - before);
    // After a finished turn this forgets the stakes without moving coins, so the next turn starts
    // from an empty table.
    press("Canvas/ResetButton");
  }
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    const game::TableStats s = game::TurnStats::read("playscene");
    EXPECT_EQ(s.turns, 12);
    EXPECT_EQ(s.staked, staked);
    EXPECT_EQ(s.net, net);
    EXPECT_EQ(s.biggestWin, biggest);
    EXPECT_EQ(s.wallets, wallets) << "the start, then the wallet after each turn";
    // The history's last ten turns are the last ten the statistics counted.
    auto turns = game::TurnHistory::read("playscene");
    ASSERT_EQ(turns.size(), 10u);
    int64_t lastTen = 0;
    for (const auto& t : turns)
      lastTen += t.coins;
    // wallets[2] is the wallet after the second turn, where the last ten begin: 830 - 1080 = -250.
    EXPECT_EQ(lastTen, wallets.back() - wallets[2]);
  };
  check("played");
  freshProcessOnTheSameFolder();
  check("after a restart");
  openScene("playscene", stored(), 1080, 1920);
  press("Canvas/StatsButton");
  const std::string card = "Canvas/StatsPanel/Card/";
  EXPECT_EQ(text(card + "Turns"), "12");
  EXPECT_EQ(text(card + "Staked"), std::to_string(staked));
  // The net is what came back less what was staked, so adding the stakes gives the coins returned:
  // -170 + 720 = 550.
  EXPECT_EQ(text(card + "Won"), std::to_string(net + staked)) << "the coins that came back";
  // A face on k of six fair dice brings back k + 1 times its stake from k = 2 up. The mean of k +
  // 1 is 2; taking off 0.335 for no die and 0.804 for a single one leaves 0.861.
  EXPECT_EQ(text(card + "Exact"), "The table's own return: 86.1%");
  auto* chart = at(card + "Chart").getComponent<engine::LineChart>();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->values(), std::vector<double>(wallets.begin(), wallets.end()));
  EXPECT_EQ(chart->level(), 1000.0) << "the start, dashed";
  EXPECT_FALSE(at(card + "Empty").activeSelf());
  engine::EventSystem::key(engine::EventSystem::Key::Escape);
  EXPECT_FALSE(at("Canvas/StatsPanel").activeSelf());

  game::StaticVar_Global::resetProgress();
  EXPECT_EQ(game::TurnStats::read("playscene"), game::TableStats{}) << "a reset clears them";
}

TEST_F(SlotHistory, ElevenSpinsLeaveTheLastTenWithTheGridThePayingLinesAndCoins) {
  open(1000);
  choose(10, 2);
  std::vector<TurnRecord> played;
  for (int t = 0; t < kTurns; ++t) {
    // Spin by spin: nothing, the top row, then the V, which crosses every other line twice.
    Grid g = t % 3 == 0   ? only(2, {{1, 0}})
             : t % 3 == 1 ? only(2, {{0, 0}, {0, 1}, {0, 2}})
                          : only(2, {{0, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}});
    TurnRecord want;
    want.stakes[2] = 10;
    for (const auto& row : g)
      want.faces.insert(want.faces.end(), row.begin(), row.end());
    // A line pays with the face on two of its cells or more.
    for (int line = 0; line < 5; ++line) {
      int n = 0;
      for (auto [r, c] : game::PayLines::kCells[size_t(line)])
        n += g[size_t(r)][size_t(c)] == 2;
      if (n >= 2) want.payingLines.push_back(line);
    }
    // The face and the amount are chosen once, before the loop; the 10 coins leave the wallet
    // within the spin, so a spin without a win reads -10.
    int32_t before = wallet();
    spin(g);
    want.coins = int64_t(wallet()) - before;
    played.push_back(want);
    for (int i = 0; i < 5 * 60 && !interactable("Canvas/SpinButton"); ++i)
      frames(1);
  }
  EXPECT_EQ(played[0].coins, -10);
  EXPECT_EQ(played[1].coins, 10 * 5 - 10) << "three on a straight line";
  EXPECT_EQ(played[2].payingLines, (std::vector{0, 1, 3, 4}));
  expectLastTen("slotmachinescene", played);
}

// Nothing is scripted here, so the expected record is read off the table once the turn is over.
TEST_F(BankHistory, ElevenTurnsLeaveTheLastTenWithTheSeatsStakesTheReelsAndTheBanksCoins) {
  open(720);
  std::vector<TurnRecord> played;
  for (int t = 0; t < kTurns; ++t) {
    // From the second turn on, the same button first starts a new game and then spins, so it is
    // pressed twice with a wait for ALLOW_SPIN in between.
    if (t) {
      for (int i = 0; i < 5 * 60 && !interactable(kSpin); ++i)
        frames(1);
      press(kSpin);  // "New Game"
    }
    int32_t before = wallet();
    until(game::MPGameState::ALLOW_SPIN);
    press(kSpin);
    until(game::MPGameState::GAMEOVER);
    // What the table shows: the seats' chips, the six reels' faces, the bank's wallet.
    TurnRecord want;
    // The record keeps one stake for each face, so the five seats' bets on a face are added up.
    for (int s = 0; s < 5; ++s)
      for (size_t f = 0; f < 6; ++f)
        want.stakes[f] += seat(s).playersBetAmount[f];
    for (int r = 0; r < 6; ++r) {
      auto* face =
          at("Board/Result" + std::to_string(r) + "/Cells/Face").getComponent<engine::SpriteRenderer>();
      // The sprite on the reel is turned back into a face number, which ties the history to the
      // picture the player saw.
      want.faces.push_back(game::faceIndexFromSpriteName(face->sprite()));
    }
    want.coins = int64_t(wallet()) - before;
    played.push_back(want);
  }
  expectLastTen("multiplayerscene", played);
}

TEST_F(RollerHistory, ElevenThrowsLeaveTheLastTenWithTheirDice) {
  open();
  std::vector<TurnRecord> played;
  for (int t = 0; t < kTurns; ++t) {
    // Neighbouring throws differ in their first die, so a history shifted by one turn would not
    // match.
    Faces faces{t % 6, (t + 1) % 6, (t + 1) % 6, (t + 3) % 6, (t + 4) % 6, (t * 5) % 6};
    throwWith(faces);
    for (int i = 0; i < 3 * 60 && !at("Canvas/RollButton").activeSelf(); ++i)
      frames(1);
    TurnRecord want;
    want.faces.assign(faces.begin(), faces.end());
    played.push_back(want);
  }
  expectLastTen("simulatescene", played);
  press("Canvas/GameSettingsButton");
  press("Canvas/GameSettingsPanel/Card/HistoryButton");
  frames(1);
  EXPECT_EQ(find("Canvas/HistoryPanel/Card/Rows/Turn0/Coins"), nullptr) << "the roller plays for no coins";
  EXPECT_NE(find("Canvas/HistoryPanel/Card/Rows/Turn0/Face5"), nullptr);
}

}  // namespace
