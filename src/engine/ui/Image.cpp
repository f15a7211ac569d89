/*
 * Draws a sprite, or a plain colour without one, about the centre of its box, after greying and
 * tinting the colour and skipping an invisible result.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprites.hpp"

namespace engine {

namespace {
Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void Image::setSprite(std::string name) {
  if (name == sprite_) return;
  sprite_ = std::move(name);
  Screen::requestRedraw();
}

void Image::setNativeSize() {
  if (auto* rt = rectTransform()) {
    Vec2 n = Sprites::naturalSize(sprite_);
    rt->setSize(n);
  }
}

void Image::draw(Renderer& r, const Placement& at) {
  Color c = times(at.grey ? greyed(color_) : color_, at.tint);
  if (c.a <= 0) return;
  Rect box = at.rect;
  if (sprite_.empty()) {
    // A fill takes no angle, so a turned plain box goes on to the white sprite.
    if (at.angle == 0) {
      r.fillRect(box.x, box.y, box.w, box.h, c);
      return;
    }
  }
  float w = box.w, h = box.h;
  if (preserveAspect && !sprite_.empty()) {
    Vec2 n = Sprites::naturalSize(sprite_);
    if (n.x > 0 && n.y > 0) {
      // The smaller ratio fits both sides: 100 by 50 in a 200 by 200 box becomes 200 by 100.
      float k = std::min(w / n.x, h / n.y);
      w = n.x * k;
      h = n.y * k;
    }
  }
  Vec2 ctr = box.centre();
  // At passing 0.9, a width of 90 asks for the sprite at 100.
  const float rest = at.passing > 0 ? at.passing : 1;
  SDL_Texture* tex = sprite_.empty() ? r.sprite("white", 4, 4) : r.sprite(sprite_, w / rest, h / rest);
  r.draw(tex, ctr.x, ctr.y, w, h, at.angle, c);
}

}  // namespace engine
