#include "engine/render/FrameLayers.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Workers.hpp"

namespace engine {

struct FrameLayers::Op {
  enum Kind : uint8_t { Clear, Copy, CopyEx, Fill, Geometry } kind = Clear;
  SDL_Texture* tex = nullptr;
  SDL_Color color{};
  bool opaque = false;
  bool hasSrc = false;
  SDL_Rect src{}, dst{};
  SDL_FRect fdst{};
  double angle = 0;
  int flip = 0;
  bool clipped = false;
  SDL_Rect clip{};
  std::vector<SDL_Vertex> vertices;
  SDL_Rect bounds{};  // the pixels it may touch
  uint64_t hash = 0;  // of what it draws, wherever the shift puts it
  int dx = 0, dy = 0;
  bool onCpu = false;
  SoftwareRaster::Pixels pixels;
  SoftwareRaster::Pixels straight;  // a copy's picture as it is, for copyOnCpu
};

namespace {
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
      h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void rect(const SDL_Rect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
  void frect(const SDL_FRect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
  void color(SDL_Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
};

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Two areas that together make one rectangle (tiles of a column or a row): one area, at no cost.
bool sideBySide(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.y == b.y && a.h == b.h) return a.x + a.w == b.x || b.x + b.w == a.x;
  if (a.x == b.x && a.w == b.w) return a.y + a.h == b.y || b.y + b.h == a.y;
  return false;
}

SDL_Rect outward(float x0, float y0, float x1, float y1) {
  int l = int(std::floor(x0)) - 1, t = int(std::floor(y0)) - 1;
  int r = int(std::ceil(x1)) + 1, b = int(std::ceil(y1)) + 1;
  return {l, t, std::max(0, r - l), std::max(0, b - t)};
}
}  // namespace

FrameLayers::FrameLayers(SDL_Renderer* sdl) : sdl_(sdl) {}

FrameLayers::~FrameLayers() {
  if (keptPicture_) SDL_DestroyTexture(keptPicture_);
  if (scratch_) SDL_DestroyTexture(scratch_);
}

void FrameLayers::begin(int width, int height) {
  if (width != width_ || height != height_) {
    forget();
    if (keptPicture_) SDL_DestroyTexture(keptPicture_);
    keptPicture_ = nullptr;
  }
  width_ = width;
  height_ = height;
  ops_.clear();
  clipped_ = false;
  shiftX_ = shiftY_ = 0;
}

void FrameLayers::forget() {
  ages_.clear();
  lastCandidate_.clear();
  kept_.clear();
  last_.clear();
  drewBefore_ = false;
}

void FrameLayers::setClip(const SDL_Rect* r) {
  clipped_ = r != nullptr;
  if (r) clip_ = *r;
}

void FrameLayers::record(Op op) {
  op.clipped = clipped_;
  op.clip = clip_;
  if (op.clipped) {
    SDL_Rect in{};
    if (!SDL_IntersectRect(&op.bounds, &op.clip, &in)) return;  // draws nothing
    op.bounds = in;
  }
  Hasher h;
  h.add(op.kind);
  h.add(op.tex);
  h.color(op.color);
  h.add(op.opaque);
  h.add(op.hasSrc);
  h.rect(op.src);
  h.rect(op.dst);
  h.frect(op.fdst);
  h.add(op.angle);
  h.add(op.flip);
  h.add(op.clipped);
  if (op.clipped) h.rect(op.clip);
  for (const SDL_Vertex& v : op.vertices) {
    h.add(v.position.x), h.add(v.position.y), h.color(v.color), h.add(v.tex_coord.x), h.add(v.tex_coord.y);
  }
  op.hash = h.h;
  op.dx = shiftX_;
  op.dy = shiftY_;
  if ((op.dx || op.dy) && op.kind != Op::Clear) {
    op.dst.x += op.dx, op.dst.y += op.dy;
    op.bounds.x += op.dx, op.bounds.y += op.dy;
    op.clip.x += op.dx, op.clip.y += op.dy;
    // Drawn on the CPU, the shift is applied to whole pixels there: a float sum could round, and a
    // picture moved in place would then differ from one drawn where it stands by a pixel.
    if (!op.onCpu) {
      op.fdst.x += float(op.dx), op.fdst.y += float(op.dy);
      for (SDL_Vertex& v : op.vertices)
        v.position.x += float(op.dx), v.position.y += float(op.dy);
    }
  }
  ops_.push_back(std::move(op));
}

void FrameLayers::clear(SDL_Color c) {
  Op op;
  op.kind = Op::Clear;
  op.color = c;
  op.bounds = {0, 0, width_, height_};
  bool wasClipped = clipped_;
  clipped_ = false;  // a clear ignores the clip
  record(std::move(op));
  clipped_ = wasClipped;
}

void FrameLayers::copy(SDL_Texture* tex, SDL_Color tint, bool opaque, const SDL_Rect& dst, const Tiles* tiles,
                       const SoftwareRaster::Pixels* straight) {
  auto one = [&](bool copied, const SDL_Rect* src, const SDL_Rect& to) {
    Op op;
    op.kind = Op::Copy;
    op.tex = tex;
    if (straight) op.straight = *straight;
    op.color = tint;
    op.opaque = copied;
    op.hasSrc = src != nullptr;
    if (src) op.src = *src;
    op.dst = to;
    op.bounds = to;
    record(std::move(op));
  };
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  bool tiled = enabled && tw == dst.w && th == dst.h && (dst.w > 2 * kTile || dst.h > 2 * kTile);
  if (!tiled) {
    one(opaque, nullptr, dst);
    return;
  }
  // Drawn at its own size: each tile is the same part of the texture, so tiles add up exactly.
  for (int y = 0; y < dst.h; y += kTile)
    for (int x = 0; x < dst.w; x += kTile) {
      TileKind kind = TileKind::Mixed;
      size_t at = size_t(y / kTile) * size_t(tiles ? tiles->across : 0) + size_t(x / kTile);
      if (tiles && at < tiles->kinds.size()) kind = tiles->kinds[at];
      if (kind == TileKind::Clear) continue;  // nothing of it shows
      SDL_Rect src{x, y, std::min(kTile, dst.w - x), std::min(kTile, dst.h - y)};
      if (kind != TileKind::Mixed || opaque || !tiles || tiles->fine.empty()) {
        one(opaque || (kind == TileKind::Opaque && tint.a == 255), &src,
            {dst.x + x, dst.y + y, src.w, src.h});
        continue;
      }
      // Row by row of fine squares, runs of one kind: the clear left out, the opaque copied.
      for (int fy = y; fy < y + src.h; fy += kFineTile)
        for (int fx = x; fx < x + src.w;) {
          auto fineKind = [&](int at) {
            size_t i = size_t(fy / kFineTile) * size_t(tiles->fineAcross) + size_t(at / kFineTile);
            return i < tiles->fine.size() ? tiles->fine[i] : TileKind::Mixed;
          };
          TileKind k = fineKind(fx);
          int end = fx + kFineTile;
          while (end < x + src.w && fineKind(end) == k)
            end += kFineTile;
          end = std::min(end, x + src.w);
          if (k != TileKind::Clear) {
            SDL_Rect part{fx, fy, end - fx, std::min(kFineTile, y + src.h - fy)};
            one(k == TileKind::Opaque && tint.a == 255, &part, {dst.x + fx, dst.y + fy, part.w, part.h});
          }
          fx = end;
        }
    }
}

void FrameLayers::copyEx(SDL_Texture* tex, SDL_Color tint, const SDL_FRect& dst, double angle, int flip,
                         const SoftwareRaster::Pixels* pixels) {
  Op op;
  op.kind = Op::CopyEx;
  op.onCpu = pixels != nullptr;
  if (pixels) op.pixels = *pixels;
  op.tex = tex;
  op.color = tint;
  op.fdst = dst;
  op.angle = angle;
  op.flip = flip;
  double a = angle * M_PI / 180, c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
  float hw = float((dst.w * c + dst.h * s) / 2), hh = float((dst.w * s + dst.h * c) / 2);
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  op.bounds = outward(cx - hw, cy - hh, cx + hw, cy + hh);
  record(std::move(op));
}

void FrameLayers::fill(SDL_Color c, const SDL_FRect& r) {
  Op op;
  op.kind = Op::Fill;
  op.color = c;
  op.fdst = r;
  op.bounds = outward(r.x, r.y, r.x + r.w, r.y + r.h);
  record(std::move(op));
}

void FrameLayers::geometry(SDL_Texture* tex, std::vector<SDL_Vertex> vertices,
                           const SoftwareRaster::Pixels* pixels) {
  if (vertices.empty()) return;
  Op op;
  op.kind = Op::Geometry;
  op.onCpu = pixels != nullptr;
  if (pixels) op.pixels = *pixels;
  op.tex = tex;
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  op.bounds = outward(x0, y0, x1, y1);
  op.vertices = std::move(vertices);
  record(std::move(op));
}

void FrameLayers::run(const Op& op, const SDL_Rect* within) {
  // The op's own clip, or the area it is drawn again in (already cut to the op's clip).
  bool clipped = within || op.clipped;
  const SDL_Rect& clip = within ? *within : op.clip;
  if (op.kind == Op::Copy && copyOnCpu(op, clipped ? &clip : nullptr)) return;
  if (clipped != runClipped_ || (clipped && std::memcmp(&clip, &runClip_, sizeof runClip_) != 0)) {
    SDL_RenderSetClipRect(sdl_, clipped ? &clip : nullptr);
    runClipped_ = clipped;
    runClip_ = clip;
  }
  switch (op.kind) {
    case Op::Clear:
      SDL_SetRenderDrawColor(sdl_, op.color.r, op.color.g, op.color.b, 255);
      SDL_RenderClear(sdl_);
      break;
    case Op::Copy:
      SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.tex, op.color.a);
      SDL_SetTextureBlendMode(op.tex, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(sdl_, op.tex, op.hasSrc ? &op.src : nullptr, &op.dst);
      break;
    case Op::CopyEx:
      if (op.onCpu && drawOnCpu(op, clipped ? &clip : nullptr)) return;
      SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.tex, op.color.a);
      SDL_SetTextureBlendMode(op.tex, SDL_BLENDMODE_BLEND);
      SDL_RenderCopyExF(sdl_, op.tex, nullptr, &op.fdst, op.angle, nullptr, SDL_RendererFlip(op.flip));
      break;
    case Op::Fill:
      SDL_SetRenderDrawColor(sdl_, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderFillRectF(sdl_, &op.fdst);
      break;
    case Op::Geometry:
      if (op.onCpu && drawOnCpu(op, clipped ? &clip : nullptr)) return;
      if (op.tex) SDL_SetTextureBlendMode(op.tex, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(sdl_, op.tex, op.vertices.data(), int(op.vertices.size()), nullptr, 0);
      break;
  }
  sdlPending_ = true;
}

bool FrameLayers::direct() const {
  return persistent && ownPixels_ && ownPixels_->w == width_ && ownPixels_->h == height_ &&
         !SDL_MUSTLOCK(ownPixels_) &&
         (ownPixels_->format->format == SDL_PIXELFORMAT_ARGB8888 ||
          ownPixels_->format->format == SDL_PIXELFORMAT_RGB888);
}

uint32_t* FrameLayers::ownRow(int y) const {
  return reinterpret_cast<uint32_t*>(static_cast<char*>(ownPixels_->pixels) +
                                     size_t(y) * size_t(ownPixels_->pitch));
}

void FrameLayers::sdlDone() {
  if (!sdlPending_) return;
  SDL_RenderFlush(sdl_);
  sdlPending_ = false;
}

// A picture at its own size over the target's own pixels: copied or blended row by row, as SDL
// would, without its per-pixel branches. A tinted opaque copy is left to SDL.
namespace {
bool tinted(SDL_Color c) {
  return c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
}
}  // namespace

SDL_Rect FrameLayers::sourceOf(const Op& op) {
  return op.hasSrc ? op.src : SDL_Rect{0, 0, op.straight.w, op.straight.h};
}

bool FrameLayers::copiesOnCpu(const Op& op) const {
  const SoftwareRaster::Pixels& p = op.straight;
  if (!p.data || !direct() || (tinted(op.color) && op.opaque)) return false;
  const SDL_Rect src = sourceOf(op);
  return src.w == op.dst.w && src.h == op.dst.h && src.x >= 0 && src.y >= 0 && src.x + src.w <= p.w &&
         src.y + src.h <= p.h;
}

bool FrameLayers::onCpuAlone(const Op& op) const {
  if (op.kind == Op::Copy) return copiesOnCpu(op);
  return (op.kind == Op::CopyEx || op.kind == Op::Geometry) && op.onCpu && direct();
}

bool FrameLayers::copyOnCpu(const Op& op, const SDL_Rect* clip) {
  if (!copiesOnCpu(op)) return false;
  const SoftwareRaster::Pixels& p = op.straight;
  const SDL_Rect src = sourceOf(op);
  SDL_Rect area = op.dst, screen{0, 0, width_, height_}, in;
  if (clip && !SDL_IntersectRect(&area, clip, &in)) return true;
  if (clip) area = in;
  if (!SDL_IntersectRect(&area, &screen, &in)) return true;
  area = in;
  sdlDone();
  const int sx = src.x + area.x - op.dst.x, sy = src.y + area.y - op.dst.y;
  for (int y = 0; y < area.h; ++y) {
    const uint32_t* from = p.data + size_t(sy + y) * size_t(p.pitch) + size_t(sx);
    uint32_t* to = ownRow(area.y + y) + area.x;
    if (op.opaque)
      std::memcpy(to, from, size_t(area.w) * 4);
    else if (tinted(op.color))
      SoftwareRaster::blendRowTinted(from, to, area.w, op.color);
    else
      SoftwareRaster::blendRow(from, to, area.w);
  }
  return true;
}

void FrameLayers::fillOnCpu(const SDL_Rect& area, SDL_Color c) {
  sdlDone();
  const uint32_t v = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
  for (int y = 0; y < area.h; ++y)
    std::fill_n(ownRow(area.y + y) + area.x, area.w, v);
}

bool FrameLayers::drawOnCpu(const Op& op, const SDL_Rect* clip) {
  SDL_Rect area = op.bounds, screen{0, 0, width_, height_}, in;
  if (clip && !SDL_IntersectRect(&area, clip, &in)) return true;
  if (clip) area = in;
  if (!SDL_IntersectRect(&area, &screen, &in)) return true;
  area = in;
  // Over the target's own pixels it is drawn where it stands.
  const bool inPlace = direct();
  if (!inPlace && (area.w > scratchW_ || area.h > scratchH_)) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchW_ = std::max(scratchW_, area.w);
    scratchH_ = std::max(scratchH_, area.h);
    scratch_ =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
    if (!scratch_) scratchW_ = scratchH_ = 0;
  }
  if (!inPlace && !scratch_) return false;
  // Else what lies under the area is read, drawn over, and copied back: plain copies, where a
  // blend of the whole box would cost more than the drawing.
  SDL_Rect part{0, 0, area.w, area.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (inPlace) {
    sdlDone();
    pixels = ownRow(area.y) + area.x;
    pitch = ownPixels_->pitch;
  } else {
    if (SDL_LockTexture(scratch_, &part, &pixels, &pitch) != 0) return false;
    if (SDL_RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) != 0) {
      SDL_UnlockTexture(scratch_);
      return false;
    }
  }
  auto* out = static_cast<uint32_t*>(pixels);
  const SDL_Rect unshifted{area.x - op.dx, area.y - op.dy, area.w, area.h};
  // A large area (a wobbling button) in bands of rows on the worker threads: each pixel depends
  // only on where it is, so the bands make the same picture as the whole. Small ones (a die)
  // would spend more waking the threads than drawing. Narrow bands share the work out evenly.
  constexpr long kBandedFrom = 64 * 1024, kBandPixels = 8 * 1024;
  const bool banded = long(area.w) * area.h >= kBandedFrom;
  const int rows = banded ? std::max(8, int(kBandPixels / std::max(1, area.w))) : std::max(1, area.h);
  const size_t bands = size_t((area.h + rows - 1) / rows);
  auto drawBand = [&](size_t b) {
    const int top = int(b) * rows;
    const SDL_Rect band{unshifted.x, unshifted.y + top, unshifted.w, std::min(rows, unshifted.h - top)};
    uint32_t* into = out + size_t(top) * size_t(pitch / 4);
    if (op.kind == Op::CopyEx)
      SoftwareRaster::turned(op.pixels, op.color, op.fdst, op.angle, op.flip, band, into, pitch / 4);
    else
      SoftwareRaster::triangles(op.pixels.data ? &op.pixels : nullptr, op.vertices.data(),
                                int(op.vertices.size()), band, into, pitch / 4);
  };
  if (bands > 1)
    Workers::parallel(bands, drawBand);
  else
    for (size_t b = 0; b < bands; ++b)
      drawBand(b);
  if (inPlace) return true;
  SDL_UnlockTexture(scratch_);
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl_, scratch_, &part, &area);
  sdlPending_ = true;
  return true;
}

// Overlapping areas, and areas side by side that make one rectangle, become their common bounds,
// until none overlap.
void FrameLayers::mergeAreas(std::vector<SDL_Rect>& areas) const {
  std::erase_if(areas, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size() && !merged; ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        if (overlap(areas[i], areas[j]) || sideBySide(areas[i], areas[j])) {
          SDL_Rect u;
          SDL_UnionRect(&areas[i], &areas[j], &u);
          areas[i] = u;
          areas.erase(areas.begin() + long(j));
          merged = true;
          break;
        }
  }
  SDL_Rect screen{0, 0, width_, height_};
  for (SDL_Rect& r : areas) {
    SDL_Rect in;
    r = SDL_IntersectRect(&r, &screen, &in) ? in : SDL_Rect{0, 0, 0, 0};
  }
  std::erase_if(areas, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
}

bool FrameLayers::ensureTarget() {
  if (keptPicture_) return true;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
  keptPicture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (keptPicture_) SDL_SetTextureBlendMode(keptPicture_, SDL_BLENDMODE_NONE);
  return keptPicture_ != nullptr;
}

// Matches a held picture's ops (the kept one's, or the last frame's), in order, to this frame's:
// in[i] is the picture's op that op i is, or -1; the picture's ops not drawn this frame add their
// areas to stale, where the picture moved by (mx, my) puts them.
std::vector<int> FrameLayers::match(const std::vector<Kept>& held, std::vector<SDL_Rect>& stale, int mx,
                                    int my) const {
  std::vector<int> in(ops_.size(), -1);
  auto moved = [&](SDL_Rect r) { return SDL_Rect{r.x + mx, r.y + my, r.w, r.h}; };
  std::unordered_map<uint64_t, std::vector<size_t>> at;
  for (size_t j = 0; j < held.size(); ++j)
    at[held[j].hash].push_back(j);
  size_t next = 0;  // the picture's ops before this one are matched or stale
  for (size_t i = 0; i < ops_.size(); ++i) {
    auto it = at.find(ops_[i].hash);
    if (it == at.end()) continue;
    auto j = std::lower_bound(it->second.begin(), it->second.end(), next);
    if (j == it->second.end()) continue;
    for (size_t k = next; k < *j; ++k)
      stale.push_back(moved(held[k].bounds));
    in[i] = int(*j);
    next = *j + 1;
  }
  for (size_t k = next; k < held.size(); ++k)
    stale.push_back(moved(held[k].bounds));
  return in;
}

namespace {
// Whether the rectangles together cover r: what is left of r once each is taken away.
bool coveredBy(const SDL_Rect& r, const std::vector<SDL_Rect>& over) {
  std::vector<SDL_Rect> left{r}, next;
  for (const SDL_Rect& o : over) {
    next.clear();
    for (const SDL_Rect& p : left) {
      if (!overlap(p, o)) {
        next.push_back(p);
        continue;
      }
      // What of p lies above, below, left and right of o.
      const int top = std::max(p.y, o.y), bottom = std::min(p.y + p.h, o.y + o.h);
      if (o.y > p.y) next.push_back({p.x, p.y, p.w, o.y - p.y});
      if (o.y + o.h < p.y + p.h) next.push_back({p.x, o.y + o.h, p.w, p.y + p.h - o.y - o.h});
      if (o.x > p.x) next.push_back({p.x, top, o.x - p.x, bottom - top});
      if (o.x + o.w < p.x + p.w) next.push_back({o.x + o.w, top, p.x + p.w - o.x - o.w, bottom - top});
    }
    left.swap(next);
    if (left.empty()) return true;
  }
  return false;
}
}  // namespace

// What each op draws of the area; one wholly under opaque copies drawn after it is left out
// (the backdrop's tiles under a cabinet), and so is the background under them all.
std::vector<FrameLayers::Part> FrameLayers::partsOf(const SDL_Rect& area, bool& backgroundShows) const {
  std::vector<Part> parts;
  for (const Op& op : ops_) {
    if (op.kind == Op::Clear || !overlap(op.bounds, area)) continue;
    SDL_Rect clip = area;
    if (op.clipped && !SDL_IntersectRect(&op.clip, &area, &clip)) continue;
    parts.push_back({&op, clip});
  }
  std::vector<SDL_Rect> opaqueAbove;
  backgroundShows = true;
  for (size_t i = parts.size(); i-- > 0;) {
    const Op& op = *parts[i].op;
    SDL_Rect drawn;
    if (!SDL_IntersectRect(&op.bounds, &parts[i].clip, &drawn) ||
        (!opaqueAbove.empty() && coveredBy(drawn, opaqueAbove))) {
      parts[i].op = nullptr;
      continue;
    }
    if (op.kind == Op::Copy && op.opaque) {
      opaqueAbove.push_back(drawn);
      if (coveredBy(area, opaqueAbove)) {
        parts.erase(parts.begin(), parts.begin() + long(i));
        backgroundShows = false;
        break;
      }
    }
  }
  return parts;
}

void FrameLayers::redraw(const SDL_Rect& area, SDL_Color background) {
  bool backgroundShows = true;
  redraw(area, background, partsOf(area, backgroundShows), backgroundShows);
}

void FrameLayers::redraw(const SDL_Rect& area, SDL_Color background, const std::vector<Part>& parts,
                         bool backgroundShows) {
  // The clear ignores the clip: the area is filled with its colour instead.
  SDL_RenderSetClipRect(sdl_, &area);
  if (backgroundShows && direct()) {
    fillOnCpu(area, background);
  } else if (backgroundShows) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(sdl_, &area);
    sdlPending_ = true;
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  for (const Part& part : parts)
    if (part.op) run(*part.op, &part.clip);
}

// Areas apart from all the others whose every op the CPU draws are drawn at once on the worker
// threads: each writes its own pixels only, and reads nothing another writes. The rest follow,
// one after another; an area drawn again comes out the same whatever it held.
void FrameLayers::redrawAll(const std::vector<SDL_Rect>& areas, SDL_Color background) {
  std::vector<size_t> apart, after;
  std::vector<std::vector<Part>> parts(areas.size());
  std::vector<char> shows(areas.size(), 1);
  for (size_t i = 0; i < areas.size(); ++i) {
    bool backgroundShows = true;
    parts[i] = partsOf(areas[i], backgroundShows);
    shows[i] = backgroundShows;
    bool alone = direct();
    for (size_t j = 0; j < areas.size() && alone; ++j)
      alone = i == j || !overlap(areas[i], areas[j]);
    for (const Part& part : parts[i])
      alone = alone && (!part.op || onCpuAlone(*part.op));
    (alone ? apart : after).push_back(i);
  }
  if (apart.size() < 2) {
    after.insert(after.begin(), apart.begin(), apart.end());
    apart.clear();
  }
  if (!apart.empty()) {
    sdlDone();
    Workers::parallel(apart.size(), [&](size_t k) {
      const size_t i = apart[k];
      if (shows[i]) fillOnCpu(areas[i], background);
      for (const Part& part : parts[i]) {
        if (!part.op) continue;
        if (part.op->kind == Op::Copy)
          copyOnCpu(*part.op, &part.clip);
        else
          drawOnCpu(*part.op, &part.clip);
      }
    });
  }
  for (size_t i : after)
    redraw(areas[i], background, parts[i], shows[i]);
}

// What must be drawn again over the held picture (the kept one, or the target's own last frame)
// once it is moved with the clear (the world's shift) by (mx, my): what moved with it needs
// nothing; what stood still is drawn again where the picture put it and where it is, and so are
// what changed and the edges the moved picture leaves bare. False when drawing it all is no dearer.
bool FrameLayers::changedAreas(const std::vector<Kept>& held, int mx, int my,
                               std::vector<SDL_Rect>& areas) const {
  std::vector<int> in = match(held, areas, mx, my);
  for (size_t i = 0; i < ops_.size(); ++i) {
    if (in[i] < 0) {
      areas.push_back(ops_[i].bounds);
      continue;
    }
    const Kept& k = held[size_t(in[i])];
    if (ops_[i].dx - k.dx != mx || ops_[i].dy - k.dy != my) {
      areas.push_back({k.bounds.x + mx, k.bounds.y + my, k.bounds.w, k.bounds.h});
      areas.push_back(ops_[i].bounds);
    }
  }
  mergeAreas(areas);
  // The bared edges stay strips of their own, apart from each other: merged, a column and a row
  // would become the whole screen. Drawing an area again is the same however often it is done,
  // so a strip may cross another area.
  const int left = std::max(mx, 0), right = std::max(-mx, 0);
  if (mx > 0) areas.push_back({0, 0, mx, height_});
  if (mx < 0) areas.push_back({width_ + mx, 0, -mx, height_});
  if (my > 0) areas.push_back({left, 0, width_ - left - right, my});
  if (my < 0) areas.push_back({left, height_ + my, width_ - left - right, -my});
  long dirty = 0;
  for (const SDL_Rect& r : areas)
    dirty += long(r.w) * r.h;
  return dirty < long(width_) * height_ * 2 / 5;
}

// The target's own pixels moved by (mx, my), in place; the edges left behind are stale.
bool FrameLayers::moveOwnPixels(int mx, int my) {
  if (!ownPixels_ || ownPixels_->w != width_ || ownPixels_->h != height_ ||
      ownPixels_->format->BytesPerPixel != 4 || std::abs(mx) >= width_ || std::abs(my) >= height_)
    return false;
  SDL_RenderFlush(sdl_);
  sdlPending_ = false;
  if (SDL_MUSTLOCK(ownPixels_) && SDL_LockSurface(ownPixels_) != 0) return false;
  auto* base = static_cast<char*>(ownPixels_->pixels);
  const size_t pitch = size_t(ownPixels_->pitch);
  const size_t bytes = size_t(width_ - std::abs(mx)) * 4;
  const int from = std::max(0, -mx), to = std::max(0, mx);
  // The rows that receive a picture, in bands moved at once on the worker threads. Each band
  // takes a copy first of the rows it reads that another band writes; within itself it moves
  // rows in the order that reads each before it is written.
  const int lo = std::max(0, my), hi = std::min(height_, height_ + my);
  const int bands = std::clamp((hi - lo) / 64, 1, 8);
  struct Band {
    int a, b;          // the rows it writes
    int keptFrom = 0;  // the rows it reads that another band writes: [keptFrom, keptFrom + kept)
    int kept = 0;
    std::vector<char> rows;
  };
  std::vector<Band> parts(static_cast<size_t>(bands));
  for (int k = 0; k < bands; ++k) {
    Band& band = parts[size_t(k)];
    band.a = lo + (hi - lo) * k / bands;
    band.b = lo + (hi - lo) * (k + 1) / bands;
    const int s0 = band.a - my, s1 = band.b - my;  // the rows it reads
    band.keptFrom = my > 0 ? s0 : std::max(s0, band.b);
    band.kept = std::max(0, (my > 0 ? std::min(s1, band.a) : s1) - band.keptFrom);
    band.rows.resize(size_t(band.kept) * bytes);
    for (int r = 0; r < band.kept; ++r)
      std::memcpy(band.rows.data() + size_t(r) * bytes,
                  base + size_t(band.keptFrom + r) * pitch + size_t(from) * 4, bytes);
  }
  auto moveBand = [&](size_t k) {
    const Band& band = parts[k];
    auto moveRow = [&](int y) {
      const int src = y - my;
      const char* in = src >= band.keptFrom && src < band.keptFrom + band.kept
                           ? band.rows.data() + size_t(src - band.keptFrom) * bytes
                           : base + size_t(src) * pitch + size_t(from) * 4;
      std::memmove(base + size_t(y) * pitch + size_t(to) * 4, in, bytes);
    };
    if (my > 0)
      for (int y = band.b - 1; y >= band.a; --y)
        moveRow(y);
    else
      for (int y = band.a; y < band.b; ++y)
        moveRow(y);
  };
  if (bands > 1)
    Workers::parallel(parts.size(), moveBand);
  else
    moveBand(0);
  if (SDL_MUSTLOCK(ownPixels_)) SDL_UnlockSurface(ownPixels_);
  return true;
}

// Drawn over a held picture: areas drawn again, and whether the picture was moved.
void FrameLayers::drewOver(size_t areas, bool moved) {
  stats_.drawn = areas;
  stats_.fromKept = true;
  stats_.moved = moved;
}

void FrameLayers::drawAll() {
  for (const Op& op : ops_)
    run(op);
}

// This frame is the last one now, and no clip is left on the target.
void FrameLayers::finishFrame() {
  last_.clear();
  for (const Op& op : ops_)
    last_.push_back({op.hash, op.bounds, op.dx, op.dy});
  drewBefore_ = true;
  SDL_RenderSetClipRect(sdl_, nullptr);
  runClipped_ = false;
}

// Where this frame differs from the last, with the world's shift between them in (mx, my);
// false when the last is unknown or differs almost everywhere.
bool FrameLayers::sinceLast(int& mx, int& my, std::vector<SDL_Rect>& areas) const {
  mx = my = 0;
  if (!enabled || !drewBefore_ || ops_.empty() || ops_[0].kind != Op::Clear || last_.empty() ||
      last_[0].hash != ops_[0].hash)
    return false;
  mx = ops_[0].dx - last_[0].dx;
  my = ops_[0].dy - last_[0].dy;
  return changedAreas(last_, mx, my, areas);
}

void FrameLayers::endPersistent() {
  updated_.clear();
  std::vector<SDL_Rect> areas;
  int mx = 0, my = 0;
  bool partly = sinceLast(mx, my, areas);
  // A moved world moves the last frame in place, when its pixels are at hand; else it is drawn whole.
  if (partly && (mx || my)) partly = moveOwnPixels(mx, my);
  if (partly) {
    redrawAll(areas, ops_[0].color);
    updated_ = areas;
    if (mx || my)
      updated_.clear();  // all of it moved: all of it is sent
    else if (updated_.empty())
      updated_.push_back({0, 0, 0, 0});  // nothing changed: nothing to send
    drewOver(areas.size(), mx || my);
  } else {
    drawAll();
  }
  finishFrame();  // what the target holds now
}

void FrameLayers::end() {
  stats_ = {ops_.size(), ops_.size(), false, false};
  if (persistent) {
    endPersistent();
    return;
  }
  // How many frames running each op has been drawn exactly so.
  std::unordered_map<uint64_t, int> ages;
  for (const Op& op : ops_) {
    auto it = ages_.find(op.hash);
    ages.emplace(op.hash, it == ages_.end() ? 1 : it->second + 1);
  }
  ages_ = std::move(ages);
  // Worth keeping: what has stayed the same for a few frames, over the first clear.
  constexpr int kSteady = 3;
  std::vector<uint64_t> candidate;
  bool clearFirst = !ops_.empty() && ops_[0].kind == Op::Clear;
  if (enabled && clearFirst && ages_[ops_[0].hash] >= kSteady)
    for (const Op& op : ops_)
      if (ages_[op.hash] >= kSteady) candidate.push_back(op.hash);
  std::vector<uint64_t> keptHashes;
  for (const Kept& k : kept_)
    keptHashes.push_back(k.hash);
  if (!candidate.empty() && candidate != keptHashes && candidate == lastCandidate_ && ensureTarget()) {
    // Steady for two frames running: drawn once into the kept picture.
    SDL_Texture* screen = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, keptPicture_);
    runClipped_ = false;
    SDL_RenderSetClipRect(sdl_, nullptr);
    kept_.clear();
    for (const Op& op : ops_)
      if (ages_[op.hash] >= kSteady) {
        run(op);
        kept_.push_back({op.hash, op.bounds, op.dx, op.dy});
      }
    SDL_SetRenderTarget(sdl_, screen);
  }
  lastCandidate_ = std::move(candidate);
  runClipped_ = false;
  SDL_RenderSetClipRect(sdl_, nullptr);

  // Where it differs from the last frame, for a target that can be sent in parts.
  updated_.clear();
  std::vector<SDL_Rect> changed;
  int lx = 0, ly = 0;
  if (inParts && sinceLast(lx, ly, changed) && !lx && !ly)
    updated_ = changed.empty() ? std::vector<SDL_Rect>{{0, 0, 0, 0}} : changed;
  if (holdsLast && !updated_.empty()) {
    // The target still has the last frame: only where this one differs is drawn.
    redrawAll(changed, ops_[0].color);
    drewOver(changed.size(), false);
  } else {
    // From the kept picture: copied, then every area where this frame differs from it drawn again
    // from the clear up, with everything that touches it, in order.
    // The kept picture moves with the clear: the world's shift.
    std::vector<SDL_Rect> areas;
    bool fromKept = false;
    int mx = 0, my = 0;
    if (enabled && clearFirst && !kept_.empty() && keptPicture_ && kept_[0].hash == ops_[0].hash) {
      mx = ops_[0].dx - kept_[0].dx;
      my = ops_[0].dy - kept_[0].dy;
      fromKept = changedAreas(kept_, mx, my, areas);
    }
    if (fromKept) {
      SDL_Rect to{mx, my, width_, height_};
      SDL_RenderCopy(sdl_, keptPicture_, nullptr, &to);
      for (const SDL_Rect& r : areas)
        redraw(r, ops_[0].color);
      drewOver(areas.size(), mx || my);
    } else {
      drawAll();
    }
  }
  finishFrame();
}

}  // namespace engine
