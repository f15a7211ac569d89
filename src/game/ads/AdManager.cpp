/*
 * Paces, loads and shows interstitials through the advertising client. A load request and a show
 * attempt meet in three shared things: the attempt counter, the armed flag and the ad held here.
 * Loading goes ahead only on certain counts and arms the flag; showing needs a ready ad and the
 * flag, and moves the counter on.
 */
#include "game/ads/AdManager.hpp"

#include <cstdint>

#include "engine/base/ProcessState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/services/DevLog.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

using engine::DevLog;

void AdManager::awake() {
  if (Instance()) {
    // A later copy in a scene entered again: the first controller lives on.
    duplicate_ = true;
    engine::destroy(&gameObject());
    return;
  }
  pace().instance = this;
  engine::World::get().dontDestroyOnLoad(&gameObject());
}

void AdManager::start() {
  // The duplicate is already marked for destruction and must not initialize the client again.
  if (duplicate_) return;
  if (auto* client = engine::AdClient::get()) client->initialize([] {});
}

void AdManager::LoadInterstitialAd() {
  // With an interval of 3, the counts 0, 3 and 6 load and the others return. An interval of 0
  // turns loading off, and testing it first keeps the remainder from dividing by zero.
  if (onIntervalModX() == 0 || counterAdOnModX() % onIntervalModX() != 0) return;
  showInterstitialAdNow() = true;
  if (_interstitialAd) {
    _interstitialAd->destroy();
    _interstitialAd.reset();
  }
  DevLog::info("Loading the interstitial ad.");
  engine::AdClient* client = engine::AdClient::get();
  if (!client) {
    DevLog::error("interstitial ad failed to load an ad with error : no advertising client");
    return;
  }
  // The answer may arrive after this controller is gone, so the callback holds a Ref and destroys
  // an ad that has no owner.
  engine::Ref<AdManager> self(this);
  client->loadInterstitial(
      StaticVar_Global::adUnitInterstitalId(),
      [self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
        if (!ad || error) {
          DevLog::error("interstitial ad failed to load an ad with error : " +
                        (error ? error->message : std::string("no ad")));
          return;
        }
        AdManager* m = self.get();
        if (!m) {
          ad->destroy();
          return;
        }
        DevLog::info("Interstitial ad loaded with response : " + ad->description());
        m->_interstitialAd = std::move(ad);
      });
}

void AdManager::ShowInterstitialAd() {
  // Outside production mode the counter stands still as well.
  if (!StaticVar_Global::IS_PRODUCTION_MODE()) return;
  if (_interstitialAd && _interstitialAd->isReady() && showInterstitialAdNow()) {
    DevLog::info("Showing interstitial ad.");
    showInterstitialAdNow() = false;
    _interstitialAd->show();
  } else {
    DevLog::info("Interstitial ad is not ready yet.");
  }
  // Counted after a show and after "not ready" alike; held within int, so it never overflows.
  counterAdOnModX() = counterAdOnModX() == INT32_MAX ? 0 : counterAdOnModX() + 1;
}

}  // namespace game
