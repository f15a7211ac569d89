#pragma once
#include <string>
#include <vector>

#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/multiplayerscene/MP_Subscriber.hpp"

namespace game {

class MP_RollingStrip;
class WVAGR_AdManager;

// The six reels and the human's one game control: the spin button spins them, and after a turn
// starts the next one.
class MP_SlotManager : public MP_Subscriber {
 public:
  static constexpr const char* kTag = "MP_SlotManager";
  static constexpr int kReels = 6;
  // Reveals finished this turn.
  static int& totalSpinCompleted() { return engine::processWide<Counter>().value; }

  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::Text> spinButtonText;
  // Under the caption while the wallet is too low to play: why a press opens the reward window.
  engine::Ref<engine::Text> needText;
  static constexpr const char* kNeedText = "The bank needs more than $100";
  engine::Ref<engine::GameObject> boardObject;
  std::vector<engine::Ref<MP_RollingStrip>> mP_RollingStrips;
  engine::Template resultTemplate;
  std::vector<engine::Ref<engine::GameObject>> slotMaskTemplate;
  std::vector<std::string> iconsSpriteCollection;
  std::vector<engine::Ref<engine::GameObject>> resultsObjectCollection;

  void spinButton_OnClick();
  void instantiateResultTile(int i);
  void HandleOnMPStateChange() override;

 protected:
  void awake() override;
  void update() override;

 private:
  struct Counter {
    int value = 0;
  };
  void spin();
  void deleteResultInstantiated();
  engine::Routine stopRolling();
  void stopEveryReel();
  void finishSpin();
  void setButton(const char* caption, bool on);

  engine::Ref<WVAGR_AdManager> wVAGR_AdManager;
  engine::RoutineHandle stopping_;
};

}  // namespace game
