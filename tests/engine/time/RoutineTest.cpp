/*
 * Checks on which frame the steps of a coroutine run and what ends one early. A Runner component
 * notes its steps with their frame numbers, and the fixture puts one Runner in an empty scene.
 * Each test starts a routine or a timed repeat on that Runner, steps frames, then compares the
 * notes or the scheduler's state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.hpp"
#include "support/Fixture.hpp"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::World;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> steps;
  std::vector<int64_t> frameOfStep;

  Routine waits(double seconds) {
    note("first");
    co_await engine::wait(seconds);
    note("after wait");
  }
  Routine everyFrame(int n) {
    for (int i = 0; i < n; ++i) {
      note("frame step");
      co_await engine::nextFrame();
    }
  }

 private:
  // Both lists grow together, so one index names the same step in each.
  void note(const char* what) {
    steps.emplace_back(what);
    frameOfStep.push_back(engine::Time::frameCount());
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  Runner* runner = nullptr;
  void SetUp() override {
    load("emptyscene");
    runner = World::get().createObject("Runner")->addComponent<Runner>();
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  runner->startRoutine(runner->waits(1.0));
  EXPECT_EQ(runner->steps, std::vector<std::string>{"first"});
}

TEST_F(RoutineTest, WaitResumesOnTheFirstFrameAtOrAfterItsTime) {
  int64_t startFrame = engine::Time::frameCount();
  double startTime = engine::Time::time();
  runner->startRoutine(runner->waits(1.5));
  frames(89);
  EXPECT_EQ(runner->steps.size(), 1u) << "89 frames are 1.483 s";
  frames(1);
  ASSERT_EQ(runner->steps.size(), 2u);
  EXPECT_EQ(runner->frameOfStep[1] - startFrame, 90);
  EXPECT_GE(engine::Time::time() - startTime + 1e-9, 1.5);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  int64_t f0 = engine::Time::frameCount();
  runner->startRoutine(runner->everyFrame(3));
  frames(5);
  // The first note is made inside the start call, hence f0 itself; the loop ends after three, so
  // the spare frames add none.
  EXPECT_EQ(runner->frameOfStep, (std::vector<int64_t>{f0, f0 + 1, f0 + 2}));
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutines) {
  runner->startRoutine(runner->waits(0.5));
  runner->gameObject().setActive(false);
  // Switched on again so that a routine merely paused would resume and show up as a second step.
  runner->gameObject().setActive(true);
  waitSeconds(1);
  EXPECT_EQ(runner->steps.size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  // A hundred steps cannot run out in these three frames, so an empty scheduler is the destroy's
  // doing.
  runner->startRoutine(runner->everyFrame(100));
  frames(2);
  engine::destroy(&runner->gameObject());
  frames(1);
  EXPECT_EQ(World::get().scheduler().size(), 0u);
}

TEST_F(RoutineTest, StoppedByItsHandle) {
  auto h = runner->startRoutine(runner->waits(0.5));
  EXPECT_TRUE(World::get().scheduler().isRunning(h));
  runner->stopRoutine(h);
  EXPECT_FALSE(World::get().scheduler().isRunning(h));
  waitSeconds(1);
  EXPECT_EQ(runner->steps.size(), 1u);
}

TEST_F(RoutineTest, TimedRepeatFiresAtOnceThenEveryInterval) {
  std::vector<int64_t> fired;
  int64_t f0 = engine::Time::frameCount();
  runner->invokeRepeating([&] { fired.push_back(engine::Time::frameCount() - f0); }, 0, 1);
  frames(120);
  // A zero delay fires on the next frame, not inside the call. Later firings count from the call,
  // not from the first one: 60 and 120, where counting from frame 1 would give 61.
  EXPECT_EQ(fired, (std::vector<int64_t>{1, 60, 120}));
  runner->gameObject().setActive(false);
  frames(120);
  EXPECT_EQ(fired.size(), 3u) << "a repeat stops with its owner";
}

}  // namespace
