/*
 * Turns drawing calls, given with y upwards, into operations recorded by FrameLayers, and keeps
 * the pictures they need as textures made at their drawn size. A missing picture is made on the
 * spot or, with background_ set, queued in missed_, rasterised by a Prefetch batch on worker
 * threads and taken in by adopt() in a later frame. While collecting_ is set, a frame runs without
 * drawing and just lists the pictures it would need. Textures dropped during a frame are destroyed
 * after FrameLayers has put it together.
 */
#include "engine/render/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Screen.hpp"
#include "engine/base/Workers.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ArtCache.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FrameLayers.hpp"
#include "engine/render/Rasterizer.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/services/DevLog.hpp"

namespace engine {

namespace {
// Not owned; a renderer that is destroyed while current clears it, so current() does not return a
// dangling pointer.
Renderer* currentRenderer = nullptr;
constexpr size_t kMaxTextures = 600;

// An empty picture to point at for untextured triangles. FrameLayers takes a non-null pointer as
// leave to draw on the CPU, while null leaves the shape to SDL.
const SoftwareRaster::Pixels kNoPicture{};

SDL_Color toSdl(Color c) {
  // Clamped first, because converting an out-of-range float to a byte is undefined; adding 0.5
  // rounds to nearest, so 0.5 gives 128.
  auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

// Without an SDL renderer there are no layers either, and the drawing methods return early;
// width() and height() then answer from Screen.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), text_(std::make_unique<TextRenderer>(*this)) {
  if (!sdl_) return;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  layers_ = std::make_unique<FrameLayers>(sdl_);
  SDL_RendererInfo info{};
  // The CPU paths are taken only with SDL's software driver, and only if it can draw into
  // textures, which pixelsOf needs to read a picture back.
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0 &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

// The layers and the text renderer go first, while the textures they may refer to still exist.
// pixels_ can hold null for a picture that could not be read, which SDL_FreeSurface ignores.
Renderer::~Renderer() {
  if (currentRenderer == this) currentRenderer = nullptr;
  layers_.reset();
  text_.reset();
  for (SDL_Texture* t : doomed_)
    SDL_DestroyTexture(t);
  for (auto& [k, e] : textures_)
    SDL_DestroyTexture(e.texture);
  for (auto& [t, s] : pixels_)
    SDL_FreeSurface(s);
  for (auto& [t, s] : straight_)
    SDL_FreeSurface(s);
}

Renderer* Renderer::current() {
  return currentRenderer;
}
void Renderer::setCurrent(Renderer* r) {
  currentRenderer = r;
}

int Renderer::width() const {
  if (!sdl_) return Screen::width();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return w;
}
int Renderer::height() const {
  if (!sdl_) return Screen::height();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return h;
}

namespace {
using OverlayPass = void (*)(Renderer&);
// One pass shared by all renderers. Being a local static, it exists from its first use, even when
// that happens during static initialisation elsewhere.
OverlayPass& overlayPass() {
  static OverlayPass pass = nullptr;
  return pass;
}
}  // namespace

void Renderer::setOverlayPass(void (*pass)(Renderer&)) {
  overlayPass() = pass;
}

TextRenderer& Renderer::text() {
  return *text_;
}

namespace {
// A false answer costs speed, not correctness: the picture is then blended instead of copied. So
// another pixel format or a failed lock simply counts as not opaque.
bool everyPixelOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// Tile by tile, whether a large picture is opaque or clear there; null for a small one. Worked
// out on the fine grid, and the coarse tiles from it.
bool tileKinds(SDL_Surface* s, FrameLayers::Tiles& out) {
  constexpr int t = FrameLayers::kTile, f = FrameLayers::kFineTile;
  // Pictures of at most 256 pixels on both sides get no tiles; a long strip, 300 by 20 say, does.
  if ((s->w <= 2 * t && s->h <= 2 * t) || s->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_LockSurface(s) != 0)
    return false;
  using Kind = FrameLayers::TileKind;
  // Rounded up, so a partial tile at the edge counts: 300 pixels give 10 fine tiles, the last one
  // 12 pixels wide.
  out.fineAcross = (s->w + f - 1) / f;
  const int fineDown = (s->h + f - 1) / f;
  out.fine.assign(size_t(out.fineAcross) * size_t(fineDown), Kind::Mixed);
  for (int ty = 0; ty < fineDown; ++ty)
    for (int tx = 0; tx < out.fineAcross; ++tx) {
      bool allOpaque = true, allClear = true;
      // Scanning stops at the end of the first row that shows the tile to be mixed, as further
      // rows cannot change that.
      for (int y = ty * f; y < std::min(s->h, (ty + 1) * f) && (allOpaque || allClear); ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = tx * f; x < std::min(s->w, (tx + 1) * f); ++x) {
          uint32_t a = row[x] >> 24;
          allOpaque = allOpaque && a == 0xFF;
          allClear = allClear && a == 0;
        }
      }
      out.fine[size_t(ty) * size_t(out.fineAcross) + size_t(tx)] = allClear    ? Kind::Clear
                                                                   : allOpaque ? Kind::Opaque
                                                                               : Kind::Mixed;
    }
  SDL_UnlockSurface(s);
  out.across = (s->w + t - 1) / t;
  // A coarse tile sums up 4 by 4 fine ones, fewer at the right and bottom edges.
  const int down = (s->h + t - 1) / t, per = t / f;
  out.kinds.assign(size_t(out.across) * size_t(down), Kind::Mixed);
  for (int ty = 0; ty < down; ++ty)
    for (int tx = 0; tx < out.across; ++tx) {
      bool allOpaque = true, allClear = true;
      for (int y = ty * per; y < std::min(fineDown, (ty + 1) * per); ++y)
        for (int x = tx * per; x < std::min(out.fineAcross, (tx + 1) * per); ++x) {
          Kind k = out.fine[size_t(y) * size_t(out.fineAcross) + size_t(x)];
          // One mixed fine tile makes the coarse one mixed, and so does an opaque one next to a
          // clear one.
          allOpaque = allOpaque && k == Kind::Opaque;
          allClear = allClear && k == Kind::Clear;
        }
      out.kinds[size_t(ty) * size_t(out.across) + size_t(tx)] = allClear    ? Kind::Clear
                                                                : allOpaque ? Kind::Opaque
                                                                            : Kind::Mixed;
    }
  return true;
}
}  // namespace

namespace {
// picture (freed) made height tall by stretching the band [from, to) of its height, or null.
SDL_Surface* banded(SDL_Surface* picture, int height, float from, float to) {
  if (!picture) return nullptr;
  const int w = picture->w, own = picture->h;
  SDL_Surface* out = Sprites::newPicture(w, height);
  if (!out) {
    SDL_FreeSurface(picture);
    return nullptr;
  }
  // Plain copying: the source's alpha has to arrive in the new picture as it is, not blended with
  // what is there.
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  // The parts above and below the band keep their size and the band takes up the difference. A
  // picture 100 tall with a band from 0.4 to 0.6, made 160 tall, keeps 40 rows at each end and
  // stretches the middle 20 to 80.
  int top = int(std::lround(from * float(own)));
  int bandEnd = std::max(top + 1, int(std::lround(to * float(own))));
  int bottom = own - bandEnd;
  SDL_Rect src{0, 0, w, top}, dst{0, 0, w, top};
  SDL_BlitSurface(picture, &src, out, &dst);
  src = {0, top, w, bandEnd - top};
  // If the ends alone are taller than the target, the band shrinks to one row and the bottom part,
  // copied last, covers the overlap.
  dst = {0, top, w, std::max(1, height - top - bottom)};
  SDL_BlitScaled(picture, &src, out, &dst);
  src = {0, bandEnd, w, bottom};
  dst = {0, height - bottom, w, bottom};
  SDL_BlitSurface(picture, &src, out, &dst);
  SDL_FreeSurface(picture);
  return out;
}
}  // namespace

// Takes ownership of the surface in every case: it is kept in straight_ or freed, also when no
// texture can be made. The key must not be in the cache yet, or the texture stored under it would
// be lost without being destroyed.
SDL_Texture* Renderer::insert(const std::string& key, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, surface);
  bool opaque = t && everyPixelOpaque(surface);
  FrameLayers::Tiles tiles;
  // Tiles are worked out only for pictures with some transparency; an opaque one is copied whole
  // anyway.
  bool tiled = t && !opaque && tileKinds(surface, tiles);
  // Drawing on the CPU, a picture keeps its pixels: the frame copies and blends them itself.
  if (t && software_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface) &&
      surface->pitch % 4 == 0)
    straight_[t] = surface;
  else
    SDL_FreeSurface(surface);
  if (!t) return nullptr;
  if (opaque) opaque_.insert(t);
  if (tiled) tiles_[t] = std::move(tiles);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Pictures are rasterised at the size they are drawn, so this only smooths rotated ones (and
  // scale tweens): without it their edges and text show stair-steps.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // Makes room before adding, so the cache never holds more than kMaxTextures. The back of ages_
  // is the picture unused for longest.
  while (textures_.size() >= kMaxTextures) {
    auto old = textures_.find(ages_.back());
    destroyTexture(old->second.texture);
    textures_.erase(old);
    ages_.pop_back();
  }
  // The entry keeps its place in ages_ as an iterator, so a later use can move it to the front
  // without a search; splicing leaves list iterators valid.
  ages_.push_front(key);
  textures_[key] = {t, ages_.begin()};
  return t;
}

// Clears what is known about the texture but leaves textures_ and ages_ alone: the caller removes
// the entry there itself.
void Renderer::destroyTexture(SDL_Texture* t) {
  opaque_.erase(t);
  tiles_.erase(t);
  // The frame being recorded may still draw from their pixels.
  for (auto* kept : {&pixels_, &straight_})
    if (auto it = kept->find(t); it != kept->end()) {
      if (inFrame_)
        doomedSurfaces_.push_back(it->second);
      else
        SDL_FreeSurface(it->second);
      kept->erase(it);
    }
  // A texture may be drawn again under the same address: nothing recorded with the old is kept.
  if (layers_) layers_->forget();
  if (inFrame_)
    doomed_.push_back(t);  // the frame being recorded may still draw it
  else
    SDL_DestroyTexture(t);
}

// make runs before this returns, so arg may point at the caller's stack. A picture that cannot be
// made is not remembered here and is tried again at the next call, unlike in missed().
SDL_Texture* Renderer::cached(const std::string& key, SDL_Surface* (*make)(const void*), const void* arg) {
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.texture;
  }
  if (collecting_) return nullptr;
  return insert(key, make(arg));
}

SDL_Texture* Renderer::sprite(std::string_view name, float width, float height) {
  // Rasterised at the whole pixel size it is drawn at, so it blits unscaled.
  int w = std::max(1, int(std::lround(std::abs(width))));
  int h = std::max(1, int(std::lround(std::abs(height))));
  if (w > 4096 || h > 4096) return nullptr;
  // The size is part of the key, so each size of a picture is a texture of its own: a star 23.6
  // pixels wide and high is kept as "s:star:24x24". spriteCount relies on the prefix.
  std::string key = "s:" + std::string(name) + ":" + std::to_string(w) + "x" + std::to_string(h);
  if (collecting_) return note({key, std::string(name), w, h});
  // A small picture (a particle at a size it has not had yet, an icon) is drawn at once, unless it
  // is on its way already: it takes less than waking a worker, and would otherwise blink.
  if (background_ && (w * h > kDrawnAtOnce || inFlight_.count(key) != 0))
    return missed({key, std::string(name), w, h});
  struct Ask {
    std::string_view name;
    int w, h;
  } ask{name, w, h};
  return cached(
      key,
      [](const void* a) {
        auto* q = static_cast<const Ask*>(a);
        return Sprites::rasterize(q->name, q->w, q->h);
      },
      &ask);
}

SDL_Texture* Renderer::bandedSprite(std::string_view name, float width, float height, float fromTop,
                                    float toTop) {
  Vec2 n = Sprites::naturalSize(name);
  int w = std::max(1, int(std::lround(std::abs(width))));
  int h = std::max(1, int(std::lround(std::abs(height))));
  // The height the picture has at this width in its natural proportions: 100 by 50 drawn 200 wide
  // gives 100. It is rasterised at that height, and only the band is stretched to reach h. Without
  // a known natural width, h itself is used.
  int own = n.x > 0 ? std::max(1, int(std::lround(float(w) * n.y / n.x))) : h;
  if (w > 4096 || h > 4096 || own > 4096) return nullptr;
  // Rasterised ahead for another renderer: the picture it is made from.
  if (collecting_ && !background_) return sprite(name, float(w), float(own));
  // Bands that agree to four decimals share one texture.
  char band[48];
  std::snprintf(band, sizeof band, ":%.4f-%.4f", double(fromTop), double(toTop));
  std::string key = "b:" + std::string(name) + ":" + std::to_string(w) + "x" + std::to_string(h) + band;
  // The lower bound for to is from, so the band cannot run backwards.
  float from = std::clamp(fromTop, 0.0f, 1.0f), to = std::clamp(toTop, from, 1.0f);
  if (background_) {
    // The picture is ordered at its own height; h travels along as the height to stretch it to,
    // which the batch does once the picture is ready.
    Wanted wanted{key, std::string(name), w, own, h, from, to};
    return collecting_ ? note(std::move(wanted)) : missed(std::move(wanted));
  }
  struct Ask {
    std::string_view name;
    int w, h, own;
    float from, to;
  } ask{name, w, h, own, from, to};
  return cached(
      key,
      [](const void* a) -> SDL_Surface* {
        auto* q = static_cast<const Ask*>(a);
        return banded(Sprites::rasterize(q->name, q->w, q->own), q->h, q->from, q->to);
      },
      &ask);
}

// Lists a picture once, in the order of first use, and skips those already cached. Returning null
// makes the draw call that follows do nothing.
SDL_Texture* Renderer::note(Wanted wanted) {
  bool known =
      textures_.count(wanted.key) != 0 || std::any_of(collecting_->begin(), collecting_->end(),
                                                      [&](const Wanted& x) { return x.key == wanted.key; });
  if (!known) collecting_->push_back(std::move(wanted));
  return nullptr;
}

// Gives the texture if it is there, else queues it once: insert() reports whether the key was new
// to inFlight_, where it stays until adopt() takes it out. A key in failed_ is not asked for
// again. Null means the picture is left out of this frame.
SDL_Texture* Renderer::missed(Wanted wanted) {
  auto it = textures_.find(wanted.key);
  if (it != textures_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.texture;
  }
  if (failed_.count(wanted.key) == 0 && inFlight_.insert(wanted.key).second)
    missed_.push_back(std::move(wanted));
  return nullptr;
}

void Renderer::draw(SDL_Texture* tex, float cx, float cy, float w, float h, float angle, Color tint,
                    bool flipX, bool flipY) {
  if (!tex || tint.a <= 0.0f || w == 0 || h == 0 || !layers_) return;
  SDL_Color c = toSdl(tint);
  // A negative size means mirrored. It is turned into a positive size and a flip, so a negative
  // size given with a flip cancels out.
  if (w < 0) {
    w = -w;
    flipX = !flipX;
  }
  if (h < 0) {
    h = -h;
    flipY = !flipY;
  }
  // From y upwards to y downwards: in a window 600 high, a picture 40 high centred at 100 has its
  // centre at 500 and its top at 480.
  float sdlY = float(height()) - cy;
  SDL_FRect dst{cx - w / 2, sdlY - h / 2, w, h};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0 && flip == 0) {
    // Whole-pixel boxes take the renderer's plain blit.
    SDL_Rect r{int(std::lround(dst.x)), int(std::lround(dst.y)), int(std::lround(w)), int(std::lround(h))};
    // Stretched (a card popping in): the software renderer's stretch samples by where its clip
    // starts, so an area drawn again would not match; the CPU's is the same in any area.
    int tw = 0, th = 0;
    if (software_) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SoftwareRaster::Pixels px;
    if (software_ && (tw != r.w || th != r.h) && pixelsOf(tex, px)) {
      layers_->copyEx(tex, c, dst, 0, 0, &px);
      return;
    }
    auto tiles = tiles_.find(tex);
    auto straight = straight_.find(tex);
    SoftwareRaster::Pixels own;
    if (straight != straight_.end())
      own = {static_cast<const uint32_t*>(straight->second->pixels), straight->second->w, straight->second->h,
             straight->second->pitch / 4};
    // Copied without blending only when the tint is fully opaque too; a half-faded opaque picture
    // must still blend.
    layers_->copy(tex, c, c.a == 255 && opaque_.count(tex) != 0, r,
                  tiles == tiles_.end() ? nullptr : &tiles->second, own.data ? &own : nullptr);
  } else {
    SoftwareRaster::Pixels px;
    // Turning y over reverses the sense of rotation, so the angle changes sign.
    layers_->copyEx(tex, c, dst, -angle, flip, pixelsOf(tex, px) ? &px : nullptr);
  }
}

// Gives a texture's pixels with premultiplied alpha, made at the first request and kept in
// pixels_. out points into that stored surface, so it is valid as long as the surface is. False
// leaves the drawing to SDL.
bool Renderer::pixelsOf(SDL_Texture* tex, SoftwareRaster::Pixels& out) {
  if (!software_ || collecting_) return false;
  auto it = pixels_.find(tex);
  if (auto kept = straight_.find(tex); it == pixels_.end() && kept != straight_.end()) {
    // Its pixels as rasterised are at hand.
    SDL_Surface* s = SDL_DuplicateSurface(kept->second);
    if (s) SoftwareRaster::premultiply(static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
    it = pixels_.emplace(tex, s).first;
  }
  if (it == pixels_.end()) {
    // Read once through a target of its size: a software texture keeps its pixels out of reach.
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    SDL_Surface* s = nullptr;
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (target) {
      SDL_Texture* was = SDL_GetRenderTarget(sdl_);
      SDL_SetRenderTarget(sdl_, target);
      // Blending and tints left over from earlier drawing would alter the values read, so they are
      // switched off for this copy. Blending is set back below to the mode insert() chose.
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
      s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (s && (SDL_RenderCopy(sdl_, tex, nullptr, nullptr) != 0 ||
                SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)) {
        SDL_FreeSurface(s);
        s = nullptr;
      }
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      // The previous target is put back before this one is destroyed, so whoever was drawing into
      // it can go on.
      SDL_SetRenderTarget(sdl_, was);
      SDL_DestroyTexture(target);
      if (s) SoftwareRaster::premultiply(static_cast<uint32_t*>(s->pixels), w, h, s->pitch / 4);
    }
    it = pixels_.emplace(tex, s).first;  // a failure is kept too: SDL draws that one
  }
  if (!it->second) return false;
  out = {static_cast<const uint32_t*>(it->second->pixels), it->second->w, it->second->h,
         it->second->pitch / 4};
  return true;
}

void Renderer::fillRect(float x, float y, float w, float h, Color color) {
  if (collecting_ || !layers_ || color.a <= 0) return;
  // x and y name the lower left corner; SDL wants the upper left, hence the height is subtracted
  // as well.
  layers_->fill(toSdl(color), SDL_FRect{x, float(height()) - y - h, w, h});
}

void Renderer::clipTo(float x, float y, float w, float h) {
  if (collecting_ || !layers_) return;
  // The edges are rounded, not the width, so neighbouring clips meet without a gap: 10.4 to 20.6
  // becomes 10 to 21, and one starting at 20.6 begins at 21.
  int left = int(std::lround(x)), right = int(std::lround(x + w));
  int top = int(std::lround(float(height()) - y - h)), bottom = int(std::lround(float(height()) - y));
  // An inside-out area becomes an empty clip, which is not the same as the null that clearClip
  // passes to lift clipping.
  SDL_Rect r{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  layers_->setClip(&r);
}

void Renderer::clearClip() {
  if (collecting_ || !layers_) return;
  layers_->setClip(nullptr);
}

void Renderer::clear(Color color) {
  if (collecting_ || !layers_) return;
  layers_->clear(toSdl(color));
}

void Renderer::triangles(SDL_Texture* tex, const Vertex* vertices, int count) {
  if (collecting_ || !layers_ || count <= 0) return;
  std::vector<SDL_Vertex> v(static_cast<size_t>(count));
  float hgt = float(height());
  for (int i = 0; i < count; ++i) {
    const Vertex& s = vertices[i];
    v[size_t(i)] = {{s.x, hgt - s.y}, toSdl(s.color), {s.u, s.v}};
  }
  SoftwareRaster::Pixels px;
  // Untextured triangles need no pixels, so with the software driver they go to the CPU without a
  // lookup.
  bool own = software_ && (!tex || pixelsOf(tex, px));
  layers_->geometry(tex, std::move(v), own ? (tex ? &px : &kNoPicture) : nullptr);
}

// One pass over world and overlay. While collecting, the same drawables run so that their picture
// requests are noted, but nothing is recorded.
void Renderer::drawLayers() {
  const bool record = layers_ && !collecting_;
  inFrame_ = true;
  if (record) layers_->begin(width(), height());
  Camera* cam = Camera::main();
  // The world, clear included, moves with the camera's shake; the interface stands still.
  if (record && cam)
    layers_->setShift(int(std::lround(cam->shakeShift().x)), -int(std::lround(cam->shakeShift().y)));
  clear(cam ? cam->backgroundColor : Color::black());
  if (cam) {
    // Order and depth are read once before sorting, so the comparison works on fixed values and
    // makes no virtual calls.
    struct Item {
      WorldDrawable* d;
      int order;
      float depth;
      size_t index;
    };
    std::vector<Item> items;
    const auto& all = World::get().allComponents();
    for (size_t i = 0; i < all.size(); ++i) {
      Component* c = all[i];
      if (!c->isActiveAndEnabled()) continue;
      if (auto* d = dynamic_cast<WorldDrawable*>(c)) items.push_back({d, d->sortingOrder, d->depth(), i});
    }
    // Lower sorting orders are drawn first, and within one order the greater depth first, so
    // nearer things cover it. The index settles ties: std::sort does not keep equal items in
    // place, and they could otherwise swap from frame to frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.index < b.index;
    });
    for (auto& it : items)
      it.d->drawWorld(*this, *cam);
  }
  if (record) layers_->setShift(0, 0);
  if (overlayPass()) overlayPass()(*this);
  // end() is where the recorded operations are drawn, so the textures and surfaces set aside
  // during the frame can be freed only after it.
  if (record) layers_->end();
  inFrame_ = false;
  for (SDL_Texture* t : doomed_)
    SDL_DestroyTexture(t);
  doomed_.clear();
  for (SDL_Surface* s : doomedSurfaces_)
    SDL_FreeSurface(s);
  doomedSurfaces_.clear();
}

// A batch of pictures made off the calling thread, from loading or rasterising to stretching. The
// mutex guards done_ alone; the pictures are handed over by joining the lead task, so wait for
// that before touching made_.
class Renderer::Prefetch {
 public:
  // made_ gets its full size here, so workers can each write their own slot without a lock and
  // without the vector moving.
  explicit Prefetch(std::vector<Wanted> wanted) : wanted_(std::move(wanted)), made_(wanted_.size(), nullptr) {
    lead_ = std::make_unique<Workers::Task>([this] {
      run();
      band();
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the lock, so a waiter cannot test done_ just before the change and then sleep
      // through the notification.
      done_ = true;
      ready_.notify_all();
    });
  }
  // Whether every picture is ready, waiting up to ms for them.
  bool waitFor(int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Zero milliseconds just asks. The test is on done_, so a spurious wake-up does not count as
    // ready.
    return ready_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return done_; });
  }
  ~Prefetch() {
    // The workers write into made_ and must have finished before its surfaces are freed.
    join();
    for (SDL_Surface* s : made_)
      if (s) SDL_FreeSurface(s);
  }
  // The pictures, once every one is ready; the caller owns them.
  std::vector<SDL_Surface*> take() {
    join();
    for (size_t b = 0; b < bands_.size(); ++b)
      if (!bands_[b].error.empty() && (b == 0 || bands_[b - 1].picture != bands_[b].picture))
        DevLog::error("sprite '" + wanted_[bands_[b].picture].name + "' cannot be drawn: " + bands_[b].error);
    // Leaves made_ empty, so the destructor does not free pictures that now belong to the caller.
    return std::exchange(made_, {});
  }
  const std::vector<Wanted>& wanted() const { return wanted_; }

 private:
  struct Band {
    size_t picture;
    int firstRow, rows;
    std::string error;
  };
  void run() {
    // Kept pictures first: when they are all there, the rasteriser is not even loaded.
    Workers::parallel(wanted_.size(), [this](size_t i) {
      made_[i] = ArtCache::load(wanted_[i].name, Sprites::file(wanted_[i].name), wanted_[i].w, wanted_[i].h);
    });
    // Large pictures in bands of rows, so no thread is left with a big one at the end.
    constexpr int kBandPixels = 64 * 1024;
    // The pictures not found in the cache; only these are stored afterwards and checked for
    // failure.
    std::vector<size_t> drawn;
    for (size_t i = 0; i < wanted_.size(); ++i) {
      if (made_[i]) continue;
      made_[i] = Sprites::newPicture(wanted_[i].w, wanted_[i].h);
      if (!made_[i]) continue;
      drawn.push_back(i);
      // A picture 512 wide gets 128 rows to a band, so one 300 tall is split into 128, 128 and 44.
      // All bands of a picture follow each other in bands_.
      int rows = std::max(1, kBandPixels / wanted_[i].w);
      for (int y = 0; y < wanted_[i].h; y += rows)
        bands_.push_back({i, y, std::min(rows, wanted_[i].h - y), {}});
    }
    if (bands_.empty() || !Rasterizer::ready()) return;
    Workers::parallel(bands_.size(), [this](size_t b) {
      Band& band = bands_[b];
      // Several workers may draw into one surface at a time, each in rows of its own, and each
      // band has its own error string.
      Sprites::rasterizeRowsAlone(wanted_[band.picture].name, made_[band.picture], band.firstRow, band.rows,
                                  band.error);
    });
    // One failed band rejects the whole picture, so a partly drawn one is neither stored in the
    // art cache nor handed on.
    std::vector<char> failed(wanted_.size(), 0);
    for (const Band& band : bands_)
      if (!band.error.empty()) failed[band.picture] = 1;
    Workers::parallel(drawn.size(), [&](size_t k) {
      size_t i = drawn[k];
      if (!failed[i]) ArtCache::store(wanted_[i].name, Sprites::file(wanted_[i].name), made_[i]);
    });
    for (size_t i : drawn)
      if (failed[i]) {
        SDL_FreeSurface(made_[i]);
        made_[i] = nullptr;
      }
  }
  // Comes after run(), so the art cache holds the unstretched picture, which serves any band.
  // banded() frees what it is given and passes null through.
  void band() {
    for (size_t i = 0; i < wanted_.size(); ++i)
      if (wanted_[i].bandedHeight > 0)
        made_[i] = banded(made_[i], wanted_[i].bandedHeight, wanted_[i].from, wanted_[i].to);
  }
  void join() {
    if (lead_) lead_->join();
  }
  std::vector<Wanted> wanted_;
  std::vector<SDL_Surface*> made_;
  std::vector<Band> bands_;
  std::mutex mutex_;
  std::condition_variable ready_;
  bool done_ = false;
  std::unique_ptr<Workers::Task> lead_;
};

size_t Renderer::spriteCount() const {
  return size_t(std::count_if(textures_.begin(), textures_.end(),
                              [](const auto& e) { return e.first.rfind("s:", 0) == 0; }));
}

// Defined below the class, because deleting needs its full definition; elsewhere a PrefetchPtr can
// be held with Prefetch merely declared.
void Renderer::PrefetchEnd::operator()(Prefetch* p) const {
  delete p;
}

// Runs a frame that draws nothing to learn its pictures, then starts making them. collecting_
// points at a local list, so it is cleared before that list is moved away.
Renderer::PrefetchPtr Renderer::startPrefetch() {
  std::vector<Wanted> wanted;
  collecting_ = &wanted;
  drawFrame();
  collecting_ = nullptr;
  return PrefetchPtr(new Prefetch(std::move(wanted)));
}

void Renderer::adopt(PrefetchPtr prefetch) {
  if (!prefetch || !sdl_) return;
  // take() waits for the batch to finish; callers that must not block ask waitFor first. From here
  // on each surface is either given to insert() or freed.
  std::vector<SDL_Surface*> made = prefetch->take();
  for (size_t i = 0; i < made.size(); ++i) {
    const std::string& key = prefetch->wanted()[i].key;
    // Taken out whether or not the picture was made. A key may have gained a texture while the
    // batch ran; the existing one then stays and the new surface is freed.
    inFlight_.erase(key);
    if (!made[i])
      failed_.insert(key);  // logged once; drawing goes on without it
    else if (textures_.count(key) == 0)
      insert(key, made[i]);
    else
      SDL_FreeSurface(made[i]);
  }
  Screen::requestRedraw();
}

void Renderer::drawFrame() {
  if (background_) {
    // Arrived art comes first: it frees batch_, so the look-ahead can start a batch of its own,
    // and its pictures are not queued again.
    takeArrivedArt();
    lookAhead();
  }
  drawLayers();
  if (background_) {
    // After drawing, because it is the draw calls that fill missed_.
    rasterizeMissed();
    // Drawn again when the rest arrives.
    if (artPending()) Screen::requestRedraw();
  }
}

void Renderer::takeArrivedArt() {
  // A wait of zero never holds up the frame. Moving batch_ away leaves it null, which lets the
  // next batch start.
  if (batch_ && batch_->waitFor(0)) adopt(std::move(batch_));
}

// The first frame of a scene or a size goes through once without drawing, so all of its art
// is rasterised at once, and waits a little for it: art kept on disk is read in that time.
void Renderer::lookAhead() {
  const uint64_t loads = World::get().sceneLoads();
  const int w = width(), h = height();
  if (loads == seenLoads_ && w == seenWidth_ && h == seenHeight_) return;
  // Noted before the dry pass, so the same scene and size are looked ahead for only once, whether
  // or not the art arrives in time.
  seenLoads_ = loads;
  seenWidth_ = w;
  seenHeight_ = h;
  std::vector<Wanted> wanted;
  collecting_ = &wanted;
  drawLayers();
  collecting_ = nullptr;
  // missed() passes over pictures that are cached, failed or on their way, so only new ones are
  // queued.
  for (Wanted& x : wanted)
    missed(std::move(x));
  rasterizeMissed();
  // If the time runs out, the frame is drawn without the missing pictures and a later frame takes
  // them in. A batch still running from before is the one waited for here, as no second one starts
  // beside it.
  if (batch_ && batch_->waitFor(artWaitMs_)) adopt(std::move(batch_));
}

void Renderer::rasterizeMissed() {
  // One batch at a time; what is missed meanwhile stays in missed_ and goes together into the
  // next.
  if (batch_ || missed_.empty()) return;
  batch_ = PrefetchPtr(new Prefetch(std::exchange(missed_, {})));
}

}  // namespace engine
