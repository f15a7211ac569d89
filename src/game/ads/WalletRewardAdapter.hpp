#pragma once
#include "engine/core/Component.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"

namespace game {

// A betting scene's reward adapter that pays each landed coin straight into the wallet, saves it,
// and refreshes the scene's own label on every change of the reward hub.
class WalletRewardAdapter : public engine::Component {
 public:
  static constexpr int kCoinValue = 100;
  void HandleOnWVAGRStateChange();

 protected:
  WalletRewardAdapter();
  virtual void refreshLabel() = 0;

  WVAGR_GameStateManager* wVAGR_GameStateManager = &WVAGR_GameStateManager::Instance();
};

}  // namespace game
