#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_DiceButton;

// A face button's "+" label with its winnings; the face's coins start from it.
class PlayScene_DiceButton_WinAmount : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::Text> winAmountValue_Text;
  engine::Ref<PlayScene_DiceButton> playScene_DiceButton;
  int32_t totalWinAmount = 0;
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;
  void start() override;

 private:
  void show(bool on);
};

}  // namespace game
