#pragma once
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"
#include "game/pieces/CoinFlight.hpp"

namespace game {

class MainMenu_BalanceUpdate;

// The timed free-coin reward: a countdown while the player waits, a wobbling button when the
// reward is due, and a pile of coins that fly to the wallet, 100 coins each.
class MainMenu_DailyReward : public engine::Component {
 public:
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<MainMenu_BalanceUpdate> mainMenu_BalanceUpdate;
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::GameObject> notEligibleTextParent;
  engine::Ref<engine::GameObject> eligibleTextParent;
  engine::Ref<engine::Text> timeRemainingText;
  engine::Ref<engine::GameObject> pileOfCoinParent;
  int rewardIntervalHours = 2;
  static constexpr int kCoinValue = 100;

  void onClick_TakeRewardButton();
  void isEligibleForReward();
  // "HH:MM:SS" of a span of seconds: the hours within the day, minutes, seconds.
  static std::string hms(double seconds);
  bool rewardButtonEnabled() const { return isRewardButtonAlreadyEnabled; }

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;

 private:
  void enableRewardButton();
  void disableRewardButton();
  void rewardPileOfCoin();
  void resetPileOfCoin();
  void onCoinAnimationCompleted();
  void payCutShortFlight();
  void pay(int64_t coins);

  std::string timeRemainingHMS;
  bool isRewardButtonAlreadyEnabled = false;
  int numberOfCoins = 0;
  engine::AudioSource* coinCollectionAudio = nullptr;
  // Each coin appears at once, flies 0.6 s and vanishes; one starts every 0.12 s.
  CoinFlight coinFlight_{{.stagger = 0.12, .fly = 0.6}};
  int generation_ = 0;  // the progress the flying coins were granted to
  bool badTimeLogged_ = false;
};

}  // namespace game
