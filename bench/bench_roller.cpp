// The dice roller: a headless frame mid-throw, and how soon thrown dice come to rest over 200
// seeded throws (from the end of the volleys until all six sleep).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchScenes.hpp"
#include "engine/time/Clock.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"

namespace {

using bench::world;
using game::Simulate_GameState;

Simulate_GameState state() {
  return game::Simulate_GameStateManager::Instance().gameState();
}

// Six dice tumbling through the volleys, each frame with its physics steps.
void BM_RollerFrameMidThrow(benchmark::State& s) {
  bench::open("simulatescene");
  int left = 0;
  for (auto _ : s) {
    if (left-- == 0) {
      bench::throwDice();
      for (int i = 0; i < 10; ++i)
        world().frame();
      left = 400;  // every measured frame inside the nine seconds of volleys
    }
    auto t0 = std::chrono::steady_clock::now();
    world().frame();
    s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}
BENCHMARK(BM_RollerFrameMidThrow)->UseManualTime();

// Hears the hub first of all, so it sees ALLDICESLEPT before the nested RESULTCALCULATED.
struct SettleClock {
  double completed = 0;
  std::vector<double> settle;
  void heard() {
    if (state() == Simulate_GameState::SPINNGCOMPLETED) completed = engine::Time::time();
    if (state() == Simulate_GameState::ALLDICESLEPT) settle.push_back(engine::Time::time() - completed);
  }
};

void BM_RollerSettleOver200Throws(benchmark::State& s) {
  SettleClock clock;
  auto& hub = game::Simulate_GameStateManager::Instance();
  hub.subscribe({&clock, &SettleClock::heard});
  bench::open("emptyscene");
  bench::open("simulatescene");
  for (auto _ : s) {
    for (int t = 0; t < 200; ++t) {
      bench::throwDice();
      for (int i = 0; i < 60 * 20 && state() != Simulate_GameState::SORTED; ++i)
        world().frame();
    }
  }
  hub.unsubscribe({&clock, &SettleClock::heard});
  auto v = clock.settle;
  std::sort(v.begin(), v.end());
  if (v.empty()) return;
  s.counters["throws"] = double(v.size());
  s.counters["median_s"] = v[v.size() / 2];
  s.counters["p95_s"] = v[std::min(v.size() - 1, v.size() * 95 / 100)];
  s.counters["max_s"] = v.back();
}
BENCHMARK(BM_RollerSettleOver200Throws)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
