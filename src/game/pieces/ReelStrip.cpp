/*
 * Scrolls a ring of pictures downwards and sends each one that has passed the dead line back to
 * the top with a new symbol. RollingStrip measures the line and the spacing from the scene in
 * setUpStrip, which must run before rolling starts. Its update then hands those to scrollReelStrip
 * along with movementSpeed, which the scroll raises in place.
 */
#include "game/pieces/ReelStrip.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace game {

namespace {
// A parent that only moves its children (no turn, no scale) lets the strip work in local
// positions: world y is the parent's y plus the local y. Reels are built so, and it spares the
// frame a walk up the hierarchy per picture.
bool onlyMoves(const engine::Transform* parent) {
  return !parent || (parent->rotation() == engine::Quat{} && parent->lossyScale() == engine::Vec3::one());
}
}  // namespace

void scrollReelStrip(std::span<engine::Ref<engine::GameObject>> pictures, float& speed, ReelStripPace pace,
                     float yDead, float spacing, float dt,
                     const std::function<void(engine::GameObject&)>& freshSymbol) {
  const size_t n = pictures.size();
  const engine::Transform* sharedParent = nullptr;
  bool local = false;
  if (n > 0 && pictures[0]) {
    // Only the first picture's parent is examined; a picture under another parent, or the whole
    // strip when the first is missing, is moved in world positions.
    sharedParent = pictures[0]->transform().parent();
    local = onlyMoves(sharedParent);
  }
  const float parentY = sharedParent ? sharedParent->position().y : 0;
  auto worldY = [&](engine::Transform& t) {
    return local && t.parent() == sharedParent ? parentY + t.localPosition().y : t.position().y;
  };
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* picture = pictures[i].get();
    // The speed rises once per list entry, missing ones included, not once per frame: five entries
    // with a step of 0.1 add 0.5 a frame until the cap.
    speed = std::min(speed + pace.step, pace.cap);
    if (!picture) continue;
    engine::Transform& t = picture->transform();
    const bool fast = local && t.parent() == sharedParent;
    if (worldY(t) >= yDead) {
      // Down is the picture's own down, so a tilted picture slides along its tilt.
      engine::Vec3 down = t.localRotation() * engine::Vec3{0, -dt * speed, 0};
      if (fast)
        t.setLocalPosition(t.localPosition() + down);
      else
        t.setPosition(t.position() + t.rotation() * engine::Vec3{0, -dt * speed, 0});
      continue;
    }
    // The list runs from top to bottom, so the entry after this one, wrapping from last to first,
    // is the current topmost. With spacing 1 and picture 0 at 2.8, the last picture goes to 3.8.
    // If that entry is missing, the picture rises one spacing from where it is.
    engine::GameObject* next = pictures[(i + 1) % n].get();
    float above = (next ? worldY(next->transform()) : worldY(t)) + spacing;
    if (fast) {
      engine::Vec3 p = t.localPosition();
      // above is a world height, so the parent's y comes off again for the local position.
      t.setLocalPosition({p.x, above - parentY, p.z});
    } else {
      engine::Vec3 p = t.position();
      t.setPosition({p.x, above, p.z});
    }
    freshSymbol(*picture);
  }
}

}  // namespace game

#include <cmath>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Clock.hpp"

namespace game {

void RollingStrip::setUpStrip() {
  for (auto& icon : spriteIcons)
    if (auto* g = icon.get()) showRandomSymbol(*g);
  // The measures need the first, second and last pictures; without them the fields keep their
  // earlier values. The last picture's starting height becomes the dead line, so the pictures must
  // be listed from the top down.
  if (spriteIcons.size() >= 2 && spriteIcons.front() && spriteIcons.back() && spriteIcons[1]) {
    engine::Vec3 first = spriteIcons.front()->transform().position();
    yStartLocation = first.y;
    yDeadLocation = spriteIcons.back()->transform().position().y;
    engine::Vec3 second = spriteIcons[1]->transform().position();
    distanceBetweenTwoSprite = std::hypot(first.x - second.x, first.y - second.y);
  }
  // Rolling leaves movementSpeed raised, so each set-up puts it back to the starting pace.
  movementSpeed = startingMovementSpeed;
}

void RollingStrip::update() {
  if (!roll) return;
  scrollReelStrip(spriteIcons, movementSpeed, pace_, yDeadLocation, distanceBetweenTwoSprite,
                  engine::Time::deltaTime(), [this](engine::GameObject& g) { showRandomSymbol(g); });
}

void RollingStrip::showRandomSymbol(engine::GameObject& picture) {
  const auto* list = icons();
  auto* sprite = picture.getComponent<engine::SpriteRenderer>();
  // Without symbols to choose from the picture keeps its sprite, and next is not asked for an
  // index into an empty list.
  if (!list || list->empty() || !sprite) return;
  sprite->setSprite((*list)[size_t(symbols_.next(int(list->size())))]);
}

}  // namespace game
