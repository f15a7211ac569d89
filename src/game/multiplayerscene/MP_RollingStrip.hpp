#pragma once
#include "engine/core/Ref.hpp"
#include "game/global/ReelStrip.hpp"

namespace game {

class MP_SlotManager;

// A turning reel of the computer-player table: two symbols scrolling down at 15 rising to 20
// units a second. Hidden while its window shows a result.
class MP_RollingStrip : public RollingStrip {
 public:
  int rollingStripId = 0;

  MP_RollingStrip() : RollingStrip(22, {0.02f, 20}) {}
  void startRollingAgain();
  void stopRollingAndShowResult();

 protected:
  void awake() override;
  const std::vector<std::string>* icons() const override;

 private:
  engine::Ref<MP_SlotManager> mP_SlotManager;
};

}  // namespace game
