#pragma once
#include <cstddef>

#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

// The frame around a die or a face button: hidden when a turn starts over, shown in the face's
// colour at the result when the face pays. Other states leave it as it is.
template <class Frame>
void updatePayingFrame(PlaySceneGameState state, size_t face, Frame& frame) {
  switch (state) {
    case PlaySceneGameState::START:
    case PlaySceneGameState::DICE_BUTTON_CLICKED:
    case PlaySceneGameState::SPINNING:
      frame.gameObject().setActive(false);
      break;
    case PlaySceneGameState::RESULT_CALCULATED:
      if (PlayScene_StaticVar::facePays(face)) {
        frame.setColor(StaticVar_Global::diceBorderColors()[face]);
        frame.gameObject().setActive(true);
      }
      break;
    default:
      break;
  }
}

}  // namespace game
