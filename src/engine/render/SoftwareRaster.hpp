#pragma once
#include <SDL.h>

#include <cstdint>

namespace engine {

// Turned pictures and textured triangles drawn on the CPU, for the software renderer: its own
// paths for these take 20 to 40 ns a pixel, and a wobbling button or six tumbling dice then cost
// more than the rest of the frame. Each draws over one area of the screen read into out (area.w x
// area.h pixels, ARGB with straight alpha, pitch in pixels). A pixel's value depends only on where
// it is on the screen and what lay under it, never on the area asked for, so an area drawn again
// in parts matches the whole.
namespace SoftwareRaster {

// An ARGB8888 picture's pixels, read once from its texture and premultiplied (premultiply).
struct Pixels {
  const uint32_t* data = nullptr;
  int w = 0, h = 0, pitch = 0;  // pitch in pixels
};

void premultiply(uint32_t* pixels, int w, int h, int pitch);

// The picture stretched over dst, turned by angle degrees clockwise about dst's centre and
// flipped (SDL_RendererFlip bits) first, sampled smoothly and tinted, as SDL_RenderCopyExF draws.
void turned(const Pixels& src, SDL_Color tint, const SDL_FRect& dst, double angle, int flip,
            const SDL_Rect& area, uint32_t* out, int pitch);

// Triangles (count a multiple of three) with the picture's nearest pixel under each screen pixel,
// times the vertices' colour; a null picture is plain white. Edges follow the top-left rule, so
// triangles sharing an edge cover each of its pixels once.
void triangles(const Pixels* src, const SDL_Vertex* vertices, int count, const SDL_Rect& area, uint32_t* out,
               int pitch);

// A row of straight-alpha ARGB pixels over another, exactly as the software renderer blends a
// picture drawn at its own size, so a frame drawn by either is the same to the bit: fully clear
// pixels leave what is there, opaque ones replace it, and the rest mix each channel as
// (s * a >> 8) + (d * (255 - a) >> 8), capped at 255 (the alpha channel takes s * 255 in place of
// s * a). It takes the CPU's wide vectors where it has them, several times faster than SDL's.
void blendRow(const uint32_t* src, uint32_t* dst, int n);
// The same row tinted (each channel times tint / 255, alpha too) as the software renderer blends a
// picture with a colour or alpha modulation: the source's channels are scaled by its alpha, then
// laid over d * (255 - a) / 255, every division rounding down.
void blendRowTinted(const uint32_t* src, uint32_t* dst, int n, SDL_Color tint);

}  // namespace SoftwareRaster
}  // namespace engine
