#pragma once
#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// Three bursts of confetti when a turn returns any stake.
class PlayScene_ConfettiCelebrationManager : public PlayScene_Subscriber {
 public:
  engine::Template coneConfetti;
  engine::Ref<engine::GameObject> instantiatePosition1;
  engine::Ref<engine::GameObject> instantiatePosition2;
  engine::Ref<engine::GameObject> instantiatePosition3;

  void HandleOnPlayStateChange() override;
};

}  // namespace game
