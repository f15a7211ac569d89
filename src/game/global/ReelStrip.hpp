#pragma once
#include <functional>
#include <span>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

// How a reel strip gathers speed: each picture moved in a frame adds step, up to cap.
struct ReelStripPace {
  float step;
  float cap;
};

// One frame of a scrolling reel strip, picture by picture in order: the speed rises by one step
// (to the cap); a picture at or above yDead moves down by speed x dt along its own vertical axis;
// one strictly below it wraps to one spacing above the next picture (the one that wrapped before
// it), keeps its x and depth, takes a fresh symbol and does not move this frame. The strips are
// decoration: what they show never decides a result.
void scrollReelStrip(std::span<engine::Ref<engine::GameObject>> pictures, float& speed, ReelStripPace pace,
                     float yDead, float spacing, float dt,
                     const std::function<void(engine::GameObject&)>& freshSymbol);

}  // namespace game
