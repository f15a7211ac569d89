/*
 * Gives every sprite renderer in the object's subtree one shared box and remembers the centre it
 * used, so the check at each interface pass walks the tree again only after a move.
 */
#include "game/pieces/ReelWindowClip.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

namespace {
void clipAll(engine::GameObject& g, engine::Vec2 lo, engine::Vec2 hi) {
  if (auto* r = g.getComponent<engine::SpriteRenderer>()) r->setClip(lo, hi);
  for (auto& child : g.children())
    clipAll(*child, lo, hi);
}
}  // namespace

void ReelWindowClip::clip() {
  engine::Vec3 c = transform().position();
  clipAll(gameObject(), {c.x - halfSize.x, c.y - halfSize.y}, {c.x + halfSize.x, c.y + halfSize.y});
  clippedAt_ = c;
}

void ReelWindowClip::onGUI() {
  engine::Vec3 c = transform().position();
  // Only x and y count; a change of depth leaves the box alone.
  if (c.x != clippedAt_.x || c.y != clippedAt_.y) clip();
}

}  // namespace game
