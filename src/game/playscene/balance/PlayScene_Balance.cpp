/*
 * Shows the wallet's amount and animates its changes. State changes lead to
 * updateBalanceWithPopupText, which compares the wallet with lastBalance, plays a gain or loss
 * popup and then remembers the new amount. Reward coins come in through addBalance, which pulses
 * the number instead. awake must store the popups' resting positions before start resets them.
 */
#include "game/playscene/balance/PlayScene_Balance.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/look/Amounts.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace tw = engine::tween;

void PlayScene_Balance::awake() {
  wVAGR_AdManager = WVAGR_AdManager::inScene();
  if (auto* g = NEED(gainedText)) gainedTextInitialTransform = g->transform().localPosition();
  if (auto* l = NEED(lostText)) lostTextInitialTransform = l->transform().localPosition();
  animationTime = 1;
}

void PlayScene_Balance::start() {
  lastBalance = StaticVar_Global::currentBalance();
  resetGainTextPosition();
  resetLostTextPosition();
  justUpdateBalance();
}

// Leaves lastBalance alone, so the next popup also counts this amount.
void PlayScene_Balance::addBalance(int value) {
  StaticVar_Global::changeBalance(value);
  justUpdateBalance();
  gameObject().setAsLastSibling();
}

void PlayScene_Balance::justUpdateBalance() {
  auto* label = NEED(balanceValue);
  if (!label) return;
  label->setText(std::to_string(StaticVar_Global::currentBalance()));
  tw::scale(label->transform(), {1.2f, 1.2f, 1}, animationTime);
  // The shrink is delayed by the length of the growth, so the two scale tweens run one after the
  // other.
  tw::scale(label->transform(), {1, 1, 1}, 0.1)->setDelay(animationTime);
}

void PlayScene_Balance::resetGainTextPosition() {
  auto* g = NEED(gainedText);
  if (!g) return;
  g->setText("");
  g->transform().setLocalScale({0, 0, 0});
  g->setAlpha(0);
  g->transform().setLocalPosition(gainedTextInitialTransform);
}

void PlayScene_Balance::resetLostTextPosition() {
  auto* l = NEED(lostText);
  if (!l) return;
  l->transform().setLocalScale({0, 0, 0});
  l->transform().setLocalPosition(lostTextInitialTransform);
  l->setAlpha(1);
}

void PlayScene_Balance::updateBalanceText(bool resetGainPosition) {
  if (resetGainPosition) resetGainTextPosition();
  if (auto* b = NEED(balanceValue)) b->setText(std::to_string(StaticVar_Global::currentBalance()));
}

void PlayScene_Balance::updateBalanceWithPopupText() {
  const int32_t last = lastBalance, now = StaticVar_Global::currentBalance();
  // The tween callbacks run later, so they hold a Ref and check it rather than trusting a bare
  // this.
  engine::Ref<PlayScene_Balance> self(this);
  if (now > last) {
    if (auto* g = NEED(gainedText)) {
      // Widened to 64 bits before subtracting; a wallet going from 1000 to 900 gives -100 in the
      // branch below.
      g->setText(signedAmount(int64_t(now) - last));
      auto seq = tw::sequence();
      seq->link(lifeToken());
      seq->append(tw::scale(g->transform(), 1, 0))
          .join(tw::localMoveY(g->transform(), 0, animationTime))
          .join(tw::fade(*g, 1, animationTime));
      // After a gain the displayed number changes only when the popup has finished; after a loss
      // it changes as the popup starts.
      seq->onComplete([self] {
        if (auto* s = self.get()) s->updateBalanceText(true);
      });
    }
  } else if (now < last) {
    if (auto* l = NEED(lostText)) {
      l->setText(signedAmount(int64_t(now) - last));
      auto seq = tw::sequence();
      seq->link(lifeToken());
      seq->appendCallback([self] {
        if (auto* s = self.get()) s->updateBalanceText(false);
      });
      // A scale tween of zero length shows the label at once, while the move and the fade take
      // animationTime.
      seq->join(tw::scale(l->transform(), 1, 0))
          .join(tw::localMoveY(l->transform(), 0, animationTime))
          .join(tw::fade(*l, 0, animationTime));
      seq->onComplete([self] {
        if (auto* s = self.get()) s->resetLostTextPosition();
      });
    }
  } else {
    updateBalanceText(true);
  }
  lastBalance = now;
}

void PlayScene_Balance::HandleOnPlayStateChange() {
  auto s = state();
  if (auto* p = NEED(plusButton)) {
    if (s == PlaySceneGameState::GAMEOVER)
      p->setInteractable(true);
    else if (s == PlaySceneGameState::SPINNING)
      p->setInteractable(false);
  }
  // The wallet is already paid in these two states, but the popup waits. lastBalance still holds
  // the older amount, so the next other state shows the gain.
  if (s != PlaySceneGameState::CALCULATE_RESULT && s != PlaySceneGameState::RESULT_CALCULATED)
    updateBalanceWithPopupText();
}

void PlayScene_Balance::onPlusButonClicked() {
  engine::Analytics::logEvent("PlayScene", "buttonClicked", "AddBalanceButton");
  if (auto* w = NEED(wVAGR_AdManager)) w->openInFront("PlayScene");
}

}  // namespace game
