/*
 * Holds how one sprite looks and turns its world placement into screen pixels when drawn. The
 * setters only store a value and ask for a redraw; drawWorld reads it all afresh from the
 * transform and camera. centre() and extents() feed the drawing, so what callers measure is what
 * appears. A size, a stretch band and a clip box each have an "off" state, and their mix decides
 * which of three draws is made.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprites.hpp"

namespace engine {

void SpriteRenderer::setSprite(std::string name) {
  if (name == sprite_) return;  // as every setter here: a still screen stays still
  sprite_ = std::move(name);
  Screen::requestRedraw();
}
void SpriteRenderer::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  Screen::requestRedraw();
}
void SpriteRenderer::setFlipX(bool f) {
  if (f == flipX_) return;
  flipX_ = f;
  Screen::requestRedraw();
}
void SpriteRenderer::setSortingOrder(int order) {
  sortingOrder = order;
  Screen::requestRedraw();
}

void SpriteRenderer::setClip(Vec2 worldMin, Vec2 worldMax) {
  if (clipped_ && worldMin == clipMin_ && worldMax == clipMax_) return;
  clipped_ = true;
  clipMin_ = worldMin;
  clipMax_ = worldMax;
  Screen::requestRedraw();
}

void SpriteRenderer::clearClip() {
  if (!clipped_) return;
  clipped_ = false;
  Screen::requestRedraw();
}

void SpriteRenderer::setSize(Vec2 worldSize) {
  if (sized_ && size_.x == worldSize.x && size_.y == worldSize.y) return;
  sized_ = true;
  size_ = worldSize;
  Screen::requestRedraw();
}

void SpriteRenderer::setStretchBand(float fromTop, float toTop) {
  // The end is clamped against the clamped start, so a band never runs backwards: (0.6, 0.4)
  // becomes 0.6 to 0.6.
  float from = std::clamp(fromTop, 0.0f, 1.0f), to = std::clamp(toTop, from, 1.0f);
  if (from == bandFrom_ && to == bandTo_) return;
  bandFrom_ = from;
  bandTo_ = to;
  Screen::requestRedraw();
}

void SpriteRenderer::clearSize() {
  sized_ = false;
  Screen::requestRedraw();
}

// Absolute values keep the extents positive when a negative scale mirrors the object. A 200 pixel
// picture at scale 1 gives 200 / 100 / 2 = 1 unit.
Vec2 SpriteRenderer::extents() const {
  Vec3 s = transform().lossyScale();
  if (sized_) return {std::abs(size_.x * s.x) / 2, std::abs(size_.y * s.y) / 2};
  Vec2 n = Sprites::naturalSize(sprite_);
  return {std::abs(n.x * s.x) / Sprites::kPixelsPerUnit / 2,
          std::abs(n.y * s.y) / Sprites::kPixelsPerUnit / 2};
}

void SpriteRenderer::setOffset(Vec2 worldOffset) {
  if (offset_.x == worldOffset.x && offset_.y == worldOffset.y) return;
  offset_ = worldOffset;
  Screen::requestRedraw();
}

Vec3 SpriteRenderer::centre() const {
  Vec3 s = transform().lossyScale();
  return transform().position() + Vec3{offset_.x * s.x, offset_.y * s.y, 0};
}

float SpriteRenderer::depth() const {
  return transform().position().z;
}

void SpriteRenderer::drawWorld(Renderer& r, const Camera& camera) {
  if (sprite_.empty()) return;
  Vec2 e = extents();
  float k = camera.pixelsPerUnit();
  float w = e.x * 2 * k, h = e.y * 2 * k;
  if (w < 0.5f || h < 0.5f) return;
  Vec3 p = camera.worldToScreenPoint(centre());
  if (p.x + w < 0 || p.x - w > r.width() || p.y + h < 0 || p.y - h > r.height()) return;
  float angle = transform().eulerAngles().z;
  // bandFrom_ stays at -1 until a band is set. The band needs a set size to stretch into, and a
  // clip box takes precedence over it.
  if (sized_ && bandFrom_ >= 0 && !clipped_) {
    r.draw(r.bandedSprite(sprite_, w, h, bandFrom_, bandTo_), p.x, p.y, w, h, angle, color_, flipX_);
    return;
  }
  if (!clipped_) {
    r.draw(r.sprite(sprite_, w, h), p.x, p.y, w, h, angle, color_, flipX_);
    return;
  }
  // The clip's width and height are hi minus lo, so worldMin must hold the smaller x and y.
  Vec3 lo = camera.worldToScreenPoint({clipMin_.x, clipMin_.y, 0});
  Vec3 hi = camera.worldToScreenPoint({clipMax_.x, clipMax_.y, 0});
  // Wholly outside its box: nothing to draw.
  if (p.x + w / 2 <= lo.x || p.x - w / 2 >= hi.x || p.y + h / 2 <= lo.y || p.y - h / 2 >= hi.y) return;
  // The clip belongs to the renderer, not to this draw, so it must be lifted again below or later
  // drawables would be cut by it too.
  r.clipTo(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  r.draw(r.sprite(sprite_, w, h), p.x, p.y, w, h, angle, color_, flipX_);
  r.clearClip();
}

}  // namespace engine
