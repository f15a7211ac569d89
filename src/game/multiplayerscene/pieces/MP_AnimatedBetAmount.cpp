#include "game/multiplayerscene/pieces/MP_AnimatedBetAmount.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/global/GameSounds.hpp"
#include "game/global/ScreenMotion.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"

namespace game {

void MP_AnimatedBetAmount::start() {
  if (auto* t = need(text_betAmount, "text_betAmount")) t->setText(std::to_string(betAmount));
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  engine::Vec2 p = rt ? rt->screenPosition() : engine::Vec2{};
  float z = transform().position().z;
  initialDistance = std::sqrt(distanceXY(p, finalPosition) * distanceXY(p, finalPosition) + z * z);
  animationSpeed = 2 * distanceXY(p, finalPosition);
  initialRotation = transform().rotation();
}

void MP_AnimatedBetAmount::update() {
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  if (!rt) return;
  if (distanceXY(rt->screenPosition(), finalPosition) <= 0.01f) {
    land();
    return;
  }
  rt->setScreenPosition(
      stepToward(rt->screenPosition(), finalPosition, animationSpeed * engine::Time::deltaTime()));
  engine::Vec3 at = transform().localPosition();
  transform().setLocalPosition({at.x, at.y, 0});
  float left = distanceXY(rt->screenPosition(), finalPosition);
  float t = initialDistance > 0 ? std::clamp(left / initialDistance, 0.0f, 1.0f) : 0.0f;
  engine::Quat destination =
      rotationDestination ? rotationDestination->transform().rotation() : engine::Quat{};
  transform().setRotation(engine::nlerp(destination, initialRotation, t));
}

void MP_AnimatedBetAmount::land() {
  engine::Audio::playOnce(GameSounds::chip());
  if (betOfPlayerId <= 3 && isFirstBetOfThePlayer) {
    if (auto* m = need(mP_PlayersManager, "mP_PlayersManager")) {
      ++MP_PlayersManager::totalNumberOfPlayersBet();
      m->placeBet(MP_PlayersManager::totalNumberOfPlayersBet());
    }
  } else if (allowSpinFlag) {
    mP_GameStateManager->SetGameState(MPGameState::ALLOW_SPIN);
  }
  setEnabled(false);
}

}  // namespace game
