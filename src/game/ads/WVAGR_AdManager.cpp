/*
 * Builds and runs the window that pays coins for a watched video. Opening it requests an ad; once
 * that has loaded, the collect button works and shows it. Watching to the end records the coins as
 * owed, closing the video sends them flying, and each landing settles part of the debt and pays
 * it. The counter loadRequest_ tells the current request's answer from a stale one, and owedAhead_
 * keeps a debt from being recorded twice. Callbacks hold a Ref to the window, since they may run
 * after it is gone.
 */
#include "game/ads/WVAGR_AdManager.hpp"

#include <cstdio>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/FitOnScreen.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/Palette.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

using engine::DevLog;
using engine::GameObject;
namespace w = engine::widgets;

namespace {
// This also sets the payout: awake counts the pile's children, and each of them is worth
// kCoinValue.
constexpr int kPileSize = 10;
}  // namespace

// All that shows hangs under Panel, so switching that one object hides the window while the root
// keeps its tag and this component. The references are filled in last, once the objects they point
// at exist.
engine::Template WVAGR_AdManager::windowTemplate() {
  return {"WatchAndGetRewardWindow", [](GameObject& root) {
            root.tag = kTag;
            root.addComponent<engine::RectTransform>()->stretch();
            auto* group = root.addComponent<engine::CanvasGroup>();
            root.addComponent<engine::AudioSource>()->clip = GameSounds::coin();

            GameObject* panel = w::filler(&root, "Panel");
            w::filler(panel, "Shade")->addComponent<engine::Image>("", engine::Color{0, 0, 0, 0.72f});
            GameObject* card = w::element(panel, "Card", {{0.5f, 0.5f}, {0, 40}, {860, 1040}});
            card->addComponent<engine::FitOnScreen>();
            card->addComponent<engine::Image>("card");
            GameObject* ribbon = w::element(card, "TitleRibbon", {{0.5f, 1}, {0, -10}, {720, 160}});
            ribbon->addComponent<engine::Image>("button", kGold);
            auto* title =
                w::filler(ribbon, "Label", 10)
                    ->addComponent<engine::Text>("Free coins!", 72, engine::Color{0.25f, 0.12f, 0, 1});
            title->bold = true;
            w::image(card, "Coin", {{0.5f, 0.5f}, {0, 230}, {250, 250}}, "gold_coin");
            auto* amount =
                w::label(card, "RewardAmount", {{0.5f, 0.5f}, {0, 20}, {720, 150}}, "$1000", 120, kGold);
            amount->bold = true;
            w::label(card, "Subtitle", {{0.5f, 0.5f}, {0, -90}, {760, 70}}, "Watch a short video to collect",
                     44, engine::Color{0.9f, 0.92f, 0.88f, 1});
            auto* collect = w::button(card, "CollectRewardButton", {{0.5f, 0.5f}, {0, -230}, {580, 150}},
                                      "Watch video", kGold, engine::Color{0.25f, 0.12f, 0, 1});
            auto* loading = w::label(card, "Loading", {{0.5f, 0.5f}, {0, -340}, {580, 60}},
                                     kLoading, 40, engine::Color{0.8f, 0.85f, 0.9f, 1});
            auto* noThanks = w::button(card, "NoThanksButton", {{0.5f, 0}, {0, 90}, {400, 110}}, "No thanks",
                                       engine::Color{0.75f, 0.75f, 0.78f, 1});

            GameObject* pile = w::filler(panel, "PileOfCoins");
            for (int i = 0; i < kPileSize; ++i) {
              // A loose heap around the big coin.
              float x = float((i * 37) % 90 - 45), y = float((i * 53) % 70 - 35);
              // The remainders give the same heap each time. Coin 3 sits at x = 111 % 90 - 45 =
              // -24 and y = 270 + 159 % 70 - 35 = 254, turned by 123 % 60 - 30 = -27 degrees.
              auto* c = w::image(pile, "Coin" + std::to_string(i), {{0.5f, 0.5f}, {x, 270 + y}, {110, 110}},
                                 "gold_coin");
              c->raycastTarget = false;
              c->transform().setLocalEulerAngles({0, 0, float((i * 41) % 60 - 30)});
            }
            pile->setActive(false);  // shown when the coins fly

            auto* m = root.addComponent<WVAGR_AdManager>();
            m->panelContainer = panel;
            m->nothanksButton = &noThanks->gameObject();
            m->collectRewardButton = &collect->gameObject();
            m->loadingParent = &loading->gameObject();
            m->titleRibbon = ribbon;
            m->rewardAmountText = amount;
            m->collectRewardButton_ = collect;
            m->coinFinalLocationTransform = &amount->gameObject();  // the scene points it at its wallet
            m->pileOfCoinParent = pile;
            m->canvasGroup = group;
            collect->addListener(m, &WVAGR_AdManager::ShowRewardedAd);
            noThanks->addListener(m, &WVAGR_AdManager::OnCloseAllPanel);
            noThanks->gameObject().addComponent<engine::KeyShortcut>(
                std::vector{engine::EventSystem::Key::Escape});
          }};
}

// The window starts hidden, with only its panel switched off. Without a pile the coin count is 0,
// and so is the payout.
void WVAGR_AdManager::awake() {
  wVAGR_GameStateManager = &WVAGR_GameStateManager::Instance();
  if (auto* client = engine::AdClient::get()) client->initialize([] {});
  if (auto* p = NEED(panelContainer)) p->setActive(false);
  GameObject* pile = NEED(pileOfCoinParent);
  numberOfCoins_ = pile ? int(pile->children().size()) : 0;
  coinCollectionAudio = gameObject().getComponent<engine::AudioSource>();
}

void WVAGR_AdManager::start() {
  coinFlight_.setCoinsOf(NEED(pileOfCoinParent));
  amount_ = totalAmount;
}

// Replaces the template's own target, the amount label, with the object the coins should fly to in
// this scene.
WVAGR_AdManager* WVAGR_AdManager::placeIn(engine::GameObject* canvas, engine::GameObject* coinTarget) {
  auto* w = engine::instantiate(windowTemplate(), canvas)->getComponent<WVAGR_AdManager>();
  w->coinFinalLocationTransform = coinTarget;
  return w;
}

// Null when the scene has no object with the window's tag, so callers must check.
WVAGR_AdManager* WVAGR_AdManager::inScene() {
  engine::GameObject* g = engine::World::get().findWithTag(kTag);
  return g ? g->getComponent<WVAGR_AdManager>() : nullptr;
}

void WVAGR_AdManager::openInFront(const std::string& whichScene) {
  showWatchAndGetRewardWindow(whichScene);
  gameObject().setAsLastSibling();
}

// Each opening starts over: the full amount, an opaque panel, the buttons back and a fresh ad
// request. The amount must be reset because landing coins count it down.
void WVAGR_AdManager::showWatchAndGetRewardWindow(const std::string& whichScene) {
  engine::Analytics::logEvent("WatchVideoAndGetReward", "showAd", whichScene);
  amount_ = totalAmount;
  updateRewardAmount();
  wVAGR_GameStateManager->SetGameState(RewardVideoGameState::IDLE);
  if (auto* g = NEED(canvasGroup)) {
    // Left running, that fade would go on pulling the alpha to 0 and then switch off the panel
    // just opened.
    engine::tween::kill(g);  // a fade still running from the last close
    g->setAlpha(1);
  }
  guiBeforeReward();
  LoadRewardedAd();
}

// The button and the loading line are opposites: exactly one of them is in use, so a tap can't ask
// for a video that has not come.
void WVAGR_AdManager::enableWatchRewardButton(bool what) {
  if (what) {
    if (auto* b = NEED(collectRewardButton_)) b->setInteractable(true);
    if (auto* l = NEED(loadingParent)) l->setActive(false);
  } else {
    if (auto* l = NEED(loadingParent)) l->setActive(true);
    if (auto* b = NEED(collectRewardButton_)) b->setInteractable(false);
  }
}

void WVAGR_AdManager::ON_LOADING_AD() {
  enableWatchRewardButton(false);
}
void WVAGR_AdManager::ON_AD_LOADED() {
  enableWatchRewardButton(true);
}
void WVAGR_AdManager::REWARD_USER() {
  guiAfterReward();
}
void WVAGR_AdManager::ON_AD_CLOSED() {
  guiAfterReward();
  rewardPileOfCoin();
}

void WVAGR_AdManager::guiBeforeReward() {
  // References that are not set are skipped here without complaint.
  for (auto* r : {&panelContainer, &titleRibbon, &nothanksButton, &collectRewardButton})
    if (GameObject* g = r->get()) g->setActive(true);
  enableWatchRewardButton(false);
}

// The panel itself must stay on: the pile of coins is its child and could not be seen flying
// otherwise. The amount label stays too and counts down.
void WVAGR_AdManager::guiAfterReward() {
  if (GameObject* p = NEED(panelContainer)) p->setActive(true);
  for (auto* r : {&titleRibbon, &nothanksButton, &collectRewardButton})
    if (GameObject* g = r->get()) g->setActive(false);
}

void WVAGR_AdManager::sayOnTheLoadingLine(const char* text) {
  if (auto* l = NEED(loadingParent))
    if (auto* t = l->getComponent<engine::Text>()) t->setText(text);
}

// A video that has not come after a while is not coming soon: the window says so rather than
// loading for ever. One that comes later still makes the collect button usable.
engine::Routine WVAGR_AdManager::noVideoAfterAWhile(uint64_t request) {
  co_await engine::wait(kNoVideoSeconds);
  // An earlier request's timer finds a higher loadRequest_ and stays silent, so reopening the
  // window does not bring this message early.
  if (loadRequest_ == request && !_rewardedAd) sayOnTheLoadingLine(kNoVideo);
}

// Drops the ad held so far and asks for a new one. The button goes off first and comes back only
// when this request's ad arrives.
void WVAGR_AdManager::LoadRewardedAd() {
  enableWatchRewardButton(false);
  sayOnTheLoadingLine(kLoading);
  if (_rewardedAd) {
    // A video on screen lives on until it closes, so its close always reaches the window.
    if (_rewardedAd != showing_) _rewardedAd->destroy();
    _rewardedAd.reset();
  }
  // Each request has its own number. If the window is opened again while request 4 is pending, the
  // counter becomes 5, and the answer to 4 no longer matches: its ad is destroyed and its error
  // leaves the loading line alone.
  uint64_t request = ++loadRequest_;
  startRoutine(noVideoAfterAWhile(request));
  DevLog::info("Loading the rewarded ad.");
  engine::AdClient* client = engine::AdClient::get();
  // The timer is already running, so even without a client the loading line changes to kNoVideo
  // after a while.
  if (!client) {
    DevLog::error("Rewarded ad failed to load an ad with error : no advertising client");
    return;
  }
  engine::Ref<WVAGR_AdManager> self(this);
  client->loadRewarded(
      StaticVar_Global::adUnitRewardId(),
      [self, request](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
        if (!ad || error) {
          DevLog::error("Rewarded ad failed to load an ad with error : " +
                        (error ? error->message : std::string("no ad")));
          if (WVAGR_AdManager* m = self.get(); m && m->loadRequest_ == request) m->sayOnTheLoadingLine(kNoVideo);
          return;
        }
        WVAGR_AdManager* m = self.get();
        if (!m || m->loadRequest_ != request) {
          // The window's scene is gone, or a later request superseded this one.
          ad->destroy();
          return;
        }
        DevLog::info("Rewarded ad loaded with response : " + ad->description());
        m->_rewardedAd = ad;
        // The handlers go on before the button is enabled, so the ad can't be shown without the
        // close handler that starts the payout.
        m->RegisterEventHandlers(ad);
        m->enableWatchRewardButton(true);
      });
}

void WVAGR_AdManager::RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad) {
  engine::Ref<WVAGR_AdManager> self(this);
  ad->onPaid = [](int64_t) {};
  ad->onSeen = [] { DevLog::info("Rewarded ad recorded an impression."); };
  ad->onTapped = [] { DevLog::info("Rewarded ad was clicked."); };
  ad->onOpened = [] { DevLog::info("Rewarded ad full screen content opened."); };
  // The payout flight starts here rather than at the reward, because the video covers the window
  // until it closes.
  ad->onClosed = [self] {
    if (auto* m = self.get()) {
      m->showing_.reset();
      m->guiAfterReward();
      m->rewardPileOfCoin();
    }
    DevLog::info("Rewarded ad full screen content closed.");
  };
  ad->onFailedToOpen = [self](const engine::AdError& e) {
    if (auto* m = self.get()) m->showing_.reset();
    DevLog::error("Rewarded ad failed to open full screen content with error : " + e.message);
  };
}

void WVAGR_AdManager::ShowRewardedAd() {
  if (!_rewardedAd || !_rewardedAd->isReady()) return;
  // Marks this ad as the one on screen, so that LoadRewardedAd lets go of it without destroying
  // it. Closing or failing to open clears the mark.
  showing_ = _rewardedAd;
  engine::Ref<WVAGR_AdManager> self(this);
  _rewardedAd->show([self](const engine::AdReward& reward) {
    WVAGR_AdManager* m = self.get();
    if (!m) return;
    // Watched to its end: the coins are owed from now on, saved at once, so that a kill, a
    // SIGTERM or a quit before the player closes the video pays them at the next start.
    m->owedAhead_ = int64_t(m->numberOfCoins_) * kCoinValue;
    StaticVar_Global::oweReward(m->owedAhead_);
    m->guiAfterReward();
    m->wVAGR_GameStateManager->SetGameState(RewardVideoGameState::IDLE);
    char amount[32];
    // The ad's own amount goes only to the log; what is paid comes from the coin count times
    // kCoinValue. The format %g writes 1000 as "1000", without decimals.
    std::snprintf(amount, sizeof amount, "%g", reward.amount);
    DevLog::info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amount + ".");
  });
}

void WVAGR_AdManager::updateRewardAmount() {
  if (auto* t = NEED(rewardAmountText)) t->setText("$" + std::to_string(amount_));
}

void WVAGR_AdManager::decreaseRewardAmount(int value) {
  // Subtracting in 64 bits keeps the difference from overflowing before saturate brings it back to
  // the amount's range.
  amount_ = StaticVar_Global::saturate(int64_t(amount_) - value);
  updateRewardAmount();
}

void WVAGR_AdManager::resetPileOfCoin() {
  coinFlight_.reset();
}

// Starts the flight that pays the coins. A flight under way has to be settled before the reset,
// while coinFlight_ still knows how many coins have not landed.
void WVAGR_AdManager::rewardPileOfCoin() {
  if (coinFlight_.flying()) payCutShortFlight();  // a flight still under way is paid in full first
  resetPileOfCoin();
  if (coinCollectionAudio) coinCollectionAudio->play();
  GameObject* pile = NEED(pileOfCoinParent);
  if (!pile) return;
  // Owed from now on and saved at once (a video watched to its end owed them already): a kill
  // during the flight pays the rest at the next start.
  int64_t coins = int64_t(numberOfCoins_) * kCoinValue;
  // After a video watched to its end owedAhead_ equals coins and nothing is added; when it is 0
  // the whole sum is recorded now.
  if (coins > owedAhead_) StaticVar_Global::oweReward(coins - owedAhead_);
  // Cleared once used, or the next flight would take this debt for its own and record too little.
  owedAhead_ = 0;
  pile->setActive(true);
  GameObject* target = NEED(coinFinalLocationTransform);
  auto* targetRect = target ? target->getComponent<engine::RectTransform>() : nullptr;
  // With no target rectangle the coins fly to pixel (0, 0), the bottom left corner of the screen.
  engine::Vec2 to = targetRect ? targetRect->screenPosition() : engine::Vec2{};
  engine::Ref<WVAGR_AdManager> self(this);
  coinFlight_.fly(numberOfCoins_, to, [self](int) {
    if (auto* m = self.get()) m->onCoinAnimationCompleted();
  });
}

// Runs once for each coin that lands: it pays that coin and lowers the figure shown. The landing
// that ends the flight also closes the window.
void WVAGR_AdManager::onCoinAnimationCompleted() {
  payCoins(1);
  amount_ = StaticVar_Global::saturate(int64_t(amount_) - kCoinValue);
  updateRewardAmount();
  if (!coinFlight_.flying()) OnCloseAllPanel();
}

// Each coin is settled against what is owed, then paid: by the scene's adapter, which saves the
// wallet (and with it what is still owed), or here when no adapter is left to hear it.
void WVAGR_AdManager::payCoins(int coins) {
  if (wVAGR_GameStateManager->subscriberCount() > 0) {
    for (int i = 0; i < coins; ++i) {
      // Settling comes before the state change because the adapter's save writes the remaining
      // debt too. The other way round, the saved debt would still include a coin already paid.
      StaticVar_Global::settleReward(kCoinValue);
      wVAGR_GameStateManager->SetGameState(RewardVideoGameState::ADD_BALANCE);
    }
    return;
  }
  // With nobody subscribed, the coins are settled and added to the balance as one sum.
  int64_t total = int64_t(coins) * kCoinValue;
  StaticVar_Global::settleReward(total);
  StaticVar_Global::changeBalance(total);
}

// Pays at once for the coins that have not landed. If 4 of 10 have, cutShort returns 6 and 6 *
// kCoinValue is paid; the first 4 were paid as they landed.
void WVAGR_AdManager::payCutShortFlight() {
  int remaining = coinFlight_.cutShort();
  if (remaining <= 0) return;
  payCoins(remaining);
  amount_ = StaticVar_Global::saturate(int64_t(amount_) - int64_t(remaining) * kCoinValue);
  DevLog::info("Reward flight cut short: " + std::to_string(remaining) + " coins paid at once.");
}

// A window disabled in mid-flight does not wait for the landings: the rest is paid here.
void WVAGR_AdManager::onDisable() {
  if (coinFlight_.flying()) payCutShortFlight();
}

// Serves both the "No thanks" button and the end of a flight. The panel is switched off only after
// the 0.3 s fade, and the alpha stays at 0 until the next opening sets it back to 1.
void WVAGR_AdManager::OnCloseAllPanel() {
  engine::CanvasGroup* g = NEED(canvasGroup);
  if (!g) return;
  engine::Ref<engine::GameObject> panel = panelContainer;
  engine::tween::fade(*g, 0, 0.3)->onComplete([panel] {
    if (auto* p = panel.get()) p->setActive(false);
  });
}

}  // namespace game
