#pragma once
#include <cstdint>
#include <string_view>

#include "engine/hub/StateHub.hpp"

namespace game {

enum class Simulate_GameState : int32_t {
  START = 0,
  SPINNING = 1,
  SPINNGCOMPLETED = 2,
  ALLDICESLEPT = 3,
  RESULTCALCULATED = 4,
  SORTED = 5,
};

std::string_view stateName(Simulate_GameState state);

// Notified with no argument; the handler reads gameState().
using OnSimulateStateChangeHandler = engine::HubCallback;

// The state hub whose subscriber list is OnSimulateStateChange.
class Simulate_GameStateManager final
    : public engine::SceneHub<Simulate_GameStateManager, Simulate_GameState> {
 public:
  using SceneHub::SceneHub;
};

}  // namespace game
