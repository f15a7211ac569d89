// Presentation costs: a headless gallery frame, and software-drawn frames against a bare one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/App.hpp"
#include "app/Screenshot.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/Game.hpp"
#include "game/global/StaticVar_Global.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"

namespace {

void openGallery(int w, int h) {
  engine::DevLog::setEcho(false);
  engine::Sprites::setFolder(app::assetFolder() / "sprites");
  engine::Screen::setSize(w, h);
  auto& world = engine::World::get();
  world.clock().setFixed(true);
  game::registerScenes();
  world.loadScene("gallery");
  world.endFrame();
  for (int i = 0; i < 120; ++i)
    world.frame();  // past the opening effect
}

void BM_GalleryFrameWithoutDrawing(benchmark::State& state) {
  openGallery(540, 960);
  for (auto _ : state)
    engine::World::get().frame();
}
BENCHMARK(BM_GalleryFrameWithoutDrawing);

void BM_GalleryFrameSoftwareDrawn540x960(benchmark::State& state) {
  openGallery(540, 960);
  app::drawHeadlessFrame();  // rasterise the art once
  for (auto _ : state) {
    engine::World::get().frame();
    app::drawHeadlessFrame();
  }
}
BENCHMARK(BM_GalleryFrameSoftwareDrawn540x960);

// The slot machine mid-spin, drawn: five strips scrolling through their windows.
void BM_SlotFrameMidSpinSoftwareDrawn540x960(benchmark::State& state) {
  openGallery(540, 960);  // sets the game up
  auto& world = engine::World::get();
  world.loadScene("slotmachinescene");
  world.endFrame();
  world.frame();
  auto spin = [&] {
    game::StaticVar_Global::setCurrentBalance(100000);
    auto* g = world.find("Canvas/SpinButton");
    auto c = g->getComponent<engine::RectTransform>()->screenRect().centre();
    engine::EventSystem::pointerDown(c);
    engine::EventSystem::pointerUp(c);
    for (int i = 0; i < 40; ++i)
      world.frame();
  };
  spin();
  app::drawHeadlessFrame();
  int left = 20;
  for (auto _ : state) {
    if (--left == 0) {  // keep every measured frame before the first column stops
      state.PauseTiming();
      for (int i = 0; i < 400; ++i)
        world.frame();
      spin();
      left = 20;
      state.ResumeTiming();
    }
    world.frame();
    app::drawHeadlessFrame();
  }
}
BENCHMARK(BM_SlotFrameMidSpinSoftwareDrawn540x960);

// The computer-player table with every chip on the board, ready to spin, drawn.
void BM_MPFrameAllChipsSoftwareDrawn540x960(benchmark::State& state) {
  openGallery(540, 960);  // sets the game up
  auto& world = engine::World::get();
  world.loadScene("multiplayerscene");
  world.endFrame();
  world.frame();
  for (int i = 0;
       i < 600 && game::MP_GameStateManager::Instance().gameState() != game::MPGameState::ALLOW_SPIN; ++i)
    world.frame();
  app::drawHeadlessFrame();
  for (auto _ : state) {
    world.frame();
    app::drawHeadlessFrame();
  }
}
BENCHMARK(BM_MPFrameAllChipsSoftwareDrawn540x960);

void BM_BareClearAndPresent540x960(benchmark::State& state) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 10, 20, 15, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}
BENCHMARK(BM_BareClearAndPresent540x960);

}  // namespace
