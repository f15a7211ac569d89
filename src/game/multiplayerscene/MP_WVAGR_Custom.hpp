#pragma once
#include "engine/base/Ref.hpp"
#include "game/ads/WalletRewardAdapter.hpp"

namespace game {

class MP_Manager;

// Pays each landed reward coin into the wallet and keeps the table's balance label in step.
class MP_WVAGR_Custom : public WalletRewardAdapter {
 public:
  engine::Ref<MP_Manager> mP_Manager;

 protected:
  void refreshLabel() override;
};

}  // namespace game
