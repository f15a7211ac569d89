#pragma once
#include "game/pieces/ReelStrip.hpp"
#include "game/slotmachine/Slot_Manager.hpp"

namespace game {

// A spinning slot reel: five symbol pictures that scroll down faster and faster (from 22 to 40
// units a second), wrapping to the top with a fresh symbol. Hidden while its column shows a result.
class Slot_RollingStrip : public ManagedRollingStrip<Slot_Manager> {
 public:
  Slot_RollingStrip() : ManagedRollingStrip(22, {0.1f, 40}) {}
  void startRollingAgain();
};

}  // namespace game
