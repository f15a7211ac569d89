#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// Beside the total win, what the turn did to the wallet: "Net +40" in green, "Net −120" in red,
// from the result until the next turn starts. A turn that won on one face and lost more on the
// others reads as the loss it is, whatever the total win says.
class PlayScene_TurnNet : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::Text> netText;
  void HandleOnPlayStateChange() override;

  // "Net +40", "Net −120", "Net 0".
  static std::string told(int64_t net);

 protected:
  void start() override;
};

}  // namespace game
