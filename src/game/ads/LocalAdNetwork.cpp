/*
 * Plays the part of an ad network inside the game. A load request decides at once whether it is
 * filled, then a timer on a persistent clock object delivers the ad or a "No fill" error. Showing
 * an ad opens a full-screen overlay whose own update drives the countdown, the reward and the
 * close button. Reports to the game go through World::post, so the caller's handlers do not run
 * inside the call that asked for them.
 */
#include "game/ads/LocalAdNetwork.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/Palette.hpp"

namespace game {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;

namespace {

// Runs the network's timers in game time; lives across scene loads.
class AdNetworkClock : public engine::Component {
 public:
  struct Timer {
    // An absolute game time, not a remaining delay.
    double due;
    std::function<void()> fn;
  };
  std::vector<Timer> timers;

 protected:
  void update() override {
    double now = engine::Time::time();
    std::vector<std::function<void()>> due;
    std::erase_if(timers, [&](Timer& t) {
      // The small tolerance absorbs rounding in the sum that made the due time, so a timer does
      // not wait one frame too long.
      if (now + 1e-9 < t.due) return false;
      due.push_back(std::move(t.fn));
      return true;
    });
    // Reports reach the game at the next frame boundary.
    for (auto& fn : due)
      engine::World::get().post(std::move(fn));
  }
};

// Created on first use in the persistent scene. The Ref turns null if that object is destroyed,
// and the next call then builds a new clock.
AdNetworkClock& clock() {
  static engine::Ref<AdNetworkClock> ref;
  if (!ref) {
    GameObject* g = engine::World::get().persistentScene().create("AdNetwork");
    ref = g->addComponent<AdNetworkClock>();
  }
  return *ref;
}

// A delay of 0 still waits for the clock's update, so the answer does not arrive before the
// request has returned.
void after(double seconds, std::function<void()> fn) {
  clock().timers.push_back({engine::Time::time() + seconds, std::move(fn)});
}

// The full-screen house advertisement, over everything, marked as an advertisement.
class AdOverlay : public engine::Component {
 public:
  // Seconds from opening until the close button appears.
  double closeAfter = 0;
  // Negative means there is no reward; update then skips the reward and countdown steps.
  double rewardAfter = -1;
  std::function<void()> onRewardTime;
  std::function<void()> onClose;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::RectTransform> progress;
  engine::Ref<GameObject> closeButton;

  // Builds the overlay with its close button hidden. The caller sets the times and callbacks on
  // the returned object straight away, before an update reads them.
  static AdOverlay* open(const std::string& headline, const std::string& body, bool video) {
    GameObject* root = w::canvas("AdOverlay", 1000);
    // The overlay must outlive a scene change, or the close of a video would not be reported.
    engine::World::get().dontDestroyOnLoad(root);
    auto* shade =
        w::filler(root, "Backdrop")->addComponent<engine::Image>("", Color{0.02f, 0.03f, 0.05f, 0.96f});
    (void)shade;
    GameObject* card = w::element(root, "Card", {{0.5f, 0.5f}, {}, {920, 1300}});
    card->addComponent<engine::Image>("card");
    GameObject* tagBack = w::element(root, "AdTag", {{0, 1}, {24, -24}, {400, 84}, {0, 1}});
    tagBack->addComponent<engine::Image>("button", kGold);
    auto* tag = w::filler(tagBack, "Label", 6)
                    ->addComponent<engine::Text>("Advertisement", 40, Color{0.15f, 0.1f, 0, 1});
    tag->bold = true;
    auto* title = w::label(card, "Headline", {{0.5f, 1}, {0, -150}, {840, 120}}, headline, 76, kGold);
    title->bold = true;
    w::label(card, "Body", {{0.5f, 0.5f}, {0, 200}, {800, 300}}, body, 50);
    const char* faces[] = {"chidi", "burja", "hukkum", "itta", "jhanda", "paan"};
    // Six pictures 130 apart have their centres from -325 to 325, so the row is centred on the
    // card.
    for (int i = 0; i < 6; ++i)
      w::image(card, std::string("Face") + std::to_string(i),
               {{0.5f, 0.5f}, {-325 + 130.0f * float(i), -60}, {110, 110}}, faces[i]);
    auto* overlay = root->addComponent<AdOverlay>();
    if (video) {
      overlay->countdown = w::label(card, "Countdown", {{0.5f, 0.5f}, {0, -230}, {820, 90}}, "", 56,
                                    Color{0.85f, 0.95f, 0.9f, 1});
      GameObject* bar = w::element(card, "Progress", {{0.5f, 0.5f}, {0, -320}, {700, 24}});
      bar->addComponent<engine::Image>("", Color{1, 1, 1, 0.15f});
      // Anchored and pivoted at the bar's left edge with no width, so that it grows to the right
      // as update widens it.
      auto* fill = w::element(bar, "Fill", {{0, 0.5f}, {}, {0, 24}, {0, 0.5f}});
      fill->addComponent<engine::Image>("", kGold);
      overlay->progress = fill->getComponent<engine::RectTransform>();
    }
    auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 130}, {420, 130}}, "Close", kGold);
    engine::Ref<AdOverlay> self(overlay);
    close->addListener([self] {
      if (AdOverlay* o = self.get()) o->close();
    });
    overlay->closeButton = &close->gameObject();
    close->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Escape});
    // Hidden until update finds that closeAfter has passed.
    close->gameObject().setActive(false);
    overlay->opened_ = engine::Time::time();
    return overlay;
  }

  void close() {
    // A second press can come before the object is really gone; the flag keeps onClose from
    // running twice.
    if (closed_) return;
    closed_ = true;
    // Copied to a local so that the call does not depend on the overlay's members once destruction
    // has been asked for.
    auto fn = onClose;
    engine::destroy(&gameObject());
    if (fn) fn();
  }

 protected:
  void update() override {
    double t = engine::Time::time() - opened_;
    // This block stands before the close button's step on purpose. A video has both times at 5
    // seconds, so its reward is posted before the player can close it, and the game hears of the
    // reward first.
    if (rewardAfter >= 0) {
      if (t + 1e-9 >= rewardAfter && onRewardTime) {
        // Taken out and cleared before the call, so later updates find it empty and the reward is
        // given once.
        auto fn = std::move(onRewardTime);
        onRewardTime = nullptr;
        fn();
      }
      if (auto* c = countdown.get()) {
        // Rounded up, so the count reads 5 at the start, 1 when 0.8 seconds are left, and gives
        // way to the earned text at zero.
        int left = std::max(0, int(std::ceil(rewardAfter - t - 1e-9)));
        c->setText(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned: 1000 coins");
      }
      // After 2.5 of 5 seconds the bar is 350 wide; the cap holds it at 700 while the overlay
      // stays open.
      if (auto* p = progress.get()) p->setSize({700 * float(std::min(1.0, t / rewardAfter)), 24});
    }
    if (t + 1e-9 >= closeAfter)
      if (auto* b = closeButton.get(); b && !b->activeSelf()) b->setActive(true);
  }

 private:
  double opened_ = 0;
  bool closed_ = false;
};

// An ad for one showing: once shown or destroyed it is no longer ready, and a further show does
// nothing.
class HouseInterstitial : public engine::InterstitialAd {
 public:
  explicit HouseInterstitial(uint64_t n) : n_(n) {}
  bool isReady() const override { return !shown_ && !destroyed_; }
  void show() override {
    if (!isReady()) return;
    shown_ = true;
    // House advertisements promote only what is in the game.
    AdOverlay* o = AdOverlay::open("Six Dice",
                                   "Stake on six symbols at the classic table: a symbol on two or more "
                                   "dice pays its stake for every die that shows it!",
                                   false);
    o->closeAfter = LocalAdNetwork::kInterstitialCloseAfter;
  }
  // Only marks the ad as used up; an overlay already open stays until it is closed.
  void destroy() override { destroyed_ = true; }
  std::string description() const override { return "local house interstitial #" + std::to_string(n_); }

 private:
  uint64_t n_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// A video for one showing. Its events reach the game through a weak pointer, so whoever wants to
// hear them must keep the ad alive until it has closed.
class HouseRewarded : public engine::RewardedAd, public std::enable_shared_from_this<HouseRewarded> {
 public:
  explicit HouseRewarded(uint64_t n) : n_(n) {}
  bool isReady() const override { return !shown_ && !destroyed_; }
  void show(std::function<void(const engine::AdReward&)> onReward) override {
    if (!isReady()) return;
    shown_ = true;
    std::weak_ptr<HouseRewarded> self = shared_from_this();
    // Takes a pointer to a handler member and reads the handler only when the posted call runs. A
    // handler set after show is therefore still heard, and an event for an ad already released is
    // dropped.
    auto post = [self](auto member) {
      engine::World::get().post([self, member] {
        if (auto s = self.lock(); s && s.get()->*member) (s.get()->*member)();
      });
    };
    post(&RewardedAd::onOpened);
    post(&RewardedAd::onSeen);
    AdOverlay* o = AdOverlay::open("Six Dice", "Watch to the end and 1000 coins are yours.", true);
    o->closeAfter = LocalAdNetwork::kVideoSeconds;
    o->rewardAfter = LocalAdNetwork::kVideoSeconds;
    // Unlike the other events, the reward does not depend on the ad object: it is delivered even
    // when the ad has been released meanwhile.
    o->onRewardTime = [onReward] {
      engine::World::get().post([onReward] {
        if (onReward) onReward({"coins", 1000});
      });
    };
    o->onClose = [post] { post(&RewardedAd::onClosed); };
  }
  void destroy() override { destroyed_ = true; }
  std::string description() const override { return "local house video #" + std::to_string(n_); }

 private:
  uint64_t n_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(Settings settings) : settings_(settings) {
  // Settings out of range are pulled in: a delay of -1 becomes 0 and a fill of 1.5 becomes 1.
  settings_.delay = std::max(0.0, settings_.delay);
  settings_.fill = std::clamp(settings_.fill, 0.0, 1.0);
}

bool LocalAdNetwork::fills() {
  // The two ends are decided without drawing a number. In between, a fill of 0.3 accepts a draw of
  // 0.25 and refuses one of 0.7.
  if (settings_.fill >= 1) return true;
  if (settings_.fill <= 0) return false;
  return fillRandom_.nextDouble() < settings_.fill;
}

void LocalAdNetwork::initialize(std::function<void()> done) {
  if (done) engine::World::get().post(std::move(done));
}

void LocalAdNetwork::loadInterstitial(const std::string&, InterstitialLoaded done) {
  // Counts requests, not ads, and is shared with the rewarded videos: an unfilled request leaves a
  // gap in the numbers seen in the log.
  uint64_t n = ++served_;
  bool fill = fills();
  after(settings_.delay, [done, n, fill] {
    if (!done) return;
    if (fill)
      done(std::make_shared<HouseInterstitial>(n), std::nullopt);
    else
      done(nullptr, engine::AdError{"No fill"});
  });
}

void LocalAdNetwork::loadRewarded(const std::string&, RewardedLoaded done) {
  uint64_t n = ++served_;
  // Decided at the request rather than at the answer, so the draws follow the order of the
  // requests.
  bool fill = fills();
  after(settings_.delay, [done, n, fill] {
    if (!done) return;
    if (fill)
      done(std::make_shared<HouseRewarded>(n), std::nullopt);
    else
      done(nullptr, engine::AdError{"No fill"});
  });
}

}  // namespace game
