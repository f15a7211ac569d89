/*
 * Starts the next throw at twice the finished turn's stakes. The button can be pressed only in
 * GAMEOVER while canPlace2XBet() holds, and a press charges the wallet, doubles each stake and
 * then moves to SPINNING.
 */
#include "game/playscene/buttons/PlayScene_Bet2XButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/services/Analytics.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void PlayScene_Bet2XButton::awake() {
  doubleXButton = gameObject().getComponent<engine::Button>();
  if (auto* b = NEED(doubleXButton)) b->setInteractable(false);
}

void PlayScene_Bet2XButton::HandleOnPlayStateChange() {
  if (auto* b = NEED(doubleXButton))
    b->setInteractable(state() == PlaySceneGameState::GAMEOVER && PlayScene_StaticVar::canPlace2XBet());
}

void PlayScene_Bet2XButton::doubleButton_OnClick() {
  engine::Analytics::logEvent("PlayScene", "buttonClicked", "Bet2xButton");
  if (!PlayScene_StaticVar::canPlace2XBet()) return;
  // Saved with the throw's journal as the table starts spinning, in one write.
  StaticVar_Global::moveStakes(-2 * int64_t(PlayScene_StaticVar::getTotalBetAmount()));
  for (size_t f = 0; f < 6; ++f) {
    PlayScene_StaticVar::totalDiceOccurances()[f] = 0;
    PlayScene_StaticVar::totalWinInEach()[f] = 0;
    // The doubling runs in 64 bits, so a large stake cannot overflow before saturate() limits it.
    // A stake of 50 becomes 100.
    auto& stake = PlayScene_StaticVar::betAmount()[f];
    if (stake > 0) stake = StaticVar_Global::saturate(2 * int64_t(stake));
  }
  // Comes last because face buttons rewrite their labels from the stakes on SPINNING.
  playScene_GameStateManager->SetGameState(PlaySceneGameState::SPINNING);
}

}  // namespace game
