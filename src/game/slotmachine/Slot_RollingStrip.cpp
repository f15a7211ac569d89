#include "game/slotmachine/Slot_RollingStrip.hpp"

#include <cmath>

#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Clock.hpp"
#include "game/global/ReelStrip.hpp"
#include "game/slotmachine/Slot_Manager.hpp"

namespace game {

namespace {
constexpr ReelStripPace kPace{0.1f, 40};
}

void Slot_RollingStrip::awake() {
  if (auto* g = engine::World::get().findWithTag(Slot_Manager::kTag))
    slot_Manager = g->getComponent<Slot_Manager>();
  for (auto& icon : spriteIcons)
    if (auto* g = icon.get()) showRandomSymbol(*g);
  if (spriteIcons.size() >= 2 && spriteIcons.front() && spriteIcons.back() && spriteIcons[1]) {
    engine::Vec3 first = spriteIcons.front()->transform().position();
    yStartLocation = first.y;
    yDeadLocation = spriteIcons.back()->transform().position().y;
    engine::Vec3 second = spriteIcons[1]->transform().position();
    distanceBetweenTwoSprite = std::hypot(first.x - second.x, first.y - second.y);
  }
  movementSpeed = startingMovementSpeed;
}

void Slot_RollingStrip::update() {
  if (!roll) return;
  scrollReelStrip(spriteIcons, movementSpeed, kPace, yDeadLocation, distanceBetweenTwoSprite,
                  engine::Time::deltaTime(), [this](engine::GameObject& g) { showRandomSymbol(g); });
}

void Slot_RollingStrip::showRandomSymbol(engine::GameObject& picture) {
  auto* m = slot_Manager.get();
  auto* sprite = picture.getComponent<engine::SpriteRenderer>();
  if (!m || !sprite || m->iconsSpriteCollection.empty()) return;
  sprite->setSprite(m->iconsSpriteCollection[size_t(symbols_.next(int(m->iconsSpriteCollection.size())))]);
}

void Slot_RollingStrip::startRollingAgain() {
  roll = true;
  movementSpeed = startingMovementSpeed;
  gameObject().setActive(true);
}

void Slot_RollingStrip::stopRollingAndShowResult() {
  gameObject().setActive(false);
  roll = false;
  if (auto* m = need(slot_Manager, "slot_Manager")) m->instantiateResultTile(rollingStripId);
}

}  // namespace game
