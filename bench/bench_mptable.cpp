// Headless frame costs of the computer-player table during the betting and mid-spin, and the CPU
// time of one whole turn from "New Game" to the end of the turn.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchScenes.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Button.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace {

using bench::tap;
using bench::world;
using game::MPGameState;

MPGameState state() {
  return game::MP_GameStateManager::Instance().gameState();
}

// Frames until the state comes, and one more: a button enabled in a frame takes taps after it.
void runUntil(MPGameState s, int frames = 900) {
  for (int i = 0; i < frames && state() != s; ++i)
    world().frame();
  world().frame();
}

// Plays the turn under way to its end, pressing Spin when it may be pressed.
void toGameOver() {
  game::StaticVar_Global::setCurrentBalance(5000);
  auto* spin = world().find("Canvas/SlotHandle/SpinButton")->getComponent<engine::Button>();
  for (int i = 0; i < 2000 && state() != MPGameState::GAMEOVER; ++i) {
    if (state() == MPGameState::ALLOW_SPIN && spin->acceptsTaps()) tap("Canvas/SlotHandle/SpinButton");
    world().frame();
  }
  world().frame();
}

// To the end of the turn under way, then "New Game": the next betting starts.
void nextTurn() {
  toGameOver();
  tap("Canvas/SlotHandle/SpinButton");
}

template <class Setup>
void measure(benchmark::State& s, Setup setUp, int frames) {
  bench::open("multiplayerscene");
  int left = 0;
  for (auto _ : s) {
    if (left-- == 0) {
      setUp();
      left = frames;
    }
    auto t0 = std::chrono::steady_clock::now();
    world().frame();
    s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}

// Chips in flight, seat after seat.
void BM_MPFrameBetting(benchmark::State& s) {
  measure(
      s,
      [] {
        nextTurn();
        runUntil(MPGameState::BETTING);
        for (int i = 0; i < 10; ++i)
          world().frame();
      },
      100);
}
BENCHMARK(BM_MPFrameBetting)->UseManualTime();

// Six reels turning, before the first stops.
void BM_MPFrameMidSpin(benchmark::State& s) {
  measure(
      s,
      [] {
        nextTurn();
        runUntil(MPGameState::ALLOW_SPIN);
        tap("Canvas/SlotHandle/SpinButton");
        for (int i = 0; i < 10; ++i)
          world().frame();
      },
      50);
}
BENCHMARK(BM_MPFrameMidSpin)->UseManualTime();

// Arg 1: with quick play, the chips flying in 0.2 s and the reels stopping together.
void BM_MPWholeTurnFromNewGameToGameOver(benchmark::State& s) {
  bench::open("multiplayerscene");
  game::QuickPlay::setOn(s.range(0) == 1);
  toGameOver();
  int64_t f0 = engine::Time::frameCount(), turns = 0;
  for (auto _ : s) {
    ++turns;
    tap("Canvas/SlotHandle/SpinButton");  // New Game
    toGameOver();
  }
  s.counters["frames"] = double(engine::Time::frameCount() - f0) / double(std::max<int64_t>(turns, 1));
}
BENCHMARK(BM_MPWholeTurnFromNewGameToGameOver)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
