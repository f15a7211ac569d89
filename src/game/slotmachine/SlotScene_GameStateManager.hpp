#pragma once
#include <cstdint>
#include <string_view>

#include "engine/hub/StateHub.hpp"

namespace game {

enum class Slot_GameState : int32_t {
  START = 0,
  SPINNING = 1,
  GAMEOVER = 2,
};

std::string_view stateName(Slot_GameState state);

// Notified with no argument; the handler reads gameState().
using OnStateChangeHandler = engine::HubCallback;

// The state hub whose subscriber list is OnStateChange.
class SlotScene_GameStateManager final : public engine::SceneHub<SlotScene_GameStateManager, Slot_GameState> {
 public:
  using SceneHub::SceneHub;
};

}  // namespace game
