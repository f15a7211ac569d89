#pragma once
#include <memory>

#include "engine/services/AdClient.hpp"
#include "engine/services/Random.hpp"

namespace game {

// The shipped advertising client: a local network that "loads" an ad after a delay with a fill
// rate and shows house advertisements for the game's other tables. An interstitial offers its
// close button after 2 seconds; a rewarded video counts down 5 seconds, earns its reward
// ("coins", 1000) and then offers its close button. Both are marked as advertisements and drawn
// over everything, as the root object "AdOverlay" (close button "AdOverlay/Card/CloseButton").
class LocalAdNetwork : public engine::AdClient {
 public:
  struct Settings {
    double delay = 0.5;  // seconds from a load request to its answer
    double fill = 1.0;   // share of load requests answered with an ad
  };
  static constexpr double kInterstitialCloseAfter = 2.0;
  static constexpr double kVideoSeconds = 5.0;

  explicit LocalAdNetwork(Settings settings);

  void initialize(std::function<void()> done) override;
  void loadInterstitial(const std::string& adUnit, InterstitialLoaded done) override;
  void loadRewarded(const std::string& adUnit, RewardedLoaded done) override;

 private:
  bool fills();
  Settings settings_;
  uint64_t served_ = 0;
  // Its own generator, so ads never change the dice.
  engine::SystemRandom fillRandom_{0x5eed};
};

}  // namespace game
