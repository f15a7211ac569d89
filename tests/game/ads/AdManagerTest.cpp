/*
 * Runs the interstitial controller against a scripted ad client and reads its pace from the log,
 * the counter and the requests and shows that client counted. Each test acts out turns: a load
 * request, one frame for the answer, then a show attempt. The controller outlives its scene and
 * its counter is static, so the tests also check that neither starts again when a scene is entered
 * twice.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/services/DevLog.hpp"
#include "game/ads/AdManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"
#include "support/ScriptedAdClient.hpp"

using game::AdManager;

namespace {

class AdManagerTest : public testing_support::GameTest {
 protected:
  // Installed while the fixture is constructed, which comes before SetUp, so the controller in the
  // scene finds the scripted client from its first moment.
  testing_support::ScriptedAdClient& ads = testing_support::installScriptedAds();
  void SetUp() override {
    engine::World::get().registerScene(
        "withads", [](engine::Scene& s) { s.create("AdManager")->addComponent<AdManager>(); });
    load("withads");
  }
  // Formats the lines logged from index `from` onwards; a caller notes the log's size first, so
  // that earlier lines stay out of its comparison.
  std::vector<std::string> infoSince(size_t from) {
    std::vector<std::string> out;
    const auto& lines = engine::DevLog::lines();
    for (size_t i = from; i < lines.size(); ++i)
      out.push_back(engine::DevLog::format(lines[i]));
    return out;
  }
  // One turn: a load request where it begins, a show attempt where it ends.
  std::vector<std::string> turn() {
    size_t from = engine::DevLog::lines().size();
    AdManager::Instance()->LoadInterstitialAd();
    frames(1);  // the answer arrives at the frame boundary
    AdManager::Instance()->ShowInterstitialAd();
    return infoSince(from);
  }
  // Sums over every interstitial handed out, destroyed ones included, so a replaced ad's show
  // still counts.
  int shows() {
    int n = 0;
    for (auto& i : ads.interstitials)
      n += i->shows;
    return n;
  }
};

TEST_F(AdManagerTest, PaceOverFourTurns) {
  ASSERT_NE(AdManager::Instance(), nullptr);
  EXPECT_EQ(turn(),
            (std::vector<std::string>{"[info] Loading the interstitial ad.",
                                      "[info] Interstitial ad loaded with response : scripted interstitial",
                                      "[info] Showing interstitial ad."}));
  EXPECT_EQ(AdManager::counterAdOnModX(), 1);
  // The second turn logs no loading line, so its request was dropped before it reached the client.
  // The attempt still counts: the counter goes from 1 after the first turn to 4 after the fourth,
  // whose request loads again.
  EXPECT_EQ(turn(), std::vector<std::string>{"[info] Interstitial ad is not ready yet."});
  EXPECT_EQ(turn(), std::vector<std::string>{"[info] Interstitial ad is not ready yet."});
  EXPECT_EQ(ads.loadRequests, 1);
  EXPECT_EQ(turn().back(), "[info] Showing interstitial ad.");
  EXPECT_EQ(ads.loadRequests, 2);
  EXPECT_TRUE(ads.interstitials[0]->destroyed) << "the fourth turn's request replaces the first ad";
  EXPECT_EQ(shows(), 2);
  EXPECT_EQ(AdManager::counterAdOnModX(), 4);
}

TEST_F(AdManagerTest, ReenteringTheSceneKeepsOneControllerAndThePace) {
  AdManager* first = AdManager::Instance();
  turn();
  load("emptyscene");
  load("withads");
  load("withads");
  EXPECT_EQ(AdManager::Instance(), first);
  // The scene adds an AdManager each time it loads, so a surviving duplicate would show up as a
  // second root here.
  int controllers = 0;
  for (engine::GameObject* r : engine::World::get().roots())
    if (r->getComponent<AdManager>()) ++controllers;
  EXPECT_EQ(controllers, 1);
  EXPECT_EQ(AdManager::counterAdOnModX(), 1);
  // Silence about loading shows that this is the second turn of the old pace, not the first of a
  // new one.
  EXPECT_EQ(turn(), std::vector<std::string>{"[info] Interstitial ad is not ready yet."});
}

TEST_F(AdManagerTest, OutsideProductionModeNothingShowsAndNothingCounts) {
  game::StaticVar_Global::IS_PRODUCTION_MODE() = false;
  for (int i = 0; i < 4; ++i)
    turn();
  EXPECT_EQ(shows(), 0);
  EXPECT_EQ(AdManager::counterAdOnModX(), 0);
  EXPECT_EQ(ads.loadRequests, 4) << "each request replaces the last while the counter stays 0";
}

TEST_F(AdManagerTest, ALoadErrorThenAShowAttempt) {
  ads.failNextLoad = true;
  EXPECT_EQ(turn(), (std::vector<std::string>{
                        "[info] Loading the interstitial ad.",
                        "[error] interstitial ad failed to load an ad with error : scripted no fill",
                        "[info] Interstitial ad is not ready yet."}));
  // A failed load doesn't hold the counter back: the attempt that found no ad has counted.
  EXPECT_EQ(AdManager::counterAdOnModX(), 1);
  EXPECT_TRUE(AdManager::showInterstitialAdNow()) << "still armed";
}

TEST_F(AdManagerTest, TwoShowAttemptsAfterOneLoadShowOnce) {
  turn();
  AdManager::Instance()->ShowInterstitialAd();
  EXPECT_EQ(engine::DevLog::format(engine::DevLog::lines().back()),
            "[info] Interstitial ad is not ready yet.");
  EXPECT_EQ(shows(), 1);
  EXPECT_EQ(AdManager::counterAdOnModX(), 2);
}

TEST_F(AdManagerTest, ALateAnswerIsShownAtTheNextAttempt) {
  ads.holdAnswers = true;
  EXPECT_EQ(turn().back(), "[info] Interstitial ad is not ready yet.");
  ads.releaseHeld();
  frames(1);
  // This is the second attempt for the one request, so missing the first attempt doesn't forfeit
  // an ad that arrives late.
  AdManager::Instance()->ShowInterstitialAd();
  EXPECT_EQ(shows(), 1);
}

}  // namespace
