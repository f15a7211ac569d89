// A picture blended on the CPU is the picture SDL's software renderer blends, to the bit, plain or
// tinted: over every pairing of a source alpha with a destination alpha, in rows that end on and
// off a vector's width, and in runs wholly clear or wholly opaque, which it skips or copies.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SoftwareRaster.hpp"

namespace {

std::vector<uint32_t> sdlBlend(const std::vector<uint32_t>& src, std::vector<uint32_t> dst, int w, int h,
                               SDL_Color tint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(src.data()), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(dst.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(d);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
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
  // Plain, then tinted as text is, then faded, then both.
  const SDL_Color tints[] = {
      {255, 255, 255, 255}, {20, 200, 90, 255}, {255, 255, 255, 51}, {3, 140, 250, 128}};
  for (SDL_Color tint : tints)
    for (int w : {1, 7, 8, 9, 31, 256}) {
      SCOPED_TRACE(testing::Message() << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b)
                                      << "," << int(tint.a) << ", rows of " << w);
      const int h = 256 * 256 / w + 1;  // every source alpha against every destination alpha
      std::vector<uint32_t> src(size_t(w) * h), dst(src.size());
      for (size_t i = 0; i < src.size(); ++i) {
        src[i] = uint32_t(i % 256) << 24 | (random() & 0xFFFFFFu);
        dst[i] = uint32_t(i / 256 % 256) << 24 | (random() & 0xFFFFFFu);
      }
      // Runs of eight and more, all clear and all opaque.
      for (size_t i = 0; i < src.size() / 3; ++i)
        src[i] = (i / 16 % 2 ? 0xFF000000u : 0u) | (src[i] & 0xFFFFFFu);
      const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
      std::vector<uint32_t> mine = dst;
      for (int y = 0; y < h; ++y) {
        const uint32_t* from = src.data() + size_t(y) * w;
        uint32_t* to = mine.data() + size_t(y) * w;
        if (plain)
          engine::SoftwareRaster::blendRow(from, to, w);
        else
          engine::SoftwareRaster::blendRowTinted(from, to, w, tint);
      }
      const std::vector<uint32_t> theirs = sdlBlend(src, dst, w, h, tint);
      size_t differing = 0;
      for (size_t i = 0; i < mine.size(); ++i)
        differing += mine[i] != theirs[i];
      EXPECT_EQ(differing, 0u);
    }
}

}  // namespace
