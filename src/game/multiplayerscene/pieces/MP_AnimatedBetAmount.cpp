/*
 * Flies a chip to its landing spot by the share of the flight done, then moves the betting on.
 * start fixes the origin, length and speed once; update adds time to the share and aims afresh at
 * the spot. On landing, the first chip of a seat numbered up to 3 has another bet placed, and
 * otherwise a flagged chip opens the spin.
 */
#include "game/multiplayerscene/pieces/MP_AnimatedBetAmount.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/multiplayerscene/pieces/MP_BetAppearingLocationManager.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/pieces/ScreenMotion.hpp"
#include "game/sound/GameSounds.hpp"

namespace game {

void MP_AnimatedBetAmount::start() {
  if (auto* t = NEED(text_betAmount)) t->setText(std::to_string(betAmount));
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  from_ = rt ? rt->screenPosition() : engine::Vec2{};
  float z = transform().position().z;
  initialDistance = std::sqrt(distanceXY(from_, finalPosition) * distanceXY(from_, finalPosition) + z * z);
  initialLength_ = distanceXY(from_, finalPosition);
  // Pixels a second: half a second's flight, a fifth with quick play.
  animationSpeed = (QuickPlay::on() ? 5 : 2) * initialLength_;
  initialRotation = transform().rotation();
}

// For a 400 pixel flight the speed is 800, so a 0.1 second frame adds 800 * 0.1 / 400 = 0.2 and
// five such frames land it. A flight of 0.01 pixels or less lands at once, which avoids dividing
// by zero.
void MP_AnimatedBetAmount::update() {
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  if (!rt) return;
  if (auto* spot = landingSpot.get()) finalPosition = MP_BetAppearingLocationManager::onScreen(*spot);
  // At the pace set at the start: the same half second whatever the window does meanwhile.
  flown_ =
      initialLength_ > 0.01f ? flown_ + animationSpeed * engine::Time::deltaTime() / initialLength_ : 1.0f;
  // Also caps the overshoot of a long frame, so the chip never passes its spot.
  if (flown_ > 1 - 1e-4f) flown_ = 1;
  rt->setScreenPosition(
      {from_.x + (finalPosition.x - from_.x) * flown_, from_.y + (finalPosition.y - from_.y) * flown_});
  engine::Vec3 at = transform().localPosition();
  transform().setLocalPosition({at.x, at.y, 0});
  engine::Quat destination =
      rotationDestination ? rotationDestination->transform().rotation() : engine::Quat{};
  // The weight runs backwards: 1 at the start gives the initial rotation, 0 at the end the
  // destination's.
  transform().setRotation(engine::nlerp(destination, initialRotation, 1 - flown_));
  if (flown_ >= 1) land();
}

void MP_AnimatedBetAmount::land() {
  engine::Audio::playOnce(GameSounds::chip());
  if (betOfPlayerId <= 3 && isFirstBetOfThePlayer) {
    if (auto* m = NEED(mP_PlayersManager)) {
      ++MP_PlayersManager::totalNumberOfPlayersBet();
      m->placeBet(MP_PlayersManager::totalNumberOfPlayersBet());
    }
  } else if (allowSpinFlag) {
    mP_GameStateManager->SetGameState(MPGameState::ALLOW_SPIN);
  }
  // Stops further updates, so a chip lands and advances the betting once.
  setEnabled(false);
}

}  // namespace game
