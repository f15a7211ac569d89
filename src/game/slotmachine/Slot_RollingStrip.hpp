#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/services/Random.hpp"

namespace game {

class Slot_Manager;

// A spinning reel: five symbol pictures that scroll down faster and faster, wrapping to the top
// with a fresh symbol. Hidden while its column shows a result.
class Slot_RollingStrip : public engine::Component {
 public:
  int rollingStripId = 0;
  std::vector<engine::Ref<engine::GameObject>> spriteIcons;  // top to bottom as set up
  float yStartLocation = 0;
  float yDeadLocation = 0;
  float distanceBetweenTwoSprite = 0;
  float movementSpeed = 0;
  bool roll = false;

  void startRollingAgain();
  void stopRollingAndShowResult();

 protected:
  void awake() override;
  void update() override;

 private:
  void showRandomSymbol(engine::GameObject& picture);

  float startingMovementSpeed = 22;
  engine::Ref<Slot_Manager> slot_Manager;
  // The strip's own sequence: what it shows is decoration and must not use up the draws that
  // decide a result.
  engine::SystemRandom symbols_;
};

}  // namespace game
