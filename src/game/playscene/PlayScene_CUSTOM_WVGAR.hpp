#pragma once
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"

namespace game {

class PlayScene_Balance;

// Pays each landed reward coin into the wallet through the classic table's wallet display.
class PlayScene_CUSTOM_WVGAR : public engine::Component {
 public:
  static constexpr int kCoinValue = 100;
  engine::Ref<PlayScene_Balance> playScene_Balance;
  PlayScene_CUSTOM_WVGAR();
  void HandleOnWVAGRStateChange();

 private:
  WVAGR_GameStateManager* wVAGR_GameStateManager = &WVAGR_GameStateManager::Instance();
};

}  // namespace game
