// Presentation costs: a headless gallery frame, and software-drawn frames of every scene against
// a bare clear-and-present, at 540 x 960 or at SIXDICE_BENCH_SIZE (the label says which).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BenchScenes.hpp"
#include "app/Screenshot.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace {

using bench::world;

void openGallery() {
  if (engine::SceneManager::activeSceneName() == "gallery") return;
  bench::open("gallery");
  for (int i = 0; i < 120; ++i)
    world().frame();  // past the opening effect
}

// Frames drawn in software as they come, the art rasterised before the first.
void drawnFrames(benchmark::State& state) {
  state.SetLabel(bench::sizeLabel());
  app::drawHeadlessFrame();
  for (auto _ : state) {
    world().frame();
    app::drawHeadlessFrame();
  }
}

void BM_GalleryFrameWithoutDrawing(benchmark::State& state) {
  openGallery();
  for (auto _ : state)
    world().frame();
}
BENCHMARK(BM_GalleryFrameWithoutDrawing);

void BM_GalleryFrameSoftwareDrawn(benchmark::State& state) {
  openGallery();
  drawnFrames(state);
}
BENCHMARK(BM_GalleryFrameSoftwareDrawn);

// Drawn frames of something that runs out (a spin, a throw): set up again, untimed, every so
// many frames.
template <class SetUp>
void drawnFramesSetUpEvery(benchmark::State& state, int frames, SetUp setUp) {
  state.SetLabel(bench::sizeLabel());
  setUp();
  app::drawHeadlessFrame();
  int left = frames;
  for (auto _ : state) {
    if (--left == 0) {
      state.PauseTiming();
      setUp();
      left = frames;
      state.ResumeTiming();
    }
    world().frame();
    app::drawHeadlessFrame();
  }
}

// The main menu past its fade, the reward button wobbling, drawn.
void BM_MenuFrameSoftwareDrawn(benchmark::State& state) {
  bench::open("mainmenuscene");
  for (int i = 0; i < 120; ++i)
    world().frame();
  drawnFrames(state);
}
BENCHMARK(BM_MenuFrameSoftwareDrawn);

// The main menu's opening fade, drawn: its first 20 frames, the menu opened again before each run.
void BM_MenuOpeningFadeSoftwareDrawn(benchmark::State& state) {
  drawnFramesSetUpEvery(state, 20, [] {
    bench::open("mainmenuscene");
    world().frame();
    app::drawHeadlessFrame();  // the art rasterised; the fade just begun
  });
}
BENCHMARK(BM_MenuOpeningFadeSoftwareDrawn);

// The classic table waiting for a stake, drawn.
void BM_TableFrameSoftwareDrawn(benchmark::State& state) {
  bench::open("playscene");
  for (int i = 0; i < 60; ++i)
    world().frame();
  drawnFrames(state);
}
BENCHMARK(BM_TableFrameSoftwareDrawn);

// The slot machine mid-spin, drawn: five strips scrolling through their windows.
void BM_SlotFrameMidSpinSoftwareDrawn(benchmark::State& state) {
  bench::open("slotmachinescene");
  // Every measured frame before the first column stops.
  drawnFramesSetUpEvery(state, 20, [] {
    for (int i = 0; i < 400; ++i)
      world().frame();  // the spin before comes to its end
    game::StaticVar_Global::setCurrentBalance(100000);
    bench::tap("Canvas/SpinButton");
    for (int i = 0; i < 40; ++i)
      world().frame();
  });
}
BENCHMARK(BM_SlotFrameMidSpinSoftwareDrawn);

// The computer-player table with every chip on the board, ready to spin, drawn.
void BM_MPFrameAllChipsSoftwareDrawn(benchmark::State& state) {
  bench::open("multiplayerscene");
  for (int i = 0;
       i < 600 && game::MP_GameStateManager::Instance().gameState() != game::MPGameState::ALLOW_SPIN; ++i)
    world().frame();
  drawnFrames(state);
}
BENCHMARK(BM_MPFrameAllChipsSoftwareDrawn);

// The dice roller mid-throw, drawn: six shaded cubes tumbling over the tray.
void BM_RollerFrameMidThrowSoftwareDrawn(benchmark::State& state) {
  bench::open("simulatescene");
  // Every measured frame inside the nine seconds of volleys.
  drawnFramesSetUpEvery(state, 400, [] {
    bench::throwDice();
    for (int i = 0; i < 10; ++i)
      world().frame();
  });
}
BENCHMARK(BM_RollerFrameMidThrowSoftwareDrawn);

// One label of N characters laid out and drawn, as a frame draws it: cut with "…" (a name), cut at
// its start (a field being typed into) and shrunk (an amount). The cost grows with N, not N².
void BM_LongLabelDrawn(benchmark::State& state) {
  const auto fit = engine::Fit(state.range(0));
  std::string text;
  for (int64_t i = 0; i < state.range(1); ++i)
    text += i % 9 == 8 ? ' ' : 'x';
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s);
  {
    engine::Renderer r(sdl);
    engine::TextRenderer::Style style{48, false, engine::HAlign::Left, engine::VAlign::Middle, false, 1, fit};
    for (auto _ : state)
      r.text().draw(text, false, style, {40, 100, 600, 120}, 0, {1, 1, 1, 1});
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(s);
  state.SetLabel(fit == engine::Fit::Ellipsis  ? "ellipsis"
                 : fit == engine::Fit::ShowEnd ? "end shows"
                                               : "shrunk");
}
BENCHMARK(BM_LongLabelDrawn)
    ->ArgsProduct({{int(engine::Fit::Ellipsis), int(engine::Fit::ShowEnd), int(engine::Fit::Shrink)},
                   {1000, 10000, 100000}})
    ->Unit(benchmark::kMicrosecond);

void BM_BareClearAndPresent(benchmark::State& state) {
  state.SetLabel(bench::sizeLabel());
  auto size = bench::screenSize();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 10, 20, 15, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}
BENCHMARK(BM_BareClearAndPresent);

}  // namespace
