/*
 * Checks how a hub stores its state and tells its subscribers. They are called in the order they
 * subscribed, from a list fixed when the notification begins, and setting a state again tells them
 * again. Listeners read the state from the hub when called, so a change made inside one callback
 * alters what later ones see. They write to one log, whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "support/Fixture.hpp"
#include "support/TestHub.hpp"

using testing_support::stateName;
using testing_support::TestHub;
using testing_support::TestState;

namespace {

// Records the states it is told of; may set a state of its own on one state.
struct Listener {
  std::string name;
  std::vector<std::string>* log;
  TestHub* hub;
  // When the state read equals this, the listener sets reactWith from inside its callback, which
  // starts a nested notification. The two must differ, or the callback would set itself off
  // without end.
  std::optional<TestState> reactTo = std::nullopt;
  TestState reactWith{};
  std::function<void()> extra = nullptr;

  void HandleOnPlayStateChange() {
    // Read once on entry, so the log and the comparison below use the same state even if extra()
    // changes it.
    auto s = hub->gameState();
    log->push_back(name + ":" + std::string(testing_support::stateName(s)));
    if (extra) extra();
    if (reactTo && s == *reactTo) hub->SetGameState(reactWith);
  }
  // Gives a callback with the same object but another method, for the equality checks.
  void other() {}
  engine::HubCallback callback() { return {this, &Listener::HandleOnPlayStateChange}; }
};

class StateHubTest : public testing_support::EngineTest {
 protected:
  TestHub& hub = TestHub::Instance();
  std::vector<std::string> log;
};

TEST_F(StateHubTest, InstanceIsSingleAndStartsAtStateZero) {
  EXPECT_EQ(&TestHub::Instance(), &hub);
  EXPECT_EQ(hub.gameState(), TestState::START);
  EXPECT_EQ(hub.subscriberCount(), 0u);
}

TEST_F(StateHubTest, SettingWithoutSubscribersOnlyStores) {
  hub.SetGameState(TestState::SPINNING);
  EXPECT_EQ(hub.gameState(), TestState::SPINNING);
}

TEST_F(StateHubTest, SettingTheSameStateNotifiesAgain) {
  Listener a{"A", &log, &hub};
  hub.subscribe(a.callback());
  hub.SetGameState(TestState::GAMEOVER);
  hub.SetGameState(TestState::GAMEOVER);
  EXPECT_EQ(log, (std::vector<std::string>{"A:GAMEOVER", "A:GAMEOVER"}));
}

TEST_F(StateHubTest, NestedChangeReachesEarlierSubscribersTwiceAndLaterOnesWithNewerState) {
  Listener a{"A", &log, &hub, TestState::CALCULATE_RESULT, TestState::RESULT_CALCULATED};
  Listener b{"B", &log, &hub};
  hub.subscribe(a.callback());
  hub.subscribe(b.callback());
  // A hears the first state and sets the second at once. That inner notification runs to its end,
  // telling A and B, before the outer one goes on to B, which then reads the newer state: B never
  // hears CALCULATE_RESULT.
  hub.SetGameState(TestState::CALCULATE_RESULT);
  EXPECT_EQ(log, (std::vector<std::string>{"A:CALCULATE_RESULT", "A:RESULT_CALCULATED", "B:RESULT_CALCULATED",
                                           "B:RESULT_CALCULATED"}));
  EXPECT_EQ(hub.gameState(), TestState::RESULT_CALCULATED);
}

TEST_F(StateHubTest, ListIsTakenBeforeTheCallbacksRun) {
  Listener late{"late", &log, &hub};
  Listener leaving{"leaving", &log, &hub};
  Listener a{"A", &log, &hub};
  // A is called first, so both changes are made before the turn of "leaving" comes.
  a.extra = [&] {
    hub.subscribe(late.callback());
    hub.unsubscribe(leaving.callback());
  };
  hub.subscribe(a.callback());
  hub.subscribe(leaving.callback());
  hub.SetGameState(TestState::SPINNING);
  // Subscribed during the notification: not called by it. Unsubscribed during it: still called.
  EXPECT_EQ(log, (std::vector<std::string>{"A:SPINNING", "leaving:SPINNING"}));
  log.clear();
  a.extra = nullptr;
  hub.SetGameState(TestState::GAMEOVER);
  EXPECT_EQ(log, (std::vector<std::string>{"A:GAMEOVER", "late:GAMEOVER"}));
}

TEST_F(StateHubTest, UnsubscribeRemovesTheLastEqualCallbackOnly) {
  Listener a{"A", &log, &hub};
  Listener b{"B", &log, &hub};
  hub.subscribe(a.callback());
  hub.subscribe(b.callback());
  hub.subscribe(a.callback());
  // The list is A, B, A. Taking the last A leaves A, B; taking the first would leave B, A, which
  // the order of the log would show.
  hub.unsubscribe(a.callback());
  hub.SetGameState(TestState::START);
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
  hub.SetGameState(TestState::SPINNING);
  EXPECT_EQ(log, (std::vector<std::string>{"A:SPINNING"}));
}

TEST_F(StateHubTest, CallbackEquality) {
  Listener a{"A", &log, &hub};
  Listener b{"B", &log, &hub};
  EXPECT_EQ(a.callback(), a.callback());
  EXPECT_FALSE(a.callback() == b.callback());
  EXPECT_FALSE(a.callback() == engine::HubCallback(&a, &Listener::other));
}

// Subscribes by hand when it wakes and never unsubscribes: the fault a hub must survive.
class ForgetfulListener : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void HandleOnPlayStateChange() { log->push_back("forgetful:" + std::string(stateName(hub_.gameState()))); }

 protected:
  void awake() override { hub_.subscribe({this, &ForgetfulListener::HandleOnPlayStateChange}); }

 private:
  TestHub& hub_ = TestHub::Instance();
};

TEST_F(StateHubTest, ADestroyedSubscriberThatNeverUnsubscribedIsNotCalledAndIsDropped) {
  Listener a{"A", &log, &hub};
  hub.subscribe(a.callback());
  // Adding the component wakes it at once, so it takes its place between A and B. Its log is set
  // straight after, before any state is set, because the handler writes through that pointer.
  auto* forgetful = engine::World::get().createObject("Forgetful")->addComponent<ForgetfulListener>();
  forgetful->log = &log;
  Listener b{"B", &log, &hub};
  hub.subscribe(b.callback());
  hub.SetGameState(TestState::SPINNING);
  EXPECT_EQ(log, (std::vector<std::string>{"A:SPINNING", "forgetful:SPINNING", "B:SPINNING"}));

  engine::World::get().destroy(&forgetful->gameObject());
  frames(1);  // destroyed at the end of the frame; its memory is gone
  log.clear();
  EXPECT_EQ(hub.subscriberCount(), 2u) << "only living owners count";
  // The owner is gone by now, so the hub has to pass over its entry without calling into it.
  hub.SetGameState(TestState::GAMEOVER);
  EXPECT_EQ(log, (std::vector<std::string>{"A:GAMEOVER", "B:GAMEOVER"}));
  EXPECT_EQ(hub.subscribers().size(), 2u) << "the dead entry is dropped";
}

}  // namespace
