#pragma once
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// The developer overlay (with --debug): the state and the turn's counters, every frame.
class MP_Debug : public engine::Component {
 public:
  engine::Ref<engine::Text> gameDebugText;

 protected:
  void update() override;
};

}  // namespace game
