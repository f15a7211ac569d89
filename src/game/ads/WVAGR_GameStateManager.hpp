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
class WVAGR_GameStateManager : public engine::StateHub<RewardVideoGameState> {
 public:
  static WVAGR_GameStateManager& Instance() { return single<WVAGR_GameStateManager>(); }

 private:
  friend class engine::StateHub<RewardVideoGameState>;
  WVAGR_GameStateManager() = default;
};

}  // namespace game
