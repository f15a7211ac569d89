/*
 * Drives the built-in ad network on a real scene and checks its timing, its overlay and its
 * reports. An ad is requested, arrives through a callback after the configured delay, is shown
 * over the game and is closed by tapping its button, with screenshots taken in both orientations.
 * Time moves only through the frame and wait helpers, so each check depends on the waits before
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Screenshot.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/LocalAdNetwork.hpp"
#include "support/GameFixture.hpp"
#include "support/Png.hpp"
#include "support/Tap.hpp"

using engine::World;
using game::LocalAdNetwork;

namespace {

class LocalAdNetworkTest : public testing_support::GameTest {
 protected:
  // The first setting is the load delay in seconds, the second the chance of fill: 1.0 makes every
  // request succeed, while the last test uses 0.0 to make one fail.
  LocalAdNetwork network{{0.5, 1.0}};
  void SetUp() override {
    engine::Screen::setSize(1080, 1920);
    load("gallery");
    waitSeconds(1.5);
  }
  void TearDown() override {
    // The screenshot renderer is released before the base fixture tears the game down.
    app::releaseScreenshotRenderer();
    GameTest::TearDown();
  }
  engine::GameObject* closeButton() { return World::get().find("AdOverlay/Card/CloseButton"); }
  void tap(engine::GameObject* g) { testing_support::tapOn(*g); }
  // Saved into the test's folder, and kept in $SIXDICE_TEST_SHOTS when that is set.
  void shot(const std::string& name) {
    // Without the variable the picture goes to the test's own data folder.
    const char* keep = std::getenv("SIXDICE_TEST_SHOTS");
    std::string file = keep ? std::string(keep) + "/" + name : (dataDir / name).string();
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(app::saveScreenshot(file), "");
    testing_support::Png png(file);
    ASSERT_TRUE(png.ok());
    // The house advertisement covers the game: the corner is its dark backdrop, not the board.
    auto corner = png.at(png.width / 2, png.height - 4);
    // The three channels together must stay under 60, an average below 20 of 255 each.
    EXPECT_LT(corner.r + corner.g + corner.b, 60) << name;
  }
};

TEST_F(LocalAdNetworkTest, AnInterstitialLoadsAfterItsDelayAndClosesAfterTwoSeconds) {
  std::shared_ptr<engine::InterstitialAd> ad;
  double asked = engine::Time::time(), answered = -1;
  network.loadInterstitial("unit",
                           [&](std::shared_ptr<engine::InterstitialAd> a, std::optional<engine::AdError> e) {
                             EXPECT_FALSE(e);
                             ad = a;
                             answered = engine::Time::time();
                           });
  frames(1);
  EXPECT_FALSE(ad) << "never inside the call, nor before its delay";
  waitSeconds(0.6);
  ASSERT_TRUE(ad);
  EXPECT_GE(answered - asked + 1e-9, 0.5);
  // The answer can only come on a frame, so up to three frames of 1/60 s are allowed past the
  // delay. The 1e-9 above absorbs rounding in the summed frame times.
  EXPECT_LT(answered - asked, 0.5 + 3.0 / 60);
  ASSERT_TRUE(ad->isReady());
  ad->show();
  EXPECT_FALSE(ad->isReady()) << "an ad shows once";
  ASSERT_NE(closeButton(), nullptr);
  EXPECT_FALSE(closeButton()->activeSelf());
  // The game under it takes no taps.
  std::string why = engine::EventSystem::whyNotPressable(*World::get().find("Canvas/FrontButton"));
  // Searching backwards from position 0 makes this a prefix test, so the part of the overlay that
  // covers the button may vary.
  EXPECT_EQ(why.rfind("covered by AdOverlay", 0), 0u) << why;
  // The waits of 1.9 s and 0.1 s bracket the two seconds: still hidden just before, shown once
  // they are over.
  waitSeconds(1.9);
  EXPECT_FALSE(closeButton()->activeSelf());
  waitSeconds(0.1);
  ASSERT_TRUE(closeButton()->activeSelf());
  shot("house-interstitial-1080x1920.png");
  engine::Screen::setSize(1920, 1080);
  // One frame lets the overlay lay itself out for the turned screen before the picture is taken.
  frames(1);
  shot("house-interstitial-1920x1080.png");
  tap(closeButton());
  frames(1);
  EXPECT_EQ(World::get().find("AdOverlay"), nullptr);
}

TEST_F(LocalAdNetworkTest, ARewardedVideoCountsDownEarnsAndCloses) {
  std::shared_ptr<engine::RewardedAd> video;
  network.loadRewarded(
      "unit", [&](std::shared_ptr<engine::RewardedAd> v, std::optional<engine::AdError>) { video = v; });
  waitSeconds(0.6);
  ASSERT_TRUE(video);
  std::vector<std::string> events;
  video->onOpened = [&] { events.push_back("opened"); };
  video->onSeen = [&] { events.push_back("impression"); };
  video->onClosed = [&] { events.push_back("closed"); };
  std::optional<engine::AdReward> reward;
  video->show([&](const engine::AdReward& r) { reward = r; });
  EXPECT_TRUE(events.empty()) << "reports come at the next frame boundary";
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));
  waitSeconds(2.5);
  // About 2.5 s in, the label gives whole seconds, and the reward must follow within the next 2.6
  // s.
  EXPECT_EQ(World::get().find("AdOverlay/Card/Countdown")->getComponent<engine::Text>()->text(),
            "Reward in 3 s");
  shot("house-video-1080x1920.png");
  EXPECT_FALSE(reward);
  waitSeconds(2.6);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->type, "coins");
  EXPECT_EQ(reward->amount, 1000);
  ASSERT_TRUE(closeButton()->activeSelf());
  engine::Screen::setSize(1920, 1080);
  frames(1);
  shot("house-video-1920x1080.png");
  tap(closeButton());
  frames(1);
  // The close is reported a frame after the tap, and nothing may be reported after it.
  EXPECT_EQ(events.back(), "closed");
}

TEST_F(LocalAdNetworkTest, WithoutFillALoadReportsAnError) {
  LocalAdNetwork empty{{0.2, 0.0}};
  std::optional<engine::AdError> error;
  bool got = false;
  empty.loadRewarded("unit", [&](std::shared_ptr<engine::RewardedAd> v, std::optional<engine::AdError> e) {
    got = v != nullptr;
    error = e;
  });
  waitSeconds(0.3);
  // The flag starts as false and would also pass if no answer came; the error below proves that
  // the callback ran.
  EXPECT_FALSE(got);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "No fill");
}

}  // namespace
