#pragma once
#include <array>

#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/multiplayerscene/MP_Subscriber.hpp"
#include "game/rules/Turns.hpp"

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
  // The turn under way or last played, decided whole at the spin: the reels only show it.
  static rules::BankTurn& turn() { return engine::processWide<Decided>().turn; }
  // Whether the reels may show it: its journal is written, so a stop at any moment completes it.
  static bool outcomeMayShow();
  // Every reel has stopped: the counts and faces shown are the decided turn's.
  static void showTurn();

  void updateBalance();
  void backButtonPressed();
  void HandleOnMPStateChange() override;

 protected:
  void start() override;

 private:
  struct ReelFaces {
    std::array<int, 6> faces{-1, -1, -1, -1, -1, -1};
  };
  struct Decided {
    rules::BankTurn turn;
    uint64_t journalTicket = 0;
  };
  // The spin cannot be taken back: the reels are drawn now and journalled with the seats' stakes.
  void decideTurn();
  void settleTheBank();
  void setLabel(engine::Ref<engine::Text>& label, const char* name, int64_t amount);
  void enableHome(bool on);
};

}  // namespace game
