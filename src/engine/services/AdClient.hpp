#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct AdError {
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// A full-screen advertisement shown between turns.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  // Loaded, and neither shown nor destroyed yet.
  virtual bool isReady() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
  // What the network says about the ad it served, for the developer log.
  virtual std::string description() const = 0;
};

// A video that earns a reward when watched. Its events are delivered on the main thread at a
// frame boundary, never inside the call that caused them.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual bool isReady() const = 0;
  virtual void show(std::function<void(const AdReward&)> onReward) = 0;
  virtual void destroy() = 0;
  virtual std::string description() const = 0;

  std::function<void(int64_t valueMicros)> onPaid;  // the network earned from the showing
  std::function<void()> onSeen;                     // the player has seen it
  std::function<void()> onTapped;
  std::function<void()> onOpened;  // it covers the screen
  std::function<void()> onClosed;  // the screen is the game's again
  std::function<void(const AdError&)> onFailedToOpen;
};

// The advertising client. Every report reaches the game on the main thread, at a frame boundary.
class AdClient {
 public:
  virtual ~AdClient() = default;
  using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  virtual void initialize(std::function<void()> done) = 0;
  virtual void loadInterstitial(const std::string& adUnit, InterstitialLoaded done) = 0;
  virtual void loadRewarded(const std::string& adUnit, RewardedLoaded done) = 0;

  // The client the game uses; none until the game installs one.
  static AdClient* get();
  static void install(std::unique_ptr<AdClient> client);
};

}  // namespace engine
