#pragma once
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"

namespace game {

// A face's area on the board: hands out its chip spots in a fixed order.
class MP_BetAppearingLocationManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> locations;  // at least five
  int counter = 0;
  engine::Ref<engine::GameObject> currentTransform;

  // The screen point of the next free spot. Past the last spot it starts again at the first (a
  // face takes at most five chips a turn).
  engine::Vec2 getAvailablePosition();
  // The next free spot itself, for a chip that follows it where a resize takes it.
  engine::GameObject* takeSpot();
  // Where a spot is on the screen now.
  static engine::Vec2 onScreen(const engine::GameObject& spot);
  void resetCounter() { counter = 0; }

 protected:
  void awake() override;
};

}  // namespace game
