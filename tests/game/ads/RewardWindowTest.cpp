/*
 * Plays the rewarded-video window through a scripted ad client and checks what reaches the wallet.
 * A test opens the window, lets the client answer, taps collect and finishes the video; the coins
 * then fly, and each landing puts the state hub in ADD_BALANCE. An adapter listening to the hub
 * pays 100 per notice and records the moment, which the tests compare with the flight's schedule.
 * Answers and closings take effect when frames run, so the frames() and waitSeconds() calls
 * between steps are part of each scenario.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"
#include "support/ScriptedAdClient.hpp"
#include "support/Tap.hpp"

using engine::GameObject;
using engine::World;
using game::RewardVideoGameState;
using game::StaticVar_Global;
using game::WVAGR_AdManager;

namespace {

// A scene's adapter, as the betting scenes have one: pays each landed coin.
class TestAdapter : public engine::Component {
 public:
  // One record per ADD_BALANCE notice, taken right after the payment. A stored value of -1 means
  // that no balance had been saved by then.
  struct Payment {
    double time;
    int32_t wallet;
    int32_t stored;
    std::string shown;
  };
  // Static because the scene builders create the adapters and never see the fixture. While it is
  // null, coins are still paid but not recorded.
  static inline std::vector<Payment>* payments = nullptr;
  engine::Ref<WVAGR_AdManager> window;
  // The hub passes no argument, so the handler reads the state itself and ignores the others. The
  // label is read during the notice, before the window lowers it: the first coin sees $1000, the
  // tenth $100.
  void HandleOnWVAGRStateChange() {
    if (hub_->gameState() != RewardVideoGameState::ADD_BALANCE) return;
    StaticVar_Global::changeBalance(100);
    std::string shown = window ? window->rewardAmountText->text() : "";
    if (payments)
      payments->push_back({engine::Time::time(), StaticVar_Global::currentBalance(),
                           engine::SettingsStore::instance().getInt("savedBalance", -1), shown});
  }

 protected:
  // Must run before onEnable, which uses hub_ to subscribe.
  void awake() override { hub_ = &game::WVAGR_GameStateManager::Instance(); }
  void onEnable() override { hub_->subscribe({this, &TestAdapter::HandleOnWVAGRStateChange}); }
  // Names the same object and method pair as the subscription, so that the hub can match it.
  void onDisable() override { hub_->unsubscribe({this, &TestAdapter::HandleOnWVAGRStateChange}); }

 private:
  game::WVAGR_GameStateManager* hub_ = nullptr;
};

class RewardWindowTest : public testing_support::GameTest {
 protected:
  // Bound while the fixture is constructed, so the scripted client is in place before SetUp loads
  // a scene with the window.
  testing_support::ScriptedAdClient& ads = testing_support::installScriptedAds();
  std::vector<TestAdapter::Payment> payments;

  void SetUp() override {
    TestAdapter::payments = &payments;
    engine::Screen::setSize(1080, 1920);
    // Two scenes with the same content, differing in whether the adapter's object or the window is
    // created first. Leaving a scene in mid-flight has to pay in full with either order.
    for (bool adapterFirst : {true, false}) {
      // The flag is captured by value because the builder runs at load time, when the loop
      // variable is gone.
      World::get().registerScene(
          adapterFirst ? "reward-adapter-first" : "reward-window-first", [adapterFirst](engine::Scene& s) {
            GameObject* canvas = engine::widgets::canvas("Canvas");
            engine::widgets::label(canvas, "Balance", {{0.5f, 1}, {0, -120}, {500, 100}}, "$1000", 60);
            GameObject* adapter = nullptr;
            if (adapterFirst) adapter = s.create("Adapter");
            GameObject* win = engine::instantiate(WVAGR_AdManager::windowTemplate(), canvas);
            auto* w = win->getComponent<WVAGR_AdManager>();
            w->coinFinalLocationTransform = World::get().find("Canvas/Balance");
            if (!adapter) adapter = s.create("Adapter");
            // Added last in both scenes since it needs the window; what differs between them is
            // the order of the objects, not of this call.
            adapter->addComponent<TestAdapter>()->window = w;
          });
    }
    load("reward-adapter-first");
  }
  // The static pointer outlives the fixture, so it is cleared before the vector it points to is
  // destroyed.
  void TearDown() override {
    TestAdapter::payments = nullptr;
    GameTest::TearDown();
  }
  // Looked up afresh on each call, because loading a scene replaces the window. Needs a loaded
  // scene that contains one.
  WVAGR_AdManager& window() {
    return *World::get().findWithTag(WVAGR_AdManager::kTag)->getComponent<WVAGR_AdManager>();
  }
  GameObject* part(const std::string& p) { return World::get().find("Canvas/WatchAndGetRewardWindow/" + p); }
  // Reads the button's own flag, which can be true while the panel around it is hidden.
  bool collectUsable() {
    return part("Panel/Card/CollectRewardButton")->getComponent<engine::Button>()->interactable();
  }
  // A failed ASSERT leaves this helper but not the calling test, which runs on with the failure
  // recorded. An empty reason from whyNotPressable means that the part can be tapped.
  void press(const std::string& p) {
    GameObject* g = part(p);
    ASSERT_NE(g, nullptr) << p;
    ASSERT_EQ(engine::EventSystem::whyNotPressable(*g), "");
    testing_support::tapOn(*g);
  }
  // Opens the window, lets the video load, watches it to the end; returns when it has closed.
  double watch(bool earned = true) {
    window().showWatchAndGetRewardWindow("PlayScene");
    frames(1);
    press("Panel/Card/CollectRewardButton");
    frames(1);
    ads.videos.back()->finish(earned);
    frames(1);  // the closed report arrives and the flight begins in this frame
    // The zero point for coin times: the first coin lands 0.6 s after it.
    return engine::Time::time();
  }
};

TEST_F(RewardWindowTest, OpeningLogsSetsIdleAndThenAsksForAVideo) {
  // Starts from another state, so the IDLE seen at the request must have been set by the opening.
  game::WVAGR_GameStateManager::Instance().SetGameState(RewardVideoGameState::ADD_BALANCE);
  // Stays empty if no request is made, and an empty optional does not equal IDLE.
  std::optional<RewardVideoGameState> stateAtRequest;
  ads.onLoadRequested = [&] { stateAtRequest = game::WVAGR_GameStateManager::Instance().gameState(); };
  window().showWatchAndGetRewardWindow("Slot");
  ASSERT_FALSE(engine::Analytics::events().empty());
  EXPECT_EQ(engine::Analytics::describe(engine::Analytics::events().back()),
            "WatchVideoAndGetReward/showAd=Slot");
  EXPECT_EQ(stateAtRequest, RewardVideoGameState::IDLE);
  EXPECT_TRUE(part("Panel")->activeSelf());
  EXPECT_TRUE(part("Panel/Card/Loading")->activeSelf());
  EXPECT_FALSE(collectUsable());
  EXPECT_EQ(part("Panel/Card/RewardAmount")->getComponent<engine::Text>()->text(), "$1000");
  frames(1);
  EXPECT_TRUE(collectUsable());
  EXPECT_FALSE(part("Panel/Card/Loading")->activeSelf());
}

TEST_F(RewardWindowTest, TenCoinsPayAHundredEachOnTime) {
  int32_t before = StaticVar_Global::currentBalance();
  double closed = watch();
  EXPECT_FALSE(part("Panel/Card/TitleRibbon")->activeSelf());
  EXPECT_FALSE(part("Panel/Card/CollectRewardButton")->activeSelf());
  // The last coin is due at 0.6 + 9 * 0.12 = 1.68 s, so all ten have landed by now.
  waitSeconds(1.8);
  ASSERT_EQ(payments.size(), 10u);
  for (size_t i = 0; i < payments.size(); ++i) {
    double expected = 0.6 + 0.12 * double(i);
    // Coin 1 is due at 0.72 s, which is frame 43.2, so it lands on frame 44 at 0.7333 s. The small
    // subtraction keeps an exact frame, such as coin 0's 36, from being rounded up to 37.
    double frame = std::ceil(expected * 60 - 1e-6) / 60;  // the first frame at or after it
    EXPECT_NEAR(payments[i].time - closed, frame, 1e-6) << "coin " << i;
    EXPECT_EQ(payments[i].wallet, before + 100 * int32_t(i + 1));
    EXPECT_EQ(payments[i].stored, payments[i].wallet) << "saved with each coin";
    EXPECT_EQ(payments[i].shown, "$" + std::to_string(1000 - 100 * int(i)))
        << "the amount drops after the hub";
  }
  EXPECT_EQ(window().rewardAmountText->text(), "$0");
  EXPECT_EQ(StaticVar_Global::currentBalance(), before + 1000);
  waitSeconds(0.35);
  EXPECT_FALSE(part("Panel")->activeSelf()) << "faded out after the last coin";
}

TEST_F(RewardWindowTest, NoThanksWhileLoadingPaysNothingAndALateLoadStillArms) {
  ads.holdAnswers = true;
  int32_t before = StaticVar_Global::currentBalance();
  window().showWatchAndGetRewardWindow("PlayScene");
  frames(1);
  press("Panel/Card/NoThanksButton");
  waitSeconds(0.35);
  EXPECT_FALSE(part("Panel")->activeSelf());
  ads.releaseHeld();
  frames(1);
  EXPECT_TRUE(window().holdsVideo());
  EXPECT_TRUE(collectUsable()) << "the hidden collect button is interactable";
  // Longer than a whole flight, so a payment started by mistake would show.
  waitSeconds(2);
  EXPECT_EQ(StaticVar_Global::currentBalance(), before);
  EXPECT_TRUE(payments.empty());
}

TEST_F(RewardWindowTest, ASecondOpeningDestroysTheFirstVideo) {
  window().showWatchAndGetRewardWindow("PlayScene");
  frames(1);
  window().showWatchAndGetRewardWindow("PlayScene");
  // No frame has run since the second opening, so its answer is not in yet and the first video is
  // still the sole entry.
  ASSERT_EQ(ads.videos.size(), 1u);
  EXPECT_TRUE(ads.videos[0]->destroyed);
  EXPECT_EQ(ads.loadRequests, 2);
  EXPECT_FALSE(collectUsable());
}

// The seeded random-tap run that left the window open for good: two requests in flight, a video
// shown, a later answer arriving while it was on screen, and its close never arriving.
TEST_F(RewardWindowTest, LateAnswersNeverReplaceTheVideoOnScreenAndItsClosePays) {
  ads.holdAnswers = true;
  int32_t before = StaticVar_Global::currentBalance();
  window().showWatchAndGetRewardWindow("PlayScene");
  frames(1);
  window().showWatchAndGetRewardWindow("PlayScene");
  frames(1);
  ads.releaseFirstHeld();
  frames(1);
  EXPECT_FALSE(collectUsable()) << "the answer to a superseded request is not taken";
  ASSERT_EQ(ads.videos.size(), 1u);
  EXPECT_TRUE(ads.videos[0]->destroyed);
  ads.releaseFirstHeld();
  frames(1);
  ASSERT_TRUE(collectUsable());
  press("Panel/Card/CollectRewardButton");
  frames(1);
  // Kept now, because videos.back() may be another video once the third request is answered.
  auto onScreen = ads.videos.back();
  ASSERT_EQ(onScreen->shows, 1);

  window().showWatchAndGetRewardWindow("PlayScene");  // a third request while it plays
  ads.releaseHeld();
  frames(2);
  EXPECT_FALSE(onScreen->destroyed) << "the video on screen is never destroyed or replaced";
  onScreen->finish();
  frames(1);
  waitSeconds(2.5);
  EXPECT_EQ(StaticVar_Global::currentBalance(), before + 1000) << "its close reached the window";
  EXPECT_FALSE(part("Panel")->activeSelf()) << "the window closes after the flight";
}

// The failed showing leaves the collect button active, so the second tap works without opening the
// window again.
TEST_F(RewardWindowTest, AVideoThatFailsToOpenLeavesTheWindowReady) {
  ads.failToOpen = true;
  window().showWatchAndGetRewardWindow("PlayScene");
  frames(1);
  press("Panel/Card/CollectRewardButton");
  frames(1);
  auto errors = errorLines();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "Rewarded ad failed to open full screen content with error : scripted failure");
  EXPECT_TRUE(part("Panel/Card/CollectRewardButton")->activeSelf());
  EXPECT_TRUE(collectUsable());
  ads.failToOpen = false;
  press("Panel/Card/CollectRewardButton");
  EXPECT_EQ(ads.videos.back()->shows, 1) << "collect again shows it";
}

TEST_F(RewardWindowTest, ALoadFailureLeavesTheWindowWaitingAndSaysNoVideoCame) {
  // Fetches the text on every call, so each check sees the current line.
  auto line = [&] { return part("Panel/Card/Loading")->getComponent<engine::Text>()->text(); };
  ads.failNextLoad = true;
  window().showWatchAndGetRewardWindow("PlayScene");
  frames(1);
  EXPECT_EQ(errorLines().back(), "Rewarded ad failed to load an ad with error : scripted no fill");
  EXPECT_TRUE(part("Panel/Card/Loading")->activeSelf());
  EXPECT_EQ(line(), WVAGR_AdManager::kNoVideo) << "not loading for ever";
  EXPECT_FALSE(collectUsable());
  // Called directly, since the disabled button would refuse a tap. The title ribbon, hidden once a
  // video has been watched, must stay.
  window().ShowRewardedAd();  // nothing held: nothing happens
  EXPECT_TRUE(part("Panel/Card/TitleRibbon")->activeSelf());
  EXPECT_EQ(engine::EventSystem::whyNotPressable(*part("Panel/Card/NoThanksButton")), "") << "the way out";

  // No answer at all: loading for five seconds, then no video; one that comes later still arms.
  ads.holdAnswers = true;
  window().showWatchAndGetRewardWindow("PlayScene");
  frames(1);
  EXPECT_EQ(line(), WVAGR_AdManager::kLoading);
  // Stops 0.2 s short of the limit; the next wait ends just past it, so the change of text is
  // pinned between the two.
  waitSeconds(WVAGR_AdManager::kNoVideoSeconds - 0.2);
  EXPECT_EQ(line(), WVAGR_AdManager::kLoading);
  waitSeconds(0.3);
  EXPECT_EQ(line(), WVAGR_AdManager::kNoVideo);
  ads.releaseHeld();
  frames(1);
  EXPECT_TRUE(collectUsable());
  EXPECT_FALSE(part("Panel/Card/Loading")->activeSelf());
}

TEST_F(RewardWindowTest, PaymentDependsOnTheVideoClosingNotOnTheReward) {
  int32_t before = StaticVar_Global::currentBalance();
  // The video closes without reporting a reward, and the full 1000 is still due.
  watch(false);
  waitSeconds(2);
  EXPECT_EQ(StaticVar_Global::currentBalance(), before + 1000);
}

TEST_F(RewardWindowTest, AFlightCutShortStillPaysEveryCoinOnce) {
  struct Case {
    const char* scene;
    bool closeGame;
  };
  // Each case loads its own scene again, as the one before ended by leaving it. The shutdown case
  // is last, so this loop loads nothing after it.
  for (const Case& c : {Case{"reward-adapter-first", false}, Case{"reward-window-first", false},
                        Case{"reward-window-first", true}}) {
    SCOPED_TRACE(std::string(c.scene) + (c.closeGame ? ", game closed" : ", scene left"));
    load(c.scene);
    payments.clear();
    int32_t before = StaticVar_Global::currentBalance();
    watch();
    // Coins land at 0.60 and 0.72 s and the third is due at 0.84 s, so eight are still in the air.
    waitSeconds(0.75);  // two coins have landed
    ASSERT_EQ(payments.size(), 2u);
    if (c.closeGame)
      World::get().shutdown();
    else
      load("emptyscene");
    // The remaining 800 must be paid and saved by the time the load or shutdown returns.
    EXPECT_EQ(StaticVar_Global::currentBalance(), before + 1000);
    EXPECT_EQ(engine::SettingsStore::instance().getInt("savedBalance", 0), before + 1000);
    // Runs past every planned landing, so a coin paid a second time would raise the balance.
    waitSeconds(2);
    EXPECT_EQ(StaticVar_Global::currentBalance(), before + 1000) << "each coin once";
  }
}

}  // namespace
