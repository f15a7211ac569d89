#pragma once
#include <array>

#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/slotmachine/Slot_Subscriber.hpp"

namespace game {

class Slot_Manager;

// Auto-spin: the button beside Spin offers a number of spins at the current stake and face, or
// spins until stopped, and then presses Spin for the player each time Spin would take a tap,
// showing how many are left. It stops at once when tapped again, when the wallet cannot pay the
// next stake (the reward window then opens, as for a spin pressed by hand), after a spin that
// wins 7 times the stake or more, and with the scene; when it stops by itself the button says
// why until the player spins again. Nothing of it is kept: a game closed mid-run finishes its
// spin, as any spin, and starts with auto-spin off.
class Slot_AutoSpin : public Slot_Subscriber {
 public:
  static constexpr std::array<int, 4> kCounts = {10, 25, 50, 100};
  static constexpr int kStopAtWinTimes = 7;
  static constexpr int kUntilStopped = -1;  // the run the window's last choice starts
  static constexpr const char* kStoppedByWin = "Stopped: big win";
  static constexpr const char* kStoppedByWallet = "Stopped: out of coins";
  static constexpr float kWordSize = 40, kReasonSize = 34;  // the button label's, in canvas units

  engine::Ref<Slot_Manager> manager;
  engine::Ref<engine::Button> button, spinButton, betSizeButton, betOnButton;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::GameObject> window;

  int remaining() const { return remaining_; }
  // The button: opens the window of counts, or stops a run.
  void autoButton_OnClick();
  void run(int spins);
  void stop();
  void closeWindow();
  void HandleOnStateChange() override;

 protected:
  void awake() override;
  void update() override;

 private:
  void show();
  void lockChoices();
  void stopWithin(const char* why);
  int remaining_ = 0;
  bool endless_ = false;           // until stopped: remaining_ stays 1
  const char* stopped_ = nullptr;  // why the last run stopped by itself, shown until the next spin
};

}  // namespace game
