#include "game/slotmachine/Slot_CUSTOM_WVAGR.hpp"

#include "game/global/StaticVar_Global.hpp"
#include "game/slotmachine/Slot_CreditBalance.hpp"

namespace game {

Slot_CUSTOM_WVAGR::Slot_CUSTOM_WVAGR() {
  listenWhileEnabled(*wVAGR_GameStateManager, &Slot_CUSTOM_WVAGR::HandleOnWVAGRStateChange);
}

void Slot_CUSTOM_WVAGR::HandleOnWVAGRStateChange() {
  if (wVAGR_GameStateManager->gameState() == RewardVideoGameState::ADD_BALANCE) {
    StaticVar_Global::addToBalance(kCoinValue);
    StaticVar_Global::saveCurrentBalance();
  }
  if (auto* c = need(slot_CreditBalance, "slot_CreditBalance")) c->updateCreditValue_GUI();
}

}  // namespace game
