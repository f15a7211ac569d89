#pragma once
#include <array>

#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/multiplayerscene/MP_Subscriber.hpp"

namespace game {

class MP_PlayersManager;

// The computer-player table's turn flow for the bank: its labels, the home button and the
// settlement with the computer players at the end of a turn.
class MP_Manager : public MP_Subscriber {
 public:
  engine::Ref<engine::Button> homeButton;
  engine::Ref<engine::Text> balance;
  engine::Ref<engine::GameObject> gameOverText;
  engine::Ref<engine::Text> totalWinText;
  engine::Ref<engine::Text> netWinText;
  engine::Ref<engine::Text> totalLostText;
  engine::Ref<MP_PlayersManager> mP_PlayerManager;
  // How many reels showed each face this turn.
  static std::array<int, 6>& finalResult() { return engine::processWide<std::array<int, 6>>(); }
  // The face each reel stopped on this turn, -1 before it stops: the turn's record.
  static std::array<int, 6>& reelFaces() { return engine::processWide<ReelFaces>().faces; }

  void updateBalance();
  void backButtonPressed();
  void HandleOnMPStateChange() override;

 protected:
  void start() override;

 private:
  struct ReelFaces {
    std::array<int, 6> faces{-1, -1, -1, -1, -1, -1};
  };
  void openJournal();
  void settleTheBank();
  void setLabel(engine::Ref<engine::Text>& label, const char* name, int64_t amount);
  void enableHome(bool on);
};

}  // namespace game
