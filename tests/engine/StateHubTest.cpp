/*
 * Pins down how the state hub tells its subscribers of a change: it stores the new state first,
 * then calls a list fixed before the first callback runs. Listeners append to one shared log, so a
 * test reads the order of calls across all of them from a single vector. Callbacks carry no state;
 * each listener asks the hub for it when called, which is why a nested change is visible to those
 * called later. Subscribing and unsubscribing match callbacks by object and method.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "support/Fixture.hpp"

using game::PlayScene_GameStateManager;
using game::PlaySceneGameState;

namespace {

// Records the states it is told of; may set a state of its own on one state.
struct Listener {
  std::string name;
  std::vector<std::string>* log;
  PlayScene_GameStateManager* hub;
  std::optional<PlaySceneGameState> reactTo = std::nullopt;
  PlaySceneGameState reactWith{};
  std::function<void()> extra = nullptr;

  void HandleOnPlayStateChange() {
    // Read at the time of the call, so this may be newer than the state whose setting led to the
    // call.
    auto s = hub->gameState();
    log->push_back(name + ":" + std::string(game::stateName(s)));
    if (extra) extra();
    // Comes after the log entry, so the outer state is written before any entry of the nested
    // change. reactWith must differ from reactTo, or the listener would call itself without end.
    if (reactTo && s == *reactTo) hub->SetGameState(reactWith);
  }
  void other() {}
  // The callback points at this listener, so the listener must stay where it is for as long as the
  // hub may call it.
  engine::HubCallback callback() { return {this, &Listener::HandleOnPlayStateChange}; }
};

class StateHubTest : public testing_support::EngineTest {
 protected:
  // A reference to the process's one hub, not a hub of the test's own; only the log is new for
  // each test.
  PlayScene_GameStateManager& hub = PlayScene_GameStateManager::Instance();
  std::vector<std::string> log;
};

TEST_F(StateHubTest, InstanceIsSingleAndStartsAtStateZero) {
  EXPECT_EQ(&PlayScene_GameStateManager::Instance(), &hub);
  EXPECT_EQ(hub.gameState(), PlaySceneGameState::START);
  EXPECT_EQ(hub.subscriberCount(), 0u);
}

TEST_F(StateHubTest, SettingWithoutSubscribersOnlyStores) {
  hub.SetGameState(PlaySceneGameState::SPINNING);
  EXPECT_EQ(hub.gameState(), PlaySceneGameState::SPINNING);
}

TEST_F(StateHubTest, SettingTheSameStateNotifiesAgain) {
  Listener a{"A", &log, &hub};
  hub.subscribe(a.callback());
  hub.SetGameState(PlaySceneGameState::GAMEOVER);
  hub.SetGameState(PlaySceneGameState::GAMEOVER);
  EXPECT_EQ(log, (std::vector<std::string>{"A:GAMEOVER", "A:GAMEOVER"}));
}

// A logs CALCULATE_RESULT and sets RESULT_CALCULATED, which calls A and then B. Only then does the
// outer notification go on to B, which reads the newer state a second time and never sees
// CALCULATE_RESULT.
TEST_F(StateHubTest, NestedChangeReachesEarlierSubscribersTwiceAndLaterOnesWithNewerState) {
  Listener a{"A", &log, &hub, PlaySceneGameState::CALCULATE_RESULT, PlaySceneGameState::RESULT_CALCULATED};
  Listener b{"B", &log, &hub};
  hub.subscribe(a.callback());
  hub.subscribe(b.callback());
  hub.SetGameState(PlaySceneGameState::CALCULATE_RESULT);
  EXPECT_EQ(log, (std::vector<std::string>{"A:CALCULATE_RESULT", "A:RESULT_CALCULATED", "B:RESULT_CALCULATED",
                                           "B:RESULT_CALCULATED"}));
  EXPECT_EQ(hub.gameState(), PlaySceneGameState::RESULT_CALCULATED);
}

TEST_F(StateHubTest, ListIsTakenBeforeTheCallbacksRun) {
  Listener late{"late", &log, &hub};
  Listener leaving{"leaving", &log, &hub};
  Listener a{"A", &log, &hub};
  a.extra = [&] {
    hub.subscribe(late.callback());
    hub.unsubscribe(leaving.callback());
  };
  hub.subscribe(a.callback());
  hub.subscribe(leaving.callback());
  hub.SetGameState(PlaySceneGameState::SPINNING);
  // Subscribed during the notification: not called by it. Unsubscribed during it: still called.
  EXPECT_EQ(log, (std::vector<std::string>{"A:SPINNING", "leaving:SPINNING"}));
  log.clear();
  // Without this the second change would subscribe late once more.
  a.extra = nullptr;
  hub.SetGameState(PlaySceneGameState::GAMEOVER);
  EXPECT_EQ(log, (std::vector<std::string>{"A:GAMEOVER", "late:GAMEOVER"}));
}

// The list A, B, A becomes A, B. Removing the first match would leave B, A, and removing every
// match would leave B alone, so the logged order tells the three apart.
TEST_F(StateHubTest, UnsubscribeRemovesTheLastEqualCallbackOnly) {
  Listener a{"A", &log, &hub};
  Listener b{"B", &log, &hub};
  hub.subscribe(a.callback());
  hub.subscribe(b.callback());
  hub.subscribe(a.callback());
  hub.unsubscribe(a.callback());
  hub.SetGameState(PlaySceneGameState::START);
  EXPECT_EQ(log, (std::vector<std::string>{"A:START", "B:START"}));
}

TEST_F(StateHubTest, UnsubscribingWhatWasNeverSubscribedChangesNothing) {
  Listener a{"A", &log, &hub};
  Listener stranger{"S", &log, &hub};
  hub.subscribe(a.callback());
  hub.unsubscribe(stranger.callback());
  // Same object, other method: not equal either.
  hub.unsubscribe(engine::HubCallback(&a, &Listener::other));
  EXPECT_EQ(hub.subscriberCount(), 1u);
  hub.SetGameState(PlaySceneGameState::SPINNING);
  EXPECT_EQ(log, (std::vector<std::string>{"A:SPINNING"}));
}

TEST_F(StateHubTest, CallbackEquality) {
  Listener a{"A", &log, &hub};
  Listener b{"B", &log, &hub};
  // Each call builds a new callback, so unsubscribing with a fresh one works only because equality
  // looks at the object and the method.
  EXPECT_EQ(a.callback(), a.callback());
  EXPECT_FALSE(a.callback() == b.callback());
  EXPECT_FALSE(a.callback() == engine::HubCallback(&a, &Listener::other));
}

}  // namespace
