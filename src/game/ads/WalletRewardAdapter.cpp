/*
 * Adds 100 coins to the wallet at each ADD_BALANCE notification of the reward hub, then refreshes
 * the label whatever the state.
 */
#include "game/ads/WalletRewardAdapter.hpp"

#include "game/wallet/StaticVar_Global.hpp"

namespace game {

WalletRewardAdapter::WalletRewardAdapter() {
  listenWhileEnabled(*wVAGR_GameStateManager, &WalletRewardAdapter::HandleOnWVAGRStateChange);
}

void WalletRewardAdapter::HandleOnWVAGRStateChange() {
  if (wVAGR_GameStateManager->gameState() == RewardVideoGameState::ADD_BALANCE)
    StaticVar_Global::changeBalance(kCoinValue);
  refreshLabel();
}

}  // namespace game
