#pragma once
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_DiceScript;
class PlayScene_AudioPlayer;

// The classic table's controller: sets the table up, starts the throw, covers the dice and
// takes the player home.
class PlayScene_Manager : public PlayScene_Subscriber {
 public:
  std::vector<engine::Ref<PlayScene_DiceScript>> dices;
  engine::Ref<engine::Button> homeButtonMain;
  engine::Ref<engine::Button> homeButtonSub;
  engine::Ref<PlayScene_AudioPlayer> playScene_AudioPlayer;

  void assignDiceValues();
  void resetDiceFace();
  void spinDices(int diceNumber);
  // A die has shown its face: the next one is thrown, or after the last the result follows.
  // Shown once the throw's journal is written, so a game stopped at any moment completes the
  // very turn the player saw.
  void diceRevealed(int diceNumber);
  // A second tap during the throw: every die shows its face now.
  void finishThrow();
  void enableHomeButton(bool what);
  void backButtonPressed();
  // The throw cannot be taken back: its whole outcome is drawn and journalled with the stakes.
  void decideThrow();
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
  void update() override;

 private:
  void throwDice();
  void revealWhatMay();
  std::vector<int> waitingReveals_;  // dice whose spin ended before the journal was written
  bool finishWaits_ = false;         // a second tap, waiting for the same
  uint64_t journalTicket_ = 0;
  int revealed_ = 0;            // dice that have shown their face this throw
  bool quick_ = false;          // this throw's dice turn together
  int progressGeneration_ = 0;  // a reset of the progress since: the stakes went with it
  // Every stake on the table back into the wallet (not saved); returns how much.
  void returnStakes();
};

}  // namespace game
