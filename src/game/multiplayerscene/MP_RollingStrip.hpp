#pragma once
#include "game/multiplayerscene/MP_SlotManager.hpp"
#include "game/pieces/ReelStrip.hpp"

namespace game {

// A turning reel of the computer-player table: two symbols scrolling down at 15 rising to 20
// units a second. Hidden while its window shows a result.
class MP_RollingStrip : public ManagedRollingStrip<MP_SlotManager> {
 public:
  MP_RollingStrip() : ManagedRollingStrip(22, {0.02f, 20}) {}
  void startRollingAgain();
};

}  // namespace game
