#include "game/playscene/coinpile/PlayScene_TurnNet.hpp"

#include "engine/core/GameObject.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/Palette.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"

namespace game {

std::string PlayScene_TurnNet::told(int64_t net) {
  return "Net " + signedAmount(net);
}

void PlayScene_TurnNet::start() {
  if (auto* t = NEED(netText)) t->gameObject().setActive(false);
}

void PlayScene_TurnNet::HandleOnPlayStateChange() {
  auto* t = NEED(netText);
  if (!t) return;
  switch (state()) {
    // Once the total win has counted up to the turn's whole win (the last pile landed, or at
    // once when nothing paid): the two read together, never a net beside a total still at $0.
    case PlaySceneGameState::GAMEOVER: {
      int32_t net = PlayScene_StaticVar::turnNet();
      t->setText(told(net));
      t->setColor(net > 0 ? kGainColor : net < 0 ? kLossColor : kPaper);
      t->gameObject().setActive(true);
      break;
    }
    case PlaySceneGameState::START:
    case PlaySceneGameState::DICE_BUTTON_CLICKED:
    case PlaySceneGameState::SPINNING:
      t->gameObject().setActive(false);
      break;
    default:
      break;
  }
}

}  // namespace game
