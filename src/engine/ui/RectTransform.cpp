#include "engine/ui/RectTransform.hpp"

#include <cmath>

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

// Each setter counts as a change of the object's placement, which also asks for a redraw.
void RectTransform::stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {-2 * inset, -2 * inset};
  transform().placementChanged();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  transform().placementChanged();
}
void RectTransform::setAnchoredPosition(Vec2 p) {
  if (p == anchoredPosition) return;
  anchoredPosition = p;
  transform().placementChanged();
}
void RectTransform::setSize(Vec2 s) {
  if (s == sizeDelta) return;
  sizeDelta = s;
  transform().placementChanged();
}

void RectTransform::refreshLinks() const {
  uint64_t version = World::get().structureVersion();
  if (linksVersion_ == version) return;
  linksVersion_ = version;
  parentRect_ = nullptr;
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (auto* rt = p->getComponent<RectTransform>()) {
      parentRect_ = rt;
      break;
    }
    if (p->getComponent<Canvas>()) break;
  }
  canvas_ = Canvas::of(gameObject());
}

RectTransform* RectTransform::parentRectTransform() const {
  refreshLinks();
  return parentRect_;
}

Rect RectTransform::parentRect() const {
  if (RectTransform* p = parentRectTransform()) return p->rect();
  return Canvas::areaAt(canvasScale());
}

float RectTransform::canvasScale() const {
  refreshLinks();
  return canvas_ ? canvas_->scale() : Canvas::scaleFactor();
}

Rect RectTransform::rect() const {
  refreshLinks();
  // The canvas's scale is worked out once here: a board's canvas asks its camera for it.
  const float k = parentRect_ ? 0 : canvasScale();
  Rect pr = parentRect_ ? parentRect_->rect() : Canvas::areaAt(k);
  float ax0 = pr.x + anchorMin.x * pr.w, ay0 = pr.y + anchorMin.y * pr.h;
  float ax1 = pr.x + anchorMax.x * pr.w, ay1 = pr.y + anchorMax.y * pr.h;
  float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
  Vec3 offset = transform().localPosition();
  float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x + offset.x;
  float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y + offset.y;
  // What hangs from an edge of the screen itself keeps clear of the phone's own band there.
  if (!parentRect_) {
    const Screen::Insets safe = Screen::safeInsets();
    if (anchorMin.y == 1 && anchorMax.y == 1) py -= safe.top / k;
    if (anchorMin.y == 0 && anchorMax.y == 0) py += safe.bottom / k;
    if (anchorMin.x == 0 && anchorMax.x == 0) px += safe.left / k;
    if (anchorMin.x == 1 && anchorMax.x == 1) px -= safe.right / k;
  }
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::screenRect() const {
  return screenRectAt(canvasScale());
}

Rect RectTransform::screenRectAt(float k) const {
  Rect r = rect();
  // Each element's scale applies about its own pivot, to it and everything inside it.
  for (const RectTransform* t = this; t; t = t->parentRectTransform()) {
    Vec3 s = t->transform().localScale();
    if (s.x == 1 && s.y == 1) continue;
    Rect tr = t->rect();
    float ox = tr.x + tr.w * t->pivot.x, oy = tr.y + tr.h * t->pivot.y;
    r = {ox + (r.x - ox) * s.x, oy + (r.y - oy) * s.y, r.w * s.x, r.h * s.y};
  }
  return {r.x * k, r.y * k, r.w * k, r.h * k};
}

float RectTransform::screenAngle() const {
  float a = 0;
  for (const RectTransform* t = this; t; t = t->parentRectTransform()) {
    float z = t->transform().localEulerAngles().z;
    a += z > 180 ? z - 360 : z;
  }
  return a;
}

Vec2 RectTransform::screenPosition() const {
  Rect r = screenRect();
  return {r.x + r.w * pivot.x, r.y + r.h * pivot.y};
}

void RectTransform::setScreenPosition(Vec2 pixels) {
  const float k = canvasScale();
  if (k <= 0) return;
  // Put there before, and nothing it stands on has changed since: it is there still.
  const Placed now{
      pixels, k, Screen::width(), Screen::height(), Screen::safeInsets(), World::get().structureVersion()};
  if (placedAt_ != 0 && now == placed_ && transform().lastChange() <= placedAt_) return;
  Rect r = screenRectAt(k);
  Vec2 at{r.x + r.w * pivot.x, r.y + r.h * pivot.y};
  // An offset moves the pivot on screen by the canvas's scale times every scale above it.
  float sx = k, sy = k;
  for (const RectTransform* t = parentRectTransform(); t; t = t->parentRectTransform()) {
    Vec3 s = t->transform().localScale();
    sx *= s.x;
    sy *= s.y;
  }
  if (sx == 0 || sy == 0) return;  // squashed flat above: no offset puts it anywhere else
  Vec2 move{(pixels.x - at.x) / sx, (pixels.y - at.y) / sy};
  if (std::abs(move.x) >= 1e-4f || std::abs(move.y) >= 1e-4f) setAnchoredPosition(anchoredPosition + move);
  placed_ = now;
  placedAt_ = Transform::changeCount();
}

}  // namespace engine
