#pragma once
#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"

namespace game {

// Glides its die to its slot, turning it about the vertical only until it is square to the board
// with its top symbol standing upright to the player, each time it is enabled; the sixth die to
// arrive sets SORTED. It does not listen to the hub.
class Simulate_SortDice : public engine::Component {
 public:
  static constexpr double kMoveSeconds = 1;
  static constexpr double kQuickMoveSeconds = 0.3;  // with quick roll
  engine::Ref<engine::GameObject> sortedTransformPosition;

  // The turn about the vertical of a die resting as `resting` that leaves it square to the board
  // with the picture on top upright for a player at the near side (its top towards +z).
  static engine::Quat upright(engine::Quat resting);

  void reachedToFinalPosition();

 protected:
  void onEnable() override;

 private:
  Simulate_GameStateManager* simulate_GameStateManager = &Simulate_GameStateManager::Instance();
};

}  // namespace game
