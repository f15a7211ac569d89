#pragma once
#include <cstdint>
#include <string_view>

#include "engine/hub/StateHub.hpp"

namespace game {

enum class PlaySceneGameState : int32_t {
  START = 0,
  DICE_BUTTON_CLICKED = 1,
  BET_AMOUNT_BUTTON_CLICKED = 2,
  SPINNING = 3,
  CALCULATE_RESULT = 4,
  RESULT_CALCULATED = 5,
  GAMEOVER = 6,
};

std::string_view stateName(PlaySceneGameState state);

// Notified with no argument; the handler reads gameState().
using OnPlayStateChangeHandler = engine::HubCallback;

// The state hub whose subscriber list is OnPlayStateChange.
class PlayScene_GameStateManager final
    : public engine::SceneHub<PlayScene_GameStateManager, PlaySceneGameState> {
 public:
  using SceneHub::SceneHub;
};

}  // namespace game
