#pragma once
#include <cstdint>
#include <string_view>

#include "engine/hub/StateHub.hpp"

namespace game {

enum class MPGameState : int32_t {
  START = 0,
  SETPLAYERS = 1,
  BETTING = 2,
  ALLOW_SPIN = 3,
  SPINNING = 4,
  GAMEOVER = 5,
};

std::string_view stateName(MPGameState state);

// Notified with no argument; the handler reads gameState().
using OnMPStateChangeHandler = engine::HubCallback;

// The state hub whose subscriber list is OnMPStateChange.
class MP_GameStateManager final : public engine::SceneHub<MP_GameStateManager, MPGameState> {
 public:
  using SceneHub::SceneHub;
};

}  // namespace game
