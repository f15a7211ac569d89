#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/services/AdClient.hpp"

namespace game {

// The interstitial controller: one for the whole process. It asks for an interstitial when a
// turn begins and the pace allows (the show-attempt counter is a multiple of 3), and shows it
// when a turn ends if one is loaded and armed. It never makes a caller wait.
class AdManager : public engine::Component {
 public:
  static inline int counterAdOnModX = 0;
  static inline int onIntervalModX = 3;
  static inline bool showInterstitialAdNow = false;
  // The live controller, or null before the scene that holds it has first been loaded.
  static AdManager* Instance() { return instance_.get(); }

  void LoadInterstitialAd();
  void ShowInterstitialAd();
  bool holdsInterstitial() const { return _interstitialAd != nullptr; }

 protected:
  void awake() override;
  void start() override;

 private:
  static inline engine::Ref<AdManager> instance_;
  std::shared_ptr<engine::InterstitialAd> _interstitialAd;
  bool duplicate_ = false;
};

}  // namespace game
