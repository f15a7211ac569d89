#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class WVAGR_AdManager;

// The wallet display: the amount with its pulse, the "+" and "-" popups of the change since the
// last popup, and the plus button that opens the reward window.
class PlayScene_Balance : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::Text> balanceValue;
  engine::Ref<engine::Button> plusButton;
  int32_t lastBalance = 0;
  engine::Ref<engine::Text> gainedText;
  engine::Ref<engine::Text> lostText;
  float animationTime = 1.0f;

  void addBalance(int value);
  void justUpdateBalance();
  void updateBalanceWithPopupText();
  void updateBalanceText(bool resetGainPosition);
  void resetGainTextPosition();
  void resetLostTextPosition();
  void onPlusButonClicked();
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Ref<WVAGR_AdManager> wVAGR_AdManager;
  engine::Vec3 gainedTextInitialTransform{};
  engine::Vec3 lostTextInitialTransform{};
};

}  // namespace game
