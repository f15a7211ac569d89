/*
 * Forwards the tables' turn events to the process's interstitial controller, with one pair of
 * hooks gated by production mode and the other pair passing straight through.
 */
#include "game/ads/InterstitialHooks.hpp"

#include "engine/services/Analytics.hpp"
#include "game/ads/AdManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void interstitialLoadRequest() {
  if (AdManager* ads = AdManager::Instance()) ads->LoadInterstitialAd();
}

void interstitialShowAttempt() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
}

void interstitialTurnBegins() {
  if (StaticVar_Global::IS_PRODUCTION_MODE()) interstitialLoadRequest();
}

void interstitialTurnEnds(std::string_view scene) {
  if (!StaticVar_Global::IS_PRODUCTION_MODE() || !AdManager::Instance()) return;
  // Logged for the attempt, whether or not an ad is then shown.
  engine::Analytics::logEvent("MyInterstitialAd", "showAd", scene);
  interstitialShowAttempt();
}

}  // namespace game
