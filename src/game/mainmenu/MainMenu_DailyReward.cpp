/*
 * Checks the clock once a second against a saved next reward time and switches the button between
 * a countdown and a claimable state. A claim first records the coins as owed together with the
 * next time, then starts the flight, and each landing coin goes through pay() from the debt to the
 * wallet. A flight interrupted by a new claim or by disabling is paid out at once, before
 * generation_ and the flight are reused.
 */
#include "game/mainmenu/MainMenu_DailyReward.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/LocalTime.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/mainmenu/MainMenu_BalanceUpdate.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace tw = engine::tween;
using engine::GameObject;

void MainMenu_DailyReward::awake() {
  rewardIntervalHours = 2;
  isRewardButtonAlreadyEnabled = false;
  // The pile's child count sets the reward: ten children make 10 * 100 = 1000 coins, and a missing
  // pile makes none.
  numberOfCoins = pileOfCoinParent ? int(pileOfCoinParent->children().size()) : 0;
  coinCollectionAudio = gameObject().getComponent<engine::AudioSource>();
}

void MainMenu_DailyReward::start() {
  // During a wait this first check fills timeRemainingHMS, which disableRewardButton() then
  // displays. That call also clears the enabled flag, so the repeating check switches on a reward
  // already due.
  isEligibleForReward();
  disableRewardButton();
  coinFlight_.setCoinsOf(NEED(pileOfCoinParent));
  invokeRepeating([this] { isEligibleForReward(); }, 0, 1);
}

// Rounds down and wraps the hours at 24: 7199.6 becomes 7199, shown as 01:59:59, and 90000 seconds
// (25 hours) show as 01:00:00.
std::string MainMenu_DailyReward::hms(double seconds) {
  auto total = int64_t(std::floor(seconds));  // whole seconds of the span, as a clock shows them
  int h = int((total / 3600) % 24), m = int((total / 60) % 60), s = int(total % 60);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  return buf;
}

void MainMenu_DailyReward::isEligibleForReward() {
  std::string stored = engine::SettingsStore::instance().getString(
      SettingsKeys::nextRewardDateAndTime, SettingsKeys::nextRewardDateAndTimeDefault);
  double now = engine::LocalTime::now();
  // Starting from now makes a stored "0" or unreadable text count as due: the later clock reading
  // below leaves nothing remaining.
  double next = now;
  if (stored != "0") {
    if (auto t = engine::LocalTime::parse(stored)) {
      next = *t;
    } else if (!badTimeLogged_) {
      // Written under other region settings, perhaps: the reward counts as due.
      badTimeLogged_ = true;
      engine::DevLog::error("next reward time \"" + stored + "\" cannot be read; the reward is due");
    }
  }
  // Taken while the clock ran ahead, then set right: no wait is longer than one interval.
  if (next - now > rewardIntervalHours * 3600.0) {
    next = now + rewardIntervalHours * 3600.0;
    engine::DevLog::error(
        "next reward time \"" + stored + "\" is more than " + std::to_string(rewardIntervalHours) +
        " hours ahead (the clock was set back); it is moved to " + engine::LocalTime::format(next));
    // Saved so that the following checks count down to a fixed time; unsaved, each one would find
    // the old time again and restart the full interval.
    engine::SettingsStore::instance().setString(SettingsKeys::nextRewardDateAndTime,
                                                engine::LocalTime::format(next));
  }
  double remaining = next - engine::LocalTime::now();
  if (remaining <= 0) {
    // The check repeats every second, and enabling twice would start a second endless wobble.
    if (!isRewardButtonAlreadyEnabled) enableRewardButton();
    return;
  }
  timeRemainingHMS = hms(remaining);
  disableRewardButton();
}

void MainMenu_DailyReward::enableRewardButton() {
  isRewardButtonAlreadyEnabled = true;
  if (auto* b = NEED(button)) {
    tw::punchRotation(b->transform(), {0, 0, 15}, 2, 10, 6)->setLoops(-1).setDecorative();
    if (auto* btn = b->getComponent<engine::Button>()) btn->setInteractable(true);
  }
  if (auto* g = NEED(eligibleTextParent)) g->setActive(true);
  if (auto* g = NEED(notEligibleTextParent)) g->setActive(false);
}

void MainMenu_DailyReward::disableRewardButton() {
  if (auto* b = NEED(button)) {
    // The wobble loops without end, so it is killed before the rotation is reset; a live tween
    // would turn the button again.
    tw::kill(b->transform());
    b->transform().setLocalRotation(engine::Quat::identity());  // the wobble stops upright
    if (auto* btn = b->getComponent<engine::Button>()) btn->setInteractable(false);
  }
  if (auto* t = NEED(timeRemainingText)) t->setText(timeRemainingHMS);
  if (auto* g = NEED(notEligibleTextParent)) g->setActive(true);
  if (auto* g = NEED(eligibleTextParent)) g->setActive(false);
  isRewardButtonAlreadyEnabled = false;
}

void MainMenu_DailyReward::onClick_TakeRewardButton() {
  engine::Analytics::logEvent("MainMenu", "rewardButtonClicked", "PlayerRewarded");
  disableRewardButton();
  double next = engine::LocalTime::now() + rewardIntervalHours * 3600.0;
  if (coinFlight_.flying()) payCutShortFlight();
  // The coins are owed from this moment, saved with the next reward time: a kill during the
  // flight pays the rest at the next start.
  StaticVar_Global::oweReward(int64_t(numberOfCoins) * kCoinValue,
                              {{SettingsKeys::nextRewardDateAndTime, engine::LocalTime::format(next)}});
  rewardPileOfCoin();
}

void MainMenu_DailyReward::resetPileOfCoin() {
  coinFlight_.reset();
}

void MainMenu_DailyReward::rewardPileOfCoin() {
  if (coinFlight_.flying()) payCutShortFlight();
  // Taken after any earlier flight has been paid, since pay() compares it to decide whether the
  // coins still belong to the current progress.
  generation_ = StaticVar_Global::progressGeneration();
  resetPileOfCoin();
  if (coinCollectionAudio) coinCollectionAudio->play();
  GameObject* pile = NEED(pileOfCoinParent);
  if (!pile) return;
  pile->setActive(true);
  auto* balance = NEED(mainMenu_BalanceUpdate);
  GameObject* target = balance ? balance->coin.get() : nullptr;
  auto* targetRect = target ? target->getComponent<engine::RectTransform>() : nullptr;
  engine::Vec2 to = targetRect ? targetRect->screenPosition() : engine::Vec2{};
  // The callback holds a Ref, not a bare pointer, and pays nothing once the component is gone.
  engine::Ref<MainMenu_DailyReward> self(this);
  coinFlight_.fly(numberOfCoins, to, [self](int) {
    if (auto* r = self.get()) r->onCoinAnimationCompleted();
  });
}

void MainMenu_DailyReward::onCoinAnimationCompleted() {
  pay(kCoinValue);
}

// Settles the debt and credits the wallet by the same amount, through the label's component when
// there is one so that it redraws. After a progress reset both are skipped.
void MainMenu_DailyReward::pay(int64_t coins) {
  if (generation_ != StaticVar_Global::progressGeneration()) return;  // granted to a progress since reset
  StaticVar_Global::settleReward(coins);                              // saved with the wallet, below
  if (auto* b = NEED(mainMenu_BalanceUpdate))
    b->addBalance(int(coins));
  else
    StaticVar_Global::changeBalance(coins);
}

void MainMenu_DailyReward::payCutShortFlight() {
  int remaining = coinFlight_.cutShort();
  if (remaining <= 0) return;
  pay(int64_t(remaining) * kCoinValue);
  engine::DevLog::info("Reward flight cut short: " + std::to_string(remaining) + " coins paid at once.");
}

void MainMenu_DailyReward::onDisable() {
  if (coinFlight_.flying()) payCutShortFlight();
}

}  // namespace game
