/*
 * While enabled, listens to the reward video's hub and, when a change finds it in ADD_BALANCE,
 * adds 100 to the wallet through the balance display.
 */
#include "game/playscene/PlayScene_CUSTOM_WVGAR.hpp"

#include "game/playscene/balance/PlayScene_Balance.hpp"

namespace game {

PlayScene_CUSTOM_WVGAR::PlayScene_CUSTOM_WVGAR() {
  listenWhileEnabled(*wVAGR_GameStateManager, &PlayScene_CUSTOM_WVGAR::HandleOnWVAGRStateChange);
}

void PlayScene_CUSTOM_WVGAR::HandleOnWVAGRStateChange() {
  if (wVAGR_GameStateManager->gameState() != RewardVideoGameState::ADD_BALANCE) return;
  if (auto* b = NEED(playScene_Balance)) b->addBalance(kCoinValue);
}

}  // namespace game
