// A first frame's art rasterised on worker threads, by a renderer that draws nothing, then taken
// over by the one that draws: the frame then needs no sprite drawn, and looks the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "support/GameFixture.hpp"

namespace {

struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ~Offscreen() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  std::vector<uint32_t> pixels() const {
    std::vector<uint32_t> out(size_t(surface->w) * size_t(surface->h));
    for (int y = 0; y < surface->h; ++y)
      std::memcpy(&out[size_t(y) * size_t(surface->w)],
                  static_cast<char*>(surface->pixels) + y * surface->pitch, size_t(surface->w) * 4);
    return out;
  }
};

class PrefetchTest : public testing_support::GameTest {};

TEST_F(PrefetchTest, APrefetchedFrameNeedsNoSpriteDrawnAndLooksTheSame) {
  engine::Screen::setSize(540, 960);
  load("mainmenuscene");
  frames(3);

  Offscreen direct;
  engine::Renderer plain(direct.sdl);
  engine::Renderer::setCurrent(&plain);
  plain.drawFrame();
  SDL_RenderPresent(direct.sdl);

  engine::Renderer collector(nullptr);
  engine::Renderer::setCurrent(&collector);
  auto prefetch = collector.startPrefetch();
  EXPECT_EQ(collector.spriteCount(), 0u) << "it draws nothing itself";
  Offscreen drawn;
  engine::Renderer taking(drawn.sdl);
  engine::Renderer::setCurrent(&taking);
  taking.adopt(std::move(prefetch));
  size_t adopted = taking.spriteCount();
  EXPECT_EQ(adopted, plain.spriteCount()) << "every sprite of the frame";
  taking.drawFrame();
  SDL_RenderPresent(drawn.sdl);
  EXPECT_EQ(taking.spriteCount(), adopted) << "none drawn one after another";
  // Drawn in bands of rows, gradients may round one level apart; nothing else differs.
  auto a = drawn.pixels(), b = direct.pixels();
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int k = 0; k < 32; k += 8)
      worst = std::max(worst, std::abs(int((a[i] >> k) & 255) - int((b[i] >> k) & 255)));
  EXPECT_LE(worst, 1) << "the same picture";
  engine::Renderer::setCurrent(nullptr);
}

}  // namespace
