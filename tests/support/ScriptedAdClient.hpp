/*
 * Stands in for the ad network: load requests make scripted ads, and each outcome goes through the
 * world's post queue instead of being called back at once. A load passes through answer(), which
 * either posts the result or holds it until a release call. Tests steer it with the public flags
 * and then act on the ads collected in the two lists, for example by calling finish() on a shown
 * video.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/services/AdClient.hpp"

namespace testing_support {

// An advertising client that does what the test says. Answers arrive at the next frame
// boundary, or when the test releases them (holdAnswers).
class ScriptedAdClient : public engine::AdClient {
 public:
  struct Interstitial : engine::InterstitialAd {
    ScriptedAdClient* client;
    int shows = 0;
    bool destroyed = false;
    explicit Interstitial(ScriptedAdClient* c) : client(c) {}
    // The flag is read through the client on each call, so setting it also affects ads already
    // loaded.
    bool isReady() const override { return !destroyed && !client->refuseShow; }
    void show() override { ++shows; }
    void destroy() override { destroyed = true; }
    std::string description() const override { return "scripted interstitial"; }
  };
  struct Video : engine::RewardedAd {
    ScriptedAdClient* client;
    int shows = 0;
    bool destroyed = false;
    std::function<void(const engine::AdReward&)> reward;
    explicit Video(ScriptedAdClient* c) : client(c) {}
    bool isReady() const override { return !destroyed && !client->refuseShow; }
    void show(std::function<void(const engine::AdReward&)> onReward) override {
      // A failed opening is not counted in shows, and its reward callback is not kept.
      if (client->failToOpen) {
        post([this] {
          if (onFailedToOpen) onFailedToOpen({"scripted failure"});
        });
        return;
      }
      ++shows;
      reward = std::move(onReward);
      post([this] {
        if (onOpened) onOpened();
      });
    }
    // The player watched it to the end (or not) and closed it.
    void finish(bool earned = true) {
      // The reward is posted ahead of the close; with earned false only the close is reported.
      if (earned)
        post([this] {
          if (reward) reward({"coins", 1000});
        });
      post([this] {
        if (onClosed) onClosed();
      });
    }
    void destroy() override { destroyed = true; }
    std::string description() const override { return "scripted video"; }
    static void post(std::function<void()> fn) { engine::World::get().post(std::move(fn)); }
  };

  // Applies to a single request: takeFailure() clears it as it reads it.
  bool failNextLoad = false;
  bool holdAnswers = false;
  bool refuseShow = false;
  bool failToOpen = false;
  std::function<void()> onLoadRequested;
  // An ad is added when its answer runs, so failed and still held loads do not appear here.
  std::vector<std::shared_ptr<Interstitial>> interstitials;
  std::vector<std::shared_ptr<Video>> videos;
  int loadRequests = 0;

  void initialize(std::function<void()> done) override { engine::World::get().post(std::move(done)); }

  void loadInterstitial(const std::string&, InterstitialLoaded done) override {
    auto ad = std::make_shared<Interstitial>(this);
    // The failure is decided when the request is made, not when the answer is released, so a held
    // answer keeps its outcome if the flag changes later.
    answer([this, ad, done, fail = takeFailure()] {
      if (fail) return done(nullptr, engine::AdError{"scripted no fill"});
      interstitials.push_back(ad);
      done(ad, std::nullopt);
    });
  }

  void loadRewarded(const std::string&, RewardedLoaded done) override {
    auto ad = std::make_shared<Video>(this);
    answer([this, ad, done, fail = takeFailure()] {
      if (fail) return done(nullptr, engine::AdError{"scripted no fill"});
      videos.push_back(ad);
      done(ad, std::nullopt);
    });
  }

  // Releases the oldest held answer only.
  void releaseFirstHeld() {
    if (held_.empty()) return;
    // Releasing only posts the answer; it still runs from the world's queue, not inside this call.
    engine::World::get().post(std::move(held_.front()));
    held_.erase(held_.begin());
  }
  void releaseHeld() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& fn : held)
      engine::World::get().post(std::move(fn));
  }

 private:
  bool takeFailure() {
    bool f = failNextLoad;
    failNextLoad = false;
    return f;
  }
  void answer(std::function<void()> fn) {
    ++loadRequests;
    // Runs before holdAnswers is read, so the callback can still choose to hold this very request.
    // A failNextLoad set here affects the next one, as this request's outcome is already taken.
    if (onLoadRequested) onLoadRequested();
    if (holdAnswers)
      held_.push_back(std::move(fn));
    else
      engine::World::get().post(std::move(fn));
  }
  std::vector<std::function<void()>> held_;
};

// Installs a scripted client and returns it.
inline ScriptedAdClient& installScriptedAds() {
  auto c = std::make_unique<ScriptedAdClient>();
  // Taken before ownership moves to AdClient; the object itself stays in place, so the reference
  // holds for as long as the client is kept alive.
  ScriptedAdClient& ref = *c;
  engine::AdClient::install(std::move(c));
  return ref;
}

}  // namespace testing_support
