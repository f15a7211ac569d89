#include "game/pieces/FillView.hpp"

#include <algorithm>

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Sprites.hpp"

namespace game {

void FillView::onGUI() {
  engine::Camera* cam = engine::Camera::main();
  auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
  if (!cam || !sprite || engine::Screen::height() <= 0) return;
  float h = 2 * cam->orthographicSize;
  float w = h * float(engine::Screen::width()) / float(engine::Screen::height());
  engine::Vec2 n = engine::Sprites::naturalSize(sprite->sprite());
  if (n.x <= 0 || n.y <= 0) return;
  // The picture crops rather than stretches (its own aspect is kept), so a square one covers.
  float side = std::max(w, h) * engine::Sprites::kPixelsPerUnit;
  engine::Vec3 want{side / n.x, side / n.y, 1};
  if (transform().localScale().x != want.x) transform().setLocalScale(want);
  engine::Vec3 at = cam->transform().position();
  if (cam->transform().rotation() == engine::Quat{})
    transform().setPosition({at.x, at.y, 5});
  else  // a turned camera: on its line of sight, behind what it looks at
    transform().setPosition(at + cam->forward() * 40);
}

}  // namespace game
