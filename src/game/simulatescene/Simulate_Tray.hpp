#pragma once
#include <array>

#include "engine/base/Math.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace game {

// The dice roller's physical setup: the tray the dice tumble in and how a die's body behaves,
// chosen so the dice tumble convincingly yet come to rest quickly.
struct Simulate_Tray {
  // The board's surface is y = 0; the tray's inside is this wide (x) and deep (z), closed by walls
  // and an invisible lid at this height: high enough for a die to turn any way (its diagonal is
  // 2.25), too low for one to rest on another (that stack would stand 2.6 high). A die put down
  // onto the one under it only pops back up, so stacks would keep a throw from ending; seen from
  // above the lid's height does not show.
  static constexpr float kWidth = 9, kDepth = 13, kLidHeight = 2.45f;
  // Large enough to read from above on a phone; a resting die's centre is at 0.65, below the
  // put-down height.
  static constexpr float kDieSize = 1.3f;
  static constexpr float kPutDownHeight = 1.05f;
  // How long a die must stay still before it counts as at rest: short, so a throw ends soon.
  static constexpr float kSleepDelay = 0.5f;

  // The floor, four walls and the lid as fixed boxes under parent; sets the sleep delay.
  static void build(engine::GameObject* parent);
  // A die's body, set before it is first enabled.
  static void setUpDie(engine::Rigidbody& body);
};

// One settle check over the six dice: a die asleep above the put-down height is moved straight
// down to it and must come to rest again; the others report whether they sleep. Returns true when
// all six are at rest.
bool settleStep(const std::array<engine::Rigidbody*, 6>& dice, std::array<bool, 6>& isSleepingDice);

// Puts every die still awake to sleep where it lies, a propped one first put down: the end of a
// throw that would not settle.
void stopAllDice(const std::array<engine::Rigidbody*, 6>& dice, std::array<bool, 6>& isSleepingDice);

}  // namespace game
