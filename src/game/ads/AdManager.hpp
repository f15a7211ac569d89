#pragma once
#include <memory>

#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/services/AdClient.hpp"

namespace game {

// The interstitial controller: one for the whole process. It asks for an interstitial when a
// turn begins and the pace allows (the show-attempt counter is a multiple of 3), and shows it
// when a turn ends if one is loaded and armed. It never makes a caller wait.
class AdManager : public engine::Component {
 public:
  // Show attempts so far; an ad is asked for when it is a multiple of onIntervalModX.
  static int& counterAdOnModX() { return pace().counterAdOnModX; }
  static int& onIntervalModX() { return pace().onIntervalModX; }
  // Armed by a load request, spent by a showing.
  static bool& showInterstitialAdNow() { return pace().showInterstitialAdNow; }
  // The live controller, or null before the scene that holds it has first been loaded.
  static AdManager* Instance() { return pace().instance.get(); }

  void LoadInterstitialAd();
  void ShowInterstitialAd();
  bool holdsInterstitial() const { return _interstitialAd != nullptr; }

 protected:
  void awake() override;
  void start() override;

 private:
  struct Pace {
    int counterAdOnModX = 0;
    int onIntervalModX = 3;
    bool showInterstitialAdNow = false;
    engine::Ref<AdManager> instance;
  };
  static Pace& pace() { return engine::processWide<Pace>(); }
  std::shared_ptr<engine::InterstitialAd> _interstitialAd;
  bool duplicate_ = false;
};

}  // namespace game
