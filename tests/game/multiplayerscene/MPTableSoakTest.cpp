// Many seeded turns at the computer-player table through the real components: the bank's mean
// gain per staked coin is the edge the payout rule gives, no coin is made or lost between the bank
// and the computer players, and with rewards and visits home the wallet and the store agree.
#include <cmath>
#include <random>

#include "game/multiplayerscene/MPTableFixture.hpp"

using game::MPGameState;

namespace {

// Watches the hub ahead of every scene component (it subscribes first): the seats' purses and the
// wallet when a betting round begins, and what the bank is due when the reels have stopped.
struct Probe {
  int64_t seatsAtBetting = 0, walletAtBetting = 0;
  int64_t staked = 0, due = 0;
  static int64_t seats() {
    int64_t sum = 0;
    for (int i = 0; i < 5; ++i)
      if (auto* g = engine::World::get().find("Canvas/Seat" + std::to_string(i)))
        sum += g->getComponent<game::MP_Player>()->playersBalance;
    return sum;
  }
  void HandleOnMPStateChange() {
    auto s = game::MP_GameStateManager::Instance().gameState();
    if (s == MPGameState::BETTING) {
      seatsAtBetting = seats();
      walletAtBetting = game::StaticVar_Global::currentBalance();
    } else if (s == MPGameState::GAMEOVER) {
      staked = due = 0;
      for (int i = 0; i < 5; ++i) {
        auto* p =
            engine::World::get().find("Canvas/Seat" + std::to_string(i))->getComponent<game::MP_Player>();
        for (size_t f = 0; f < 6; ++f) {
          int64_t stake = p->playersBetAmount[f];
          int count = game::MP_Manager::finalResult()[f];
          staked += stake;
          due += count < 2 ? stake : -stake * count;
        }
      }
    }
  }
  // From the betting to the settled end of a turn the bank gains exactly what the seats lose.
  bool conserved() const {
    return (game::StaticVar_Global::currentBalance() - walletAtBetting) + (seats() - seatsAtBetting) == 0;
  }
};

class MPTableSoak : public testing_support::MPTableTest {
 protected:
  Probe probe;
  void SetUp() override {
    game::MP_GameStateManager::Instance().subscribe({&probe, &Probe::HandleOnMPStateChange});
  }
  void TearDown() override {
    game::MP_GameStateManager::Instance().unsubscribe({&probe, &Probe::HandleOnMPStateChange});
    MPTableTest::TearDown();
  }
  // Plays from the press of "New Game" (or the seating) to the end of the turn.
  void playOn() {
    until(MPGameState::ALLOW_SPIN, 12);
    press(kSpin);
    until(MPGameState::GAMEOVER, 6);
  }
};

// A face on two or more of six reels pays each stake count times; on fewer the bank keeps it.
double exactEdge() {
  double edge = 0;
  for (int k = 0; k <= 6; ++k) {
    double ways = std::tgamma(7) / (std::tgamma(k + 1) * std::tgamma(7 - k));
    double p = ways * std::pow(1.0 / 6, k) * std::pow(5.0 / 6, 6 - k);
    edge += p * (k < 2 ? 1.0 : -double(k));
  }
  return edge;
}

TEST_F(MPTableSoak, TheBanksGainPerStakedCoinIsTheRulesEdge) {
  open(5000);
  engine::Random::clearScript();
  engine::Random::seed(31);
  double sumNet = 0, sumStaked = 0;
  std::vector<std::pair<double, double>> perTurn;
  for (int turn = 0; turn < 800; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (turn > 0) press(kSpin);
    playOn();
    frames(1);
    ASSERT_TRUE(probe.conserved());
    perTurn.push_back({double(probe.due), double(probe.staked)});
    sumNet += double(probe.due);
    sumStaked += double(probe.staked);
  }
  double r = sumNet / sumStaked, residuals = 0;
  for (auto [net, staked] : perTurn)
    residuals += (net - r * staked) * (net - r * staked);
  double standardError = std::sqrt(residuals) / sumStaked;
  EXPECT_NEAR(r, exactEdge(), 4 * standardError) << "over " << sumStaked << " coins staked";
}

TEST_F(MPTableSoak, AThousandTurnsWithRewardsAndVisitsHomeKeepTheLedger) {
  open(1000);
  engine::Random::clearScript();
  engine::Random::seed(2026);
  std::mt19937 gen(7);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
  int rewards = 0, visits = 0;
  bool seated = true;  // the first turn is seated by the scene's start
  for (int turn = 0; turn < 1000; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (pick(20) == 0) {  // coins spent at another table: the next press offers the reward
      game::StaticVar_Global::setCurrentBalance(pick(101));
      game::StaticVar_Global::saveCurrentBalance();
    }
    if (!seated) {
      if (game::StaticVar_Global::currentBalance() <= 100) {
        press(kSpin);
        ASSERT_EQ(state(), MPGameState::GAMEOVER) << "no turn without the bank's coins";
        frames(1);
        press("Canvas/WatchAndGetRewardWindow/Panel/Card/CollectRewardButton");
        frames(1);
        ads.videos.back()->finish();
        int64_t before = wallet();
        waitSeconds(3);
        ASSERT_EQ(wallet(), before + 1000);
        ASSERT_EQ(stored(), wallet());
        ASSERT_EQ(text("Canvas/Balance/Value"), "$" + std::to_string(wallet()));
        ++rewards;
      }
      if (pick(50) == 0) {
        press("Canvas/HomeButton");
        waitSeconds(0.6);
        press("Canvas/MultiPlayerButton");
        frames(2);
        ++visits;
      } else {
        press(kSpin);
      }
    }
    seated = false;
    int64_t before = wallet();
    playOn();
    ASSERT_EQ(wallet(), before + probe.due) << "the bank moved by exactly what the reels say";
    ASSERT_EQ(stored(), wallet()) << "saved at the settlement";
    frames(1);
    ASSERT_TRUE(probe.conserved());
  }
  EXPECT_GT(rewards, 0);
  EXPECT_GT(visits, 0);
}

}  // namespace
