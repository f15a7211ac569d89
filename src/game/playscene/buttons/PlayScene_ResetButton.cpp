/*
 * Clears the board and returns the game to START. What happens to the money depends on whether the
 * stakes have already been played.
 */
#include "game/playscene/buttons/PlayScene_ResetButton.hpp"

#include "engine/services/Analytics.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void PlayScene_ResetButton::HandleOnPlayStateChange() {
  auto s = state();
  bool betting = s == PlaySceneGameState::START || s == PlaySceneGameState::DICE_BUTTON_CLICKED ||
                 s == PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED || s == PlaySceneGameState::GAMEOVER;
  if (auto* b = NEED(resetButton))
    b->setInteractable(PlayScene_StaticVar::getTotalBetAmount() >= 1 && betting);
}

void PlayScene_ResetButton::onResetButtonClicked() {
  engine::Analytics::logEvent("PlayScene", "buttonClicked", "ResetButton");
  using S = PlayScene_StaticVar;
  // After a finished turn the stakes are spent, so they are dropped without touching the wallet.
  if (state() == PlaySceneGameState::GAMEOVER) {
    S::totalDiceOccurances().fill(0);
    S::totalWinInEach().fill(0);
    S::betAmount().fill(0);
  } else {
    // Six 32-bit stakes fit in this sum without overflow; stakes of 50 and 10 give back 60.
    int64_t total = 0;
    for (auto& stake : S::betAmount()) {
      total += stake;
      stake = 0;
    }
    StaticVar_Global::changeBalance(total);
  }
  // Announced after the clearing so that the face labels are rewritten with zero.
  playScene_GameStateManager->SetGameState(PlaySceneGameState::START);
}

}  // namespace game
