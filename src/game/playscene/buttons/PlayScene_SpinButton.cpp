#include "game/playscene/buttons/PlayScene_SpinButton.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/playscene/PlayScene_Manager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void PlayScene_SpinButton::awake() {
  wVAGR_AdManager = WVAGR_AdManager::inScene();
}

void PlayScene_SpinButton::HandleOnPlayStateChange() {
  auto* b = NEED(spinButton);
  auto* t = NEED(buttonText);
  switch (state()) {
    case PlaySceneGameState::START:
      if (b) b->setInteractable(false);
      break;
    case PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED:
      if (b) b->setInteractable(PlayScene_StaticVar::getTotalBetAmount() != 0);
      break;
    case PlaySceneGameState::SPINNING:
      showRevealUnderWay(b, true);  // a second tap shows every face at once
      if (t) t->setText("Spinning");
      break;
    case PlaySceneGameState::CALCULATE_RESULT:
    case PlaySceneGameState::RESULT_CALCULATED:  // heard alone when the result follows at once
      showRevealUnderWay(b, false);
      if (b) b->setInteractable(false);
      if (t) t->setText("Spin");
      break;
    case PlaySceneGameState::GAMEOVER:
      showRevealUnderWay(b, false);
      if (b) b->setInteractable(true);
      if (t) t->setText("Re Play");
      break;
    default:
      break;
  }
}

void PlayScene_SpinButton::spinButton_OnClick() {
  engine::Analytics::logEvent("PlayScene", "buttonClicked", "SpinButton");
  if (state() == PlaySceneGameState::SPINNING) {
    if (auto* m = NEED(playScene_Manager)) m->finishThrow();
    return;
  }
  // The throw is being paid: a tap now must not start another before it is over.
  if (state() == PlaySceneGameState::CALCULATE_RESULT || state() == PlaySceneGameState::RESULT_CALCULATED)
    return;
  if (state() == PlaySceneGameState::GAMEOVER) {
    if (!PlayScene_StaticVar::canRePlay()) {
      engine::DevLog::info("Not enough balance mate");
      if (auto* w = NEED(wVAGR_AdManager)) w->openInFront("PlayScene");
      return;
    }
    // Saved with the throw's journal as the table starts spinning, in one write.
    StaticVar_Global::moveStakes(-int64_t(PlayScene_StaticVar::getTotalBetAmount()));
    PlayScene_StaticVar::totalDiceOccurances().fill(0);
    PlayScene_StaticVar::totalWinInEach().fill(0);
    PlayScene_StaticVar::totalReturningBetAmount() = 0;
    PlayScene_StaticVar::netWin() = 0;
  }
  playScene_GameStateManager->SetGameState(PlaySceneGameState::SPINNING);
}

}  // namespace game
