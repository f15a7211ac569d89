// Headless frame costs of the slot machine mid-spin and while its paying lines are shown, and the
// CPU time of one whole spin from the press to the end of the turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BenchScenes.hpp"
#include "engine/services/Random.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace {

using bench::tap;
using bench::world;
using game::Slot_GameState;

Slot_GameState state() {
  return game::SlotScene_GameStateManager::Instance().gameState();
}

void spin() {
  if (game::StaticVar_Global::currentBalance() < 1000) game::StaticVar_Global::setCurrentBalance(100000);
  tap("Canvas/SpinButton");
}

// Plays a spin under way to its end, then waits for the spin button (at most 6 s of game time).
void finishSpin() {
  for (int i = 0; i < 360 && state() == Slot_GameState::SPINNING; ++i)
    world().frame();
  auto* button = world().find("Canvas/SpinButton")->getComponent<engine::Button>();
  for (int i = 0; i < 120 && !button->interactable(); ++i)
    world().frame();
}

void BM_SlotFrameMidSpin(benchmark::State& s) {
  bench::open("slotmachinescene");
  int left = 0;
  for (auto _ : s) {
    if (left-- == 0) {
      finishSpin();
      spin();
      for (int i = 0; i < 40; ++i)  // the strips at full speed
        world().frame();
      left = 15;  // every measured frame before the first column stops
    }
    auto t0 = std::chrono::steady_clock::now();
    world().frame();
    s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}
BENCHMARK(BM_SlotFrameMidSpin)->UseManualTime();

// Row 0 all the face bet on: three lines pay, shown a second each for 30 seconds.
void BM_SlotFrameLineDisplay(benchmark::State& s) {
  bench::open("slotmachinescene");
  finishSpin();
  int shown = 0;
  for (auto _ : s) {
    if (shown == 0) {
      s.PauseTiming();
      engine::Random::clearScript();
      int face = game::Slot_Manager::betOnDice();
      for (int c = 0; c < 5; ++c)
        engine::Random::script({0, face, (face + 1) % 6, (face + 2) % 6});
      finishSpin();
      spin();
      finishSpin();
      for (int i = 0; i < 180; ++i)  // past the count-ups and the effect
        world().frame();
      shown = 60 * 25;
      s.ResumeTiming();
    }
    world().frame();
    --shown;
  }
}
BENCHMARK(BM_SlotFrameLineDisplay);

// Arg 1: with quick play, the columns stopping 0.2 s apart.
void BM_SlotWholeSpinFromPressToGameOver(benchmark::State& s) {
  bench::open("slotmachinescene");
  game::QuickPlay::setOn(s.range(0) == 1);
  finishSpin();
  int64_t frames = 0, spins = 0;
  for (auto _ : s) {
    spin();
    ++spins;
    for (int i = 0; i < 360 && state() == Slot_GameState::SPINNING; ++i, ++frames)
      world().frame();
    s.PauseTiming();
    finishSpin();
    s.ResumeTiming();
  }
  s.counters["frames"] = double(frames) / double(std::max<int64_t>(spins, 1));
}
BENCHMARK(BM_SlotWholeSpinFromPressToGameOver)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
