#include "game/ads/InterstitialHooks.hpp"

#include "engine/services/Analytics.hpp"
#include "game/ads/AdManager.hpp"
#include "game/global/StaticVar_Global.hpp"

namespace game {

void interstitialTurnBegins() {
  if (!StaticVar_Global::IS_PRODUCTION_MODE()) return;
  if (AdManager* ads = AdManager::Instance()) ads->LoadInterstitialAd();
}

void interstitialTurnEnds(std::string_view scene) {
  if (!StaticVar_Global::IS_PRODUCTION_MODE()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  engine::Analytics::logEvent("MyInterstitialAd", "showAd", scene);
  ads->ShowInterstitialAd();
}

}  // namespace game
