/*
 * Moves its object straight to finalPosition, which must be set before enabling, and destroys it
 * on arrival.
 */
#include "game/multiplayerscene/pieces/MP_RemovePlayer.hpp"

#include <cmath>

#include "engine/core/World.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/pieces/ScreenMotion.hpp"

namespace game {

void MP_RemovePlayer::onEnable() {
  // Measured once: enabling it again midway keeps the first speed.
  if (measured_) return;
  measured_ = true;
  // A 300 pixel walk gives 600 pixels a second.
  if (auto* rt = gameObject().getComponent<engine::RectTransform>())
    animationSpeed = 2 * distanceXY(rt->screenPosition(), finalPosition);
}

void MP_RemovePlayer::update() {
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  if (!rt) return;
  if (distanceXY(rt->screenPosition(), finalPosition) > 0.01f)
    rt->setScreenPosition(
        stepToward(rt->screenPosition(), finalPosition, animationSpeed * engine::Time::deltaTime()));
  else
    engine::World::get().destroy(&gameObject());
}

}  // namespace game
