#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/slotmachine/Slot_Subscriber.hpp"

namespace game {

class Slot_AutoSpin;
class Slot_RollingStrip;
class WVAGR_AdManager;

// The slot machine's conductor: buys a spin, stops the reels one by one, writes the status line
// and gives the controls back when the turn is over.
class Slot_Manager : public Slot_Subscriber {
 public:
  static constexpr const char* kTag = "Slot_Manager";
  // The stakes the bet-size window offers; a stored stake that is none of them reads as the first.
  static constexpr std::array<int, 7> kBetSizes = {1, 5, 10, 25, 50, 100, 500};
  static constexpr int kColumns = 5;

  // Shared with the reels and the evaluation for the whole process.
  // Reveals finished in the current spin (0 to 5).
  static int& totalSpinCompleted() { return data().totalSpinCompleted; }
  // Coins staked per spin, one of kBetSizes.
  static int& betSize() { return data().betSize; }
  // The face bet on, 0 to 5.
  static int& betOnDice() { return data().betOnDice; }

  engine::Ref<engine::Button> homeButton;
  engine::Ref<engine::Button> informationButton;
  engine::Ref<engine::Button> betSizeButton;
  engine::Ref<engine::Button> betOnButton;
  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::GameObject> boardObject;
  engine::Ref<engine::GameObject> informationPanel;
  std::vector<engine::Ref<Slot_RollingStrip>> rollingStrips;
  engine::Template resultTemplate;
  std::vector<engine::Ref<engine::GameObject>> slotMaskTemplate;
  std::vector<std::string> iconsSpriteCollection;
  std::vector<engine::Ref<engine::GameObject>> resultsObjectCollection;
  engine::Ref<engine::Text> gameOverText;
  engine::Ref<Slot_AutoSpin> autoSpin;

  void spinButton_OnClick();
  void homeButton_OnClick();
  void informationButton_OnClick();
  void closeInformationButton_OnClick();
  void instantiateResultTile(int id);
  void playSpinStop();
  void showWatchAndGetRewardWindow();
  void HandleOnStateChange() override;

 protected:
  void awake() override;
  void start() override;

 private:
  struct Data {
    int totalSpinCompleted = 0;
    int betSize = 1;
    int betOnDice = 0;
  };
  static Data& data() { return engine::processWide<Data>(); }

  engine::Routine stopRolling();
  bool outcomeMayShow() const;
  void finishSpin();
  engine::Routine waitAndEnableSpinButton();
  bool autoSpinRuns() const;
  void setInteractable(engine::Ref<engine::Button>& button, const char* name, bool on);

  engine::Ref<WVAGR_AdManager> wVAGR_AdManager;
  engine::AudioSource* audioSource_SpinStop = nullptr;
  engine::RoutineHandle stopping_;
};

}  // namespace game
