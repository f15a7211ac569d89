/*
 * Restarts a reel at its starting speed and shows it again.
 */
#include "game/slotmachine/Slot_RollingStrip.hpp"

namespace game {

void Slot_RollingStrip::startRollingAgain() {
  roll = true;
  movementSpeed = startingMovementSpeed;
  gameObject().setActive(true);
}

}  // namespace game
