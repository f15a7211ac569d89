#pragma once
#include <string_view>

namespace game {

// The interstitial controller's hooks in the tables. Both do nothing outside production mode or
// when no controller exists (a table opened without the menu that holds it).
// Where a turn begins: ask for an interstitial if the pace allows.
void interstitialTurnBegins();
// Where a turn ends: log "MyInterstitialAd" / "showAd" = scene, then try to show it.
void interstitialTurnEnds(std::string_view scene);

// The same two hooks for tables that pace interstitials in every mode and log nothing of their
// own; they too do nothing without a controller.
void interstitialLoadRequest();
void interstitialShowAttempt();

}  // namespace game
