#include "game/multiplayerscene/MP_RollingStrip.hpp"

#include "engine/core/World.hpp"
#include "game/multiplayerscene/MP_SlotManager.hpp"

namespace game {

void MP_RollingStrip::awake() {
  if (auto* g = engine::World::get().findWithTag(MP_SlotManager::kTag))
    mP_SlotManager = g->getComponent<MP_SlotManager>();
  setUpStrip();
}

const std::vector<std::string>* MP_RollingStrip::icons() const {
  auto* m = mP_SlotManager.get();
  return m ? &m->iconsSpriteCollection : nullptr;
}

void MP_RollingStrip::startRollingAgain() {
  gameObject().setActive(true);  // first, so a strip first shown here is set up before it starts
  movementSpeed = 15;
  roll = true;
}

void MP_RollingStrip::stopRollingAndShowResult() {
  gameObject().setActive(false);
  roll = false;
  if (auto* m = need(mP_SlotManager, "mP_SlotManager")) m->instantiateResultTile(rollingStripId);
}

}  // namespace game
