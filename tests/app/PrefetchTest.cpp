// A first frame's art rasterised on worker threads, by a renderer that draws nothing, then taken
// over by the one that draws: the frame then needs no sprite drawn, and looks the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Screen.hpp"
#include "engine/render/Renderer.hpp"
#include "support/GameFixture.hpp"
#include "support/Offscreen.hpp"

namespace {

// The pixels of a drawn offscreen frame, row after row.
std::vector<uint32_t> pixels(const testing_support::Offscreen& o) {
  std::vector<uint32_t> out;
  for (int y = 0; y < o.surface->h; ++y)
    for (int x = 0; x < o.surface->w; ++x)
      out.push_back(o.pixel(x, y));
  return out;
}

class PrefetchTest : public testing_support::GameTest {};

TEST_F(PrefetchTest, APrefetchedFrameNeedsNoSpriteDrawnAndLooksTheSame) {
  engine::Screen::setSize(540, 960);
  load("mainmenuscene");
  frames(3);

  testing_support::Offscreen direct(540, 960);
  direct.draw();
  engine::Renderer& plain = direct.renderer;

  engine::Renderer collector(nullptr);
  engine::Renderer::setCurrent(&collector);
  auto prefetch = collector.startPrefetch();
  EXPECT_EQ(collector.spriteCount(), 0u) << "it draws nothing itself";
  engine::Renderer::setCurrent(nullptr);
  testing_support::Offscreen drawn(540, 960);
  engine::Renderer& taking = drawn.renderer;
  taking.adopt(std::move(prefetch));
  size_t adopted = taking.spriteCount();
  EXPECT_EQ(adopted, plain.spriteCount()) << "every sprite of the frame";
  drawn.draw();
  EXPECT_EQ(taking.spriteCount(), adopted) << "none drawn one after another";
  // Drawn in bands of rows, gradients may round one level apart; nothing else differs.
  auto a = pixels(drawn), b = pixels(direct);
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int k = 0; k < 32; k += 8)
      worst = std::max(worst, std::abs(int((a[i] >> k) & 255) - int((b[i] >> k) & 255)));
  EXPECT_LE(worst, 1) << "the same picture";
}

}  // namespace
