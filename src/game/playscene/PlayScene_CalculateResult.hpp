#pragma once
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// The payout rule: on CALCULATE_RESULT every staked face on two or more dice pays its stake
// times its count, and its stake comes back; the wallet is paid and saved at once.
class PlayScene_CalculateResult : public PlayScene_Subscriber {
 public:
  void HandleOnPlayStateChange() override;
};

}  // namespace game
