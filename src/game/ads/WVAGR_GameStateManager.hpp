#pragma once
#include <cstdint>
#include <string_view>

#include "engine/hub/StateHub.hpp"

namespace game {

enum class RewardVideoGameState : int32_t {
  IDLE = 0,
  CLOSED = 1,
  ADD_BALANCE = 2,
};

std::string_view stateName(RewardVideoGameState state);

// Notified with no argument; the handler reads gameState().
using OnWVAGRStateChangeHandler = engine::HubCallback;

// The state hub whose subscriber list is OnWVAGRStateChange.
class WVAGR_GameStateManager final : public engine::SceneHub<WVAGR_GameStateManager, RewardVideoGameState> {
 public:
  using SceneHub::SceneHub;
};

}  // namespace game
