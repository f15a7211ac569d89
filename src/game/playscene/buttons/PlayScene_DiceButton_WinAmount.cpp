/*
 * Shows a face's winnings once the result is known and hides them when betting or a throw begins.
 * It also registers its own object as the place where that face's coins start.
 */
#include "game/playscene/buttons/PlayScene_DiceButton_WinAmount.hpp"

#include "engine/core/GameObject.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/buttons/PlayScene_DiceButton.hpp"
#include "game/playscene/buttons/PlayScene_DiceButtonManager.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPileManager.hpp"

namespace game {

void PlayScene_DiceButton_WinAmount::show(bool on) {
  if (auto* t = NEED(winAmountValue_Text)) t->gameObject().setActive(on);
}

void PlayScene_DiceButton_WinAmount::awake() {
  show(false);
  totalWinAmount = 0;
}

// This waits for start() because the button's index and manager are assigned after the copy is
// made, and because PlayScene_CoinPileManager::awake() clears the table written here.
void PlayScene_DiceButton_WinAmount::start() {
  auto* button = NEED(playScene_DiceButton);
  auto* manager = button ? button->playScene_DiceButtonManager.get() : nullptr;
  auto* piles = manager ? manager->playScene_CoinPileManager.get() : nullptr;
  if (piles && button->betAmountId >= 0 && button->betAmountId < 6)
    piles->coinOriginatingPositions[size_t(button->betAmountId)] = &gameObject();
}

void PlayScene_DiceButton_WinAmount::HandleOnPlayStateChange() {
  auto* button = NEED(playScene_DiceButton);
  if (!button) return;
  switch (state()) {
    case PlaySceneGameState::START:
    case PlaySceneGameState::DICE_BUTTON_CLICKED:
    case PlaySceneGameState::SPINNING:
      totalWinAmount = 0;
      show(false);
      break;
    case PlaySceneGameState::RESULT_CALCULATED:
      totalWinAmount = PlayScene_StaticVar::totalWinInEach()[size_t(button->betAmountId)];
      // A face that won nothing stays hidden, as SPINNING already hid its label.
      if (totalWinAmount >= 1) {
        if (auto* t = NEED(winAmountValue_Text))
          t->setText("+" + std::to_string(totalWinAmount));
        show(true);
      }
      break;
    // GAMEOVER lands here, so a shown win stays visible until the next bet, throw or reset.
    default:
      break;
  }
}

}  // namespace game
