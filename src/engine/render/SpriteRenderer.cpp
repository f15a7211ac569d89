#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Sprites.hpp"

namespace engine {

void SpriteRenderer::setSprite(std::string name) {
  sprite_ = std::move(name);
  Screen::requestRedraw();
}
void SpriteRenderer::setColor(Color c) {
  color_ = c;
  Screen::requestRedraw();
}
void SpriteRenderer::setFlipX(bool f) {
  flipX_ = f;
  Screen::requestRedraw();
}
void SpriteRenderer::setSortingOrder(int order) {
  sortingOrder = order;
  Screen::requestRedraw();
}

Vec2 SpriteRenderer::extents() const {
  Vec2 n = Sprites::naturalSize(sprite_);
  Vec3 s = transform().lossyScale();
  return {std::abs(n.x * s.x) / Sprites::kPixelsPerUnit / 2,
          std::abs(n.y * s.y) / Sprites::kPixelsPerUnit / 2};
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
  Vec3 p = camera.worldToScreenPoint(transform().position());
  if (p.x + w < 0 || p.x - w > r.width() || p.y + h < 0 || p.y - h > r.height()) return;
  float angle = transform().eulerAngles().z;
  r.draw(r.sprite(sprite_, w, h), p.x, p.y, w, h, angle, color_, flipX_);
}

}  // namespace engine
