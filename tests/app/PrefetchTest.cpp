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

// The largest difference of any channel of any pixel between two frames of one size.
int worstChannelDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i)
    for (int k = 0; k < 32; k += 8)
      worst = std::max(worst, std::abs(int((a[i] >> k) & 255) - int((b[i] >> k) & 255)));
  return worst;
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
  EXPECT_LE(worstChannelDifference(pixels(drawn), pixels(direct)), 1) << "the same picture";
}

// A window's renderer: the frame goes on without art that is not ready, and draws it the frame it
// arrives; a small picture is drawn at once; a sprite that cannot be drawn is asked for once.
TEST_F(PrefetchTest, InTheBackgroundAFrameNeverWaitsForArtAndDrawsItWhenItArrives) {
  engine::Screen::setSize(540, 960);
  load("playscene");
  frames(3);

  testing_support::Offscreen late(540, 960);
  late.renderer.setArtInBackground(true, 0);
  late.draw();
  EXPECT_EQ(late.renderer.spriteCount(), 0u) << "nothing rasterised on the frame's thread";
  EXPECT_TRUE(late.renderer.artPending());
  engine::Screen::takeRedraw();
  int drawn = 1;
  while (late.renderer.artPending() && drawn < 2000) {
    SDL_Delay(5);
    late.draw();
    ++drawn;
  }
  ASSERT_FALSE(late.renderer.artPending()) << "the art arrives";
  EXPECT_TRUE(engine::Screen::takeRedraw()) << "its arrival draws a frame";
  late.draw();

  testing_support::Offscreen direct(540, 960);
  direct.draw();
  EXPECT_EQ(late.renderer.spriteCount(), direct.renderer.spriteCount()) << "every sprite of the frame";
  EXPECT_LE(worstChannelDifference(pixels(late), pixels(direct)), 1) << "the same picture";

  EXPECT_NE(late.renderer.sprite("button", 40, 40), nullptr) << "a small picture is drawn at once";
  EXPECT_FALSE(late.renderer.artPending());
  EXPECT_EQ(late.renderer.sprite("no_such_sprite", 200, 200), nullptr);
  EXPECT_TRUE(late.renderer.artPending());
  late.draw();
  while (late.renderer.artPending()) {
    SDL_Delay(5);
    late.draw();
  }
  EXPECT_EQ(late.renderer.sprite("no_such_sprite", 200, 200), nullptr);
  EXPECT_FALSE(late.renderer.artPending()) << "a sprite that is not there is not asked for again";
}

}  // namespace
