#pragma once
#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"

namespace game {

class MP_PlayersManager;

// A stake on its way to the board: flies from the seat's coin to a spot on the face's area in
// half a second, turning to the area's angle, and on landing paces the betting. The flight is
// timed, not paced by pixels, and ends on the spot where it is now, so a window resized in flight
// neither slows the betting nor lands the chip astray.
class MP_AnimatedBetAmount : public engine::Component {
 public:
  int betOfPlayerId = 0;
  int betAmount = 0;
  int betAmountDiceId = 0;
  engine::Ref<engine::Image> image_coinImage;
  engine::Ref<engine::Text> text_betAmount;
  engine::Vec2 finalPosition{};  // followed from landingSpot while there is one
  engine::Ref<engine::GameObject> landingSpot;
  bool isFirstBetOfThePlayer = true;
  bool allowSpinFlag = false;
  engine::Ref<MP_PlayersManager> mP_PlayersManager;
  engine::Ref<engine::GameObject> rotationDestination;

 protected:
  void awake() override { mP_GameStateManager = &MP_GameStateManager::Instance(); }
  void start() override;
  void update() override;

 private:
  void land();

  float animationSpeed = 0;
  MP_GameStateManager* mP_GameStateManager = nullptr;
  float initialDistance = 0;
  engine::Quat initialRotation{};
  engine::Vec2 from_{};
  float initialLength_ = 0;
  float flown_ = 0;  // the share of the flight behind it
};

}  // namespace game
