#pragma once
#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace game {

// A leaving computer player's walk out: half a second to its exit point, whatever the distance,
// then the seat object goes. Starts disabled.
class MP_RemovePlayer : public engine::Component {
 public:
  engine::Vec2 finalPosition{};  // screen pixels

 protected:
  void onEnable() override;
  void update() override;

 private:
  float animationSpeed = 0;
  bool measured_ = false;
};

}  // namespace game
