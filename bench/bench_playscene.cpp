// Headless frame costs of the main menu and of the classic table (in START, mid-throw and in
// GAMEOVER), and the cost of a whole turn. The menu is measured first, then the table.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchScenes.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace {

using bench::open;
using bench::tap;
using bench::world;
using game::PlaySceneGameState;

PlaySceneGameState state() {
  return game::PlayScene_GameStateManager::Instance().gameState();
}

void openTable() {
  open("playscene");
}

void BM_MainMenuFrame(benchmark::State& s) {
  open("mainmenuscene");
  for (int i = 0; i < 120; ++i)
    world().frame();  // the fade-in is over; the reward button wobbles or counts down
  for (auto _ : s)
    world().frame();
}
BENCHMARK(BM_MainMenuFrame);

void BM_TableFrameStart(benchmark::State& s) {
  openTable();
  for (int i = 0; i < 60; ++i)
    world().frame();
  for (auto _ : s)
    world().frame();
}
BENCHMARK(BM_TableFrameStart);

// Stakes on two faces and spins; keeps the wallet topped up.
void startTurn() {
  if (game::StaticVar_Global::currentBalance() < 100) game::StaticVar_Global::setCurrentBalance(100000);
  if (state() == PlaySceneGameState::GAMEOVER) {
    tap("Canvas/SpinButton");  // Re Play
    return;
  }
  tap("Canvas/FaceButtons/FaceButton0");
  tap("Canvas/PlaceYourBet/Card/Bet10");
  tap("Canvas/FaceButtons/FaceButton3");
  tap("Canvas/PlaceYourBet/Card/Bet10");
  tap("Canvas/SpinButton");
}

// Plays a turn under way to its end (at most 20 seconds of game time).
void finishTurn() {
  for (int i = 0; i < 1200; ++i) {
    auto st = state();
    if (st == PlaySceneGameState::GAMEOVER || st == PlaySceneGameState::START) return;
    world().frame();
  }
}

void BM_TableFrameMidThrow(benchmark::State& s) {
  openTable();
  for (auto _ : s) {
    if (state() != PlaySceneGameState::SPINNING) {
      finishTurn();
      startTurn();
      for (int i = 0; i < 30; ++i)
        world().frame();
    }
    auto t0 = std::chrono::steady_clock::now();
    world().frame();
    s.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}
BENCHMARK(BM_TableFrameMidThrow)->UseManualTime();

void BM_TableFrameGameOver(benchmark::State& s) {
  openTable();
  finishTurn();
  startTurn();
  finishTurn();
  for (int i = 0; i < 120; ++i)
    world().frame();  // the popup is over
  for (auto _ : s)
    world().frame();
}
BENCHMARK(BM_TableFrameGameOver);

// Arg 1: with quick play, the six dice turning together.
void BM_WholeTurnFromSpinToGameOver(benchmark::State& s) {
  openTable();
  game::QuickPlay::setOn(s.range(0) == 1);
  finishTurn();
  startTurn();
  finishTurn();
  for (auto _ : s) {
    startTurn();
    finishTurn();
  }
}
BENCHMARK(BM_WholeTurnFromSpinToGameOver)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
