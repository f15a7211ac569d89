#pragma once
#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// The turn's winnings, counted up as each coin lands, with a sparkle for every landing.
class PlayScene_TotalWin : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::Text> winAmountText;
  engine::Template winParticleSystem;
  int32_t totalWin = 0;

  void setAmountToZero();
  void updateTotalWinGUI();
  void addBalanceToTotalWin(int32_t amount);
  void HandleOnPlayStateChange() override;

 protected:
  void start() override { setAmountToZero(); }
};

}  // namespace game
