#include "game/slotmachine/Slot_RollingStrip.hpp"

#include "engine/core/World.hpp"
#include "game/slotmachine/Slot_Manager.hpp"

namespace game {

void Slot_RollingStrip::awake() {
  if (auto* g = engine::World::get().findWithTag(Slot_Manager::kTag))
    slot_Manager = g->getComponent<Slot_Manager>();
  setUpStrip();
}

const std::vector<std::string>* Slot_RollingStrip::icons() const {
  auto* m = slot_Manager.get();
  return m ? &m->iconsSpriteCollection : nullptr;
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
