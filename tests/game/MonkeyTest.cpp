// A seeded monkey plays the whole game: it taps every control of every scene, the advertisements'
// close buttons included, types into text fields and waits at random. Over many seeds it checks
// that nothing stays covered for good, that the wallet never goes below zero, that the ledger of
// stakes, payouts and rewards is exact, that the store holds the wallet when a run ends, and that
// every dice roller throw runs through its states in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/services/AdClient.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/Game.hpp"
#include "game/ads/LocalAdNetwork.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/pieces/MP_Player.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/dice/PlayScene_DiceScript.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"

namespace {

using engine::GameObject;
using engine::World;
using game::PlayScene_StaticVar;
using game::PlaySceneGameState;

// The shipped ad network, with each rewarded video wrapped so the monkey sees it close.
class WatchedAds : public engine::AdClient {
 public:
  explicit WatchedAds(std::unique_ptr<engine::AdClient> inner) : inner_(std::move(inner)) {}
  int videosClosed = 0;

  void initialize(std::function<void()> done) override { inner_->initialize(std::move(done)); }
  void loadInterstitial(const std::string& unit, InterstitialLoaded done) override {
    inner_->loadInterstitial(unit, std::move(done));
  }
  void loadRewarded(const std::string& unit, RewardedLoaded done) override {
    inner_->loadRewarded(
        unit, [this, done](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> e) {
          done(ad ? std::make_shared<Video>(ad, this) : nullptr, e);
        });
  }

 private:
  struct Video : engine::RewardedAd {
    std::shared_ptr<engine::RewardedAd> inner;
    Video(std::shared_ptr<engine::RewardedAd> ad, WatchedAds* owner) : inner(std::move(ad)) {
      inner->onOpened = [this] {
        if (onOpened) onOpened();
      };
      inner->onClosed = [this, owner] {
        ++owner->videosClosed;
        if (onClosed) onClosed();
      };
      inner->onFailedToOpen = [this](const engine::AdError& e) {
        if (onFailedToOpen) onFailedToOpen(e);
      };
    }
    bool isReady() const override { return inner->isReady(); }
    void show(std::function<void(const engine::AdReward&)> onReward) override {
      inner->show(std::move(onReward));
    }
    void destroy() override { inner->destroy(); }
    std::string description() const override { return inner->description(); }
  };
  std::unique_ptr<engine::AdClient> inner_;
};

// Keeps the ledger of the classic table from its hub: stakes thrown and payouts, each turn once.
struct TableLedger {
  int64_t thrown = 0;
  int64_t payouts = 0;
  int64_t turns = 0;
  PlaySceneGameState last = PlaySceneGameState::START;
  void HandleOnPlayStateChange() {
    auto s = game::PlayScene_GameStateManager::Instance().gameState();
    if (s == last) return;  // a nested change reaches later subscribers twice
    last = s;
    if (s == PlaySceneGameState::SPINNING) {
      ++turns;
      for (int32_t b : PlayScene_StaticVar::betAmount())
        thrown += b;
    } else if (s == PlaySceneGameState::RESULT_CALCULATED) {
      int counts[6] = {};
      for (int i = 0; i < 6; ++i)
        if (GameObject* die = World::get().find("Board/Die" + std::to_string(i)))
          counts[die->getComponent<game::PlayScene_DiceScript>()->diceValue % 6]++;
      // A staked face on two or more dice pays its stake per die and returns the stake.
      for (size_t f = 0; f < 6; ++f)
        if (counts[f] >= 2) payouts += int64_t(PlayScene_StaticVar::betAmount()[f]) * (counts[f] + 1);
    }
  }
};

// Keeps the slot machine's ledger from its hub: each spin's stake and its win.
struct SlotLedger {
  int64_t thrown = 0;
  int64_t payouts = 0;
  int64_t turns = 0;
  game::Slot_GameState last = game::Slot_GameState::START;
  void HandleOnStateChange() {
    auto s = game::SlotScene_GameStateManager::Instance().gameState();
    if (s == game::Slot_GameState::SPINNING && last != s) {
      ++turns;
      thrown += game::Slot_Manager::betSize();
    } else if (s == game::Slot_GameState::GAMEOVER && last != s) {
      payouts += game::Slot_ResultManager::totalWinAmount();
    }
    last = s;
  }
};

// Keeps the bank's ledger at the computer-player table from its hub: at each turn's end, what the
// seats' stakes and the reels say the bank collects less what it pays.
struct BankLedger {
  int64_t net = 0;
  int64_t turns = 0;
  game::MPGameState last = game::MPGameState::START;
  void HandleOnMPStateChange() {
    auto s = game::MP_GameStateManager::Instance().gameState();
    if (s == game::MPGameState::GAMEOVER && last != s) {
      ++turns;
      for (int seat = 0; seat < 5; ++seat) {
        GameObject* g = World::get().find("Canvas/Seat" + std::to_string(seat));
        auto* p = g ? g->getComponent<game::MP_Player>() : nullptr;
        if (!p) continue;
        for (size_t f = 0; f < 6; ++f) {
          int count = game::MP_Manager::finalResult()[f];
          net += count < 2 ? int64_t(p->playersBetAmount[f]) : -int64_t(p->playersBetAmount[f]) * count;
        }
      }
    }
    last = s;
  }
};

// Watches the dice roller's hub: every throw runs through its six states in order, from a press
// made at rest, and ends sorted.
struct RollerWatch {
  using S = game::Simulate_GameState;
  S last = S::START;
  int64_t throws = 0;
  std::string fault;
  void HandleOnSimulateStateChange() {
    S s = game::Simulate_GameStateManager::Instance().gameState();
    bool next = s == S::START || (s == S::SPINNING && (last == S::START || last == S::SORTED)) ||
                (s != S::SPINNING && int(s) == int(last) + 1);
    if (!next && fault.empty())
      fault = "the roller went from " + std::string(game::stateName(last)) + " to " +
              std::string(game::stateName(s));
    if (s == S::SORTED) ++throws;
    last = s;
  }
};

class MonkeyTest : public testing_support::GameTest, public testing::WithParamInterface<int> {
 protected:
  // What the shard's games did, for the figures of a long run.
  struct Figures {
    int64_t games = 0, taps = 0, frames = 0, turns = 0, spins = 0, bankTurns = 0, videos = 0,
            dailyRewards = 0, tableVisits = 0, throws = 0;
  } figures;
  std::mt19937 gen;
  bool trace_ = false;
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
  double now() { return engine::Time::time(); }

  void collect(GameObject& g, std::vector<GameObject*>& out) {
    if (!g.activeInHierarchy()) return;
    if (g.getComponent<engine::Button>() || g.getComponent<engine::InputField>()) out.push_back(&g);
    for (auto& c : g.children())
      collect(*c, out);
  }
  std::vector<GameObject*> controls() {
    std::vector<GameObject*> out;
    for (GameObject* r : World::get().roots())
      collect(*r, out);
    return out;
  }
  static bool pressable(GameObject& g) { return engine::EventSystem::whyNotPressable(g).empty(); }

  std::string randomText() {
    static const char* samples[] = {"7",        "25",    "0",     "-3",  "abc", "1e3", "999999999999",
                                    "<b>x</b>", "  12 ", "Ná me", "2.5", ""};
    return samples[pick(int(std::size(samples)))];
  }
  double randomWait() {
    int r = pick(100);
    if (r < 70) return 0.05 * pick(6);
    if (r < 95) return 0.3 + 0.1 * pick(18);
    return 2 + pick(7);
  }
  int64_t openStakes() {
    if (engine::SceneManager::activeSceneName() != "playscene") return 0;
    auto s = game::PlayScene_GameStateManager::Instance().gameState();
    if (s != PlaySceneGameState::START && s != PlaySceneGameState::DICE_BUTTON_CLICKED &&
        s != PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED)
      return 0;
    return PlayScene_StaticVar::getTotalBetAmount();
  }

  // One game: returns an empty text, or what went wrong.
  std::string play(int seed, int taps) {
    freshGame();
    gen.seed(uint32_t(seed));
    engine::Random::seed(uint64_t(seed));
    auto owned = std::make_unique<WatchedAds>(
        std::make_unique<game::LocalAdNetwork>(game::LocalAdNetwork::Settings{0.2 + 0.1 * pick(8), 0.8}));
    WatchedAds& ads = *owned;
    engine::AdClient::install(std::move(owned));
    int32_t start = 50 * pick(30);  // some starts too poor to stake much
    engine::SettingsStore::instance().setInt("savedBalance", start);
    TableLedger ledger;
    auto& hub = game::PlayScene_GameStateManager::Instance();
    hub.subscribe({&ledger, &TableLedger::HandleOnPlayStateChange});
    SlotLedger slot;
    auto& slotHub = game::SlotScene_GameStateManager::Instance();
    slotHub.subscribe({&slot, &SlotLedger::HandleOnStateChange});
    BankLedger bank;
    auto& bankHub = game::MP_GameStateManager::Instance();
    bankHub.subscribe({&bank, &BankLedger::HandleOnMPStateChange});
    RollerWatch roller;
    auto& rollerHub = game::Simulate_GameStateManager::Instance();
    rollerHub.subscribe({&roller, &RollerWatch::HandleOnSimulateStateChange});
    int64_t daily = 0, rebase = 0;
    load("mainmenuscene");
    double lastPressable = now();
    bool inTable = false;
    for (int t = 0; t < taps; ++t) {
      auto all = controls();
      std::vector<GameObject*> live;
      for (GameObject* g : all)
        if (pressable(*g)) live.push_back(g);
      if (!live.empty()) lastPressable = now();
      if (now() - lastPressable > 30) return "nothing could be pressed for 30 s at tap " + std::to_string(t);
      GameObject* target = (!live.empty() && pick(10) < 7) ? live[size_t(pick(int(live.size())))]
                           : all.empty()                   ? nullptr
                                                           : all[size_t(pick(int(all.size())))];
      // A player leaves a table less often than they play it.
      if (target && target->name.rfind("HomeButton", 0) == 0 && pick(4) != 0 && !live.empty())
        target = live[size_t(pick(int(live.size())))];
      if (trace_ && target)
        std::printf("tap %d t=%.2f %s [%s] wallet=%d stakes=%d state=%d gap=%lld\n", t, now(),
                    target->path().c_str(), engine::EventSystem::whyNotPressable(*target).c_str(),
                    game::StaticVar_Global::currentBalance(), PlayScene_StaticVar::getTotalBetAmount(),
                    int(hub.gameState()),
                    (long long)(start + rebase + daily + 1000 * int64_t(ads.videosClosed) + ledger.payouts +
                                slot.payouts - ledger.thrown - slot.thrown -
                                game::StaticVar_Global::currentBalance() - openStakes()));
      bool resetting = target && target->name == "YesButton" && pressable(*target);
      if (target) {
        if (target->name == "RewardButton" && pressable(*target)) daily += 500;
        auto c = target->getComponent<engine::RectTransform>()->screenRect().centre();
        engine::EventSystem::pointerDown(c);
        engine::EventSystem::pointerUp(c);
      }
      // A reset of the progress starts the ledger again from the first-start wallet.
      if (resetting)
        rebase = game::SettingsKeys::savedBalanceDefault -
                 (start + daily + 1000 * int64_t(ads.videosClosed) + ledger.payouts - ledger.thrown +
                  slot.payouts - slot.thrown + bank.net);
      if (engine::InputField* f = engine::EventSystem::focused(); f && pick(3) == 0) {
        f->setText("");
        engine::EventSystem::textInput(randomText());
        if (pick(2)) engine::EventSystem::key(engine::EventSystem::Key::Return);
      }
      double wait = randomWait();
      waitSeconds(wait);
      figures.frames += int64_t(std::ceil(wait * 60 - 1e-6));
      ++figures.taps;
      if (engine::SceneManager::activeSceneName() == "playscene" &&
          ledger.last == PlaySceneGameState::START && !inTable) {
        ++figures.tableVisits;
      }
      inTable = engine::SceneManager::activeSceneName() == "playscene";
      if (game::StaticVar_Global::currentBalance() < 0)
        return "the wallet went below zero at tap " + std::to_string(t);
    }
    waitSeconds(12);  // flights land and a turn under way ends
    int64_t wallet = game::StaticVar_Global::currentBalance(), open = openStakes();
    int64_t expected = start + rebase + daily + 1000 * int64_t(ads.videosClosed) + ledger.payouts -
                       ledger.thrown + slot.payouts - slot.thrown + bank.net;
    bankHub.unsubscribe({&bank, &BankLedger::HandleOnMPStateChange});
    hub.unsubscribe({&ledger, &TableLedger::HandleOnPlayStateChange});
    slotHub.unsubscribe({&slot, &SlotLedger::HandleOnStateChange});
    rollerHub.unsubscribe({&roller, &RollerWatch::HandleOnSimulateStateChange});
    if (!roller.fault.empty()) return roller.fault;
    ++figures.games;
    figures.throws += roller.throws;
    figures.turns += ledger.turns;
    figures.spins += slot.turns;
    figures.bankTurns += bank.turns;
    figures.videos += ads.videosClosed;
    figures.dailyRewards += daily / 500;
    if (wallet + open != expected)
      return "ledger: wallet " + std::to_string(wallet) + " + open stakes " + std::to_string(open) +
             " != start " + std::to_string(start) + " + resets " + std::to_string(rebase) + " + rewards " +
             std::to_string(daily + 1000 * int64_t(ads.videosClosed)) + " + payouts " +
             std::to_string(ledger.payouts) + " - thrown " + std::to_string(ledger.thrown) + " + slot wins " +
             std::to_string(slot.payouts) + " - slot stakes " + std::to_string(slot.thrown) + " + bank " +
             std::to_string(bank.net);
    int64_t stored = engine::SettingsStore::instance().getInt("savedBalance", -1);
    // Stakes not yet thrown are kept in the store as still in the wallet.
    if (stored != wallet + open)
      return "the store holds " + std::to_string(stored) + " against a wallet of " + std::to_string(wallet);
    return "";
  }
};

int envOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Eight shards of seeds; SIXDICE_MONKEY_SEEDS and SIXDICE_MONKEY_TAPS make a run longer.
TEST_P(MonkeyTest, TapsEveryControlWithoutAStuckScreenOrALostCoin) {
  int seeds = envOr("SIXDICE_MONKEY_SEEDS", 240) / 8, taps = envOr("SIXDICE_MONKEY_TAPS", 200);
  // SIXDICE_MONKEY_SEED=N replays one seed with a line a tap.
  if (int one = envOr("SIXDICE_MONKEY_SEED", -1); one >= 0) {
    if (GetParam() != 0) GTEST_SKIP();
    trace_ = true;
    ASSERT_EQ(play(one, taps), "") << "seed " << one;
    return;
  }
  for (int i = 0; i < seeds; ++i) {
    int seed = GetParam() * 100000 + i;
    std::string fault = play(seed, taps);
    ASSERT_EQ(fault, "") << "seed " << seed;
  }
  std::printf(
      "monkey shard %d: %lld games, %lld taps, %lld frames, %lld table visits, %lld turns, %lld slot spins, "
      "%lld bank turns, %lld roller throws, %lld videos, %lld daily rewards, 0 faults\n",
      GetParam(), (long long)figures.games, (long long)figures.taps, (long long)figures.frames,
      (long long)figures.tableVisits, (long long)figures.turns, (long long)figures.spins,
      (long long)figures.bankTurns, (long long)figures.throws, (long long)figures.videos,
      (long long)figures.dailyRewards);
}

INSTANTIATE_TEST_SUITE_P(Shards, MonkeyTest, testing::Range(0, 8));

}  // namespace
