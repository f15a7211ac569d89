#pragma once
#include "engine/base/Ref.hpp"
#include "game/ads/WalletRewardAdapter.hpp"

namespace game {

class Slot_CreditBalance;

// Pays each landed reward coin into the wallet and keeps the machine's credit label in step.
class Slot_CUSTOM_WVAGR : public WalletRewardAdapter {
 public:
  engine::Ref<Slot_CreditBalance> slot_CreditBalance;

 protected:
  void refreshLabel() override;
};

}  // namespace game
