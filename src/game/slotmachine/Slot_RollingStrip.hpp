#pragma once
#include "engine/core/Ref.hpp"
#include "game/global/ReelStrip.hpp"

namespace game {

class Slot_Manager;

// A spinning slot reel: five symbol pictures that scroll down faster and faster (from 22 to 40
// units a second), wrapping to the top with a fresh symbol. Hidden while its column shows a result.
class Slot_RollingStrip : public RollingStrip {
 public:
  int rollingStripId = 0;

  Slot_RollingStrip() : RollingStrip(22, {0.1f, 40}) {}
  void startRollingAgain();
  void stopRollingAndShowResult();

 protected:
  void awake() override;
  const std::vector<std::string>* icons() const override;

 private:
  engine::Ref<Slot_Manager> slot_Manager;
};

}  // namespace game
