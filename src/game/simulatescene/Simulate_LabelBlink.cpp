/*
 * Drives the text's alpha from a cosine whose phase advances with frame time, so the speed does
 * not depend on the frame rate.
 */
#include "game/simulatescene/Simulate_LabelBlink.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void Simulate_LabelBlink::update() {
  auto* text = gameObject().getComponent<engine::Text>();
  if (!text) return;
  if (!blinkIt) {
    text->setAlpha(1);
    return;
  }
  phase_ = std::fmod(phase_ + engine::Time::deltaTime() / kPeriod, 1.0);
  // Alpha is 1 at phase 0, 0.625 at 0.25 and 0.25 at 0.5, so the text never vanishes completely.
  text->setAlpha(float(0.25 + 0.75 * (0.5 + 0.5 * std::cos(phase_ * 2 * M_PI))));
}

}  // namespace game
