// A picture blended on the CPU is the picture SDL's software renderer blends, to the bit: over
// every pairing of a source alpha with a destination alpha, in rows that end on and off a
// vector's width, and in runs wholly clear or wholly opaque, which it skips or copies.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SoftwareRaster.hpp"

namespace {

std::vector<uint32_t> sdlBlend(const std::vector<uint32_t>& src, std::vector<uint32_t> dst, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src.data()), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(d);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(r, t, nullptr, nullptr);
  SDL_RenderPresent(r);
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(d);
  SDL_FreeSurface(s);
  return dst;
}

TEST(SoftwareRasterTest, BlendedRowsAreWhatSdlBlends) {
  std::mt19937 random(7);
  for (int w : {1, 7, 8, 9, 31, 256}) {
    SCOPED_TRACE(w);
    const int h = 256 * 256 / w + 1;  // every source alpha against every destination alpha
    std::vector<uint32_t> src(size_t(w) * h), dst(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
      const uint32_t colour = random() & 0xFFFFFFu;
      src[i] = uint32_t(i % 256) << 24 | colour;
      dst[i] = uint32_t(i / 256 % 256) << 24 | (random() & 0xFFFFFFu);
    }
    // Runs of eight and more, all clear and all opaque.
    for (size_t i = 0; i < src.size() / 3; ++i)
      src[i] = (i / 16 % 2 ? 0xFF000000u : 0u) | (src[i] & 0xFFFFFFu);
    std::vector<uint32_t> mine = dst;
    for (int y = 0; y < h; ++y)
      engine::SoftwareRaster::blendRow(src.data() + size_t(y) * w, mine.data() + size_t(y) * w, w);
    const std::vector<uint32_t> theirs = sdlBlend(src, dst, w, h);
    size_t differing = 0;
    for (size_t i = 0; i < mine.size(); ++i)
      differing += mine[i] != theirs[i];
    EXPECT_EQ(differing, 0u);
  }
}

}  // namespace
