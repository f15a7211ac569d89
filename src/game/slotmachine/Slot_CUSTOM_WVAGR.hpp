#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"

namespace game {

class Slot_CreditBalance;

// Pays each landed reward coin into the wallet and keeps the machine's credit label in step.
class Slot_CUSTOM_WVAGR : public engine::Component {
 public:
  static constexpr int kCoinValue = 100;
  engine::Ref<Slot_CreditBalance> slot_CreditBalance;
  Slot_CUSTOM_WVAGR();
  void HandleOnWVAGRStateChange();

 private:
  WVAGR_GameStateManager* wVAGR_GameStateManager = &WVAGR_GameStateManager::Instance();
};

}  // namespace game
