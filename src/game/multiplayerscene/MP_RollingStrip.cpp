#include "game/multiplayerscene/MP_RollingStrip.hpp"

namespace game {

void MP_RollingStrip::startRollingAgain() {
  gameObject().setActive(true);  // first, so a strip first shown here is set up before it starts
  movementSpeed = 15;
  roll = true;
}

}  // namespace game
