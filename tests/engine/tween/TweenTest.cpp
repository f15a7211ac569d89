/*
 * Checks the tween engine by stepping frames of a sixtieth of a second and reading the transform,
 * the callbacks and the tween's state. The ease curves are compared directly with their formulas;
 * the other tests start tweens on an object in an empty scene, and these play as frames run, so 30
 * frames stand for half a second. Running tweens are held by one shared manager, whose list some
 * tests read to see that finished or killed ones have left it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.hpp"
#include "engine/tween/Tween.hpp"
#include "support/Fixture.hpp"

using engine::Ease;
using engine::GameObject;
using engine::Vec3;
using engine::World;
namespace tween = engine::tween;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  std::function<double(double)> formula;
};

TEST(Ease, EachEaseMatchesItsFormula) {
  const double s = 1.70158, s2 = s * 1.525;
  const std::vector<EaseCase> cases = {
      {Ease::Linear, "Linear", [](double t) { return t; }},
      {Ease::OutQuad, "OutQuad", [](double t) { return -t * (t - 2); }},
      {Ease::OutBack, "OutBack",
       [=](double t) {
         // Shifted so that t runs from -1 to 0. Halfway, t is -0.5 and the result about 1.088,
         // already past the goal before it settles back to 1.
         t -= 1;
         return t * t * ((s + 1) * t + s) + 1;
       }},
      {Ease::InOutBack, "InOutBack",
       [=](double t) {
         // Doubled so that each half has its own branch. At 0.25 the first gives about -0.1, a dip
         // below the start; at 0.5 t is 1, which falls to the second branch and gives 0.5.
         t *= 2;
         if (t < 1) return 0.5 * t * t * ((s2 + 1) * t - s2);
         t -= 2;
         return 0.5 * (t * t * ((s2 + 1) * t + s2) + 2);
       }},
      {Ease::Flash, "Flash", [](double t) { return t; }},  // default parameters: an even pace
  };
  for (const auto& c : cases)
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0})
      EXPECT_NEAR(engine::evaluateEase(c.ease, float(t)), c.formula(t), 1e-5) << c.name << " at " << t;
}

class TweenTest : public testing_support::EngineTest {
 protected:
  GameObject* obj = nullptr;
  void SetUp() override {
    load("emptyscene");
    obj = World::get().createObject("Thing");
  }
  engine::Transform& tr() { return obj->transform(); }
};

TEST_F(TweenTest, MoveReachesItsGoalAfterItsDurationFromTheNextFrame) {
  bool done = false;
  tween::move(tr(), {6, 0, 0}, 1.0)->setEase(Ease::Linear).onComplete([&] { done = true; });
  frames(30);
  EXPECT_NEAR(tr().position().x, 3, 1e-4);
  frames(29);
  EXPECT_FALSE(done);
  frames(1);
  EXPECT_TRUE(done);
  // Exact, not near: the last frame must set the goal itself and leave no rounding.
  EXPECT_EQ(tr().position().x, 6);
}

TEST_F(TweenTest, SequenceWithJoinInsertIntervalAndCallbackCompletesOnTheRightFrame) {
  std::vector<std::pair<std::string, int64_t>> events;
  int64_t f0 = engine::Time::frameCount();
  auto note = [&](std::string what) { events.push_back({what, engine::Time::frameCount() - f0}); };
  auto seq = tween::sequence();
  seq->append(tween::moveX(tr(), 1, 0.5))         // 0 .. 0.5
      .join(tween::scale(tr(), 2, 0.25))          // 0 .. 0.25
      .appendInterval(0.25)                       // 0.5 .. 0.75
      .appendCallback([&] { note("callback"); })  // at 0.75
      .insert(0.9, tween::moveY(tr(), 1, 0.1));   // 0.9 .. 1.0
  seq->onComplete([&] { note("complete"); });
  EXPECT_DOUBLE_EQ(seq->duration(), 1.0);
  frames(15);
  EXPECT_NEAR(tr().localScale().x, 2, 1e-6) << "the joined tween ran alongside";
  // No ease is set, and at half its time a linear move would stand at just 0.5, so the default
  // ease has to be ahead of that.
  EXPECT_GT(tr().position().x, 0.5f);
  frames(60);
  // At 60 frames a second 0.75 s is frame 45 and 1.0 s frame 60. The 75 frames run go past the
  // end, so an event fired twice would show.
  EXPECT_EQ(events, (std::vector<std::pair<std::string, int64_t>>{{"callback", 45}, {"complete", 60}}));
  EXPECT_EQ(tr().position().x, 1);
  EXPECT_EQ(tr().position().y, 1);
}

TEST_F(TweenTest, ZeroLengthStepAppliesAtOnceWhenReached) {
  tr().setLocalScale({0, 0, 0});
  auto seq = tween::sequence();
  seq->insert(0.2, tween::scale(tr(), 1, 0));
  frames(11);
  EXPECT_EQ(tr().localScale().x, 0);
  frames(1);
  EXPECT_EQ(tr().localScale().x, 1) << "at 0.2 s, the 12th frame";
  auto alone = tween::scale(tr(), 3, 0);
  frames(1);
  EXPECT_EQ(tr().localScale().x, 3);
  EXPECT_TRUE(alone->isComplete());
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItWas) {
  bool called = false;
  tween::moveX(tr(), 10, 1)->setEase(Ease::Linear).onComplete([&] { called = true; });
  frames(30);
  float where = tr().position().x;
  EXPECT_EQ(tween::kill(tr()), 1);
  // Longer than the 30 frames the move had left, so a tween still alive would finish and call
  // back.
  frames(60);
  EXPECT_EQ(tr().position().x, where);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndAndCallsBack) {
  bool called = false;
  tween::moveX(tr(), 10, 1)->onComplete([&] { called = true; });
  frames(3);
  tween::kill(tr(), true);
  EXPECT_EQ(tr().position().x, 10);
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, FastBeyond360TurnsTheWholeWay) {
  // The goal has the same orientation as the start, so the shortest way would not turn at all;
  // this mode keeps the full 360 and stands at 180 after half its 30 frames.
  tween::rotate(tr(), {0, 0, 360}, 0.5, engine::RotateMode::FastBeyond360)->setEase(Ease::Linear);
  frames(15);
  Vec3 e = tr().eulerAngles();
  EXPECT_NEAR(e.z, 180, 1e-3);
  frames(15);
  EXPECT_LT(engine::angleBetween(tr().rotation(), engine::Quat::identity()), 1e-3f);
}

TEST_F(TweenTest, FastTakesTheShortestWay) {
  tr().setEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees through 0, which is where half the time leads; the
  // long way would be at 180.
  tween::rotate(tr(), {0, 0, 10}, 1)->setEase(Ease::Linear);
  frames(30);
  EXPECT_NEAR(tr().eulerAngles().z, 0, 1e-2);
}

TEST_F(TweenTest, PunchRotationSwingsAndReturnsToItsStart) {
  tr().setEulerAngles({0, 0, 20});
  auto p = tween::punchRotation(tr(), {0, 0, 15}, 2, 10, 6);
  float widest = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    // The remainder folds the difference into -180 to 180: an angle read as 355 counts as 25 below
    // the start, not 335 above.
    widest = std::max(widest, std::abs(std::remainder(tr().eulerAngles().z - 20, 360.0f)));
  }
  EXPECT_GT(widest, 5);
  EXPECT_LE(widest, 15.01f);
  EXPECT_TRUE(p->isComplete());
  EXPECT_NEAR(tr().eulerAngles().z, 20, 1e-3);
}

TEST_F(TweenTest, EndlessLoopsKeepPlayingUntilKilled) {
  auto p = tween::punchRotation(tr(), {0, 0, 15}, 2, 10, 1);
  p->setLoops(-1);
  waitSeconds(9);
  EXPECT_FALSE(p->isComplete());
  EXPECT_EQ(engine::TweenManager::running().size(), 1u);
  tween::kill(tr());
  frames(1);
  EXPECT_EQ(engine::TweenManager::running().size(), 0u);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
  tween::moveX(tr(), 1, 0.5)->setEase(Ease::Linear).setLoops(2, engine::LoopType::Yoyo);
  // 0.75 s is halfway through the second pass, on the way back from 1.
  frames(45);
  EXPECT_NEAR(tr().position().x, 0.5, 1e-4);
  frames(15);
  EXPECT_EQ(tr().position().x, 0);
}

TEST_F(TweenTest, TweensOfADestroyedTargetStopSilently) {
  bool called = false;
  auto t = tween::moveX(tr(), 5, 1);
  t->onComplete([&] { called = true; });
  auto seq = tween::sequence();
  seq->append(tween::moveY(tr(), 5, 1));
  seq->onComplete([&] { called = true; });
  frames(10);
  engine::destroy(obj);
  frames(120);
  EXPECT_FALSE(called) << "neither the tween nor the sequence calls back";
  EXPECT_TRUE(t->isKilled());
  EXPECT_TRUE(seq->isKilled());
  EXPECT_EQ(engine::TweenManager::running().size(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartValueCaptureUntilTheTweenBegins) {
  auto t = tween::moveX(tr(), 4, 0.5);
  t->setDelay(0.5).setEase(Ease::Linear);
  frames(10);
  tr().setPosition({2, 0, 0});  // moved before the tween begins: it starts from here
  // Ten frames have gone, so 20 end the delay and 15 are half of the move: from 2 towards 4 that
  // is 3, while a start captured at creation, 0, would give 2.
  frames(20 + 15);
  EXPECT_NEAR(tr().position().x, 3, 1e-4);
}

}  // namespace

namespace {

// A window may draw a flourish at a lower rate only while nothing else plays.
TEST_F(TweenTest, OnlyDecorativeWhileEveryPlayingTweenIsAFlourish) {
  auto& tweens = engine::TweenManager::running();
  EXPECT_FALSE(tweens.onlyDecorative()) << "nothing plays";
  tween::punchRotation(tr(), {0, 0, 15}, 2)->setLoops(-1).setDecorative();
  frames(1);
  EXPECT_TRUE(tweens.onlyDecorative());
  GameObject* other = World::get().createObject("Other");
  tween::move(other->transform(), {1, 0, 0}, 0.5);
  frames(1);
  EXPECT_FALSE(tweens.onlyDecorative()) << "a move plays too";
  // The move lasts 30 frames and the punch loops without end, so only the flourish is left by
  // then.
  frames(40);
  EXPECT_TRUE(tweens.onlyDecorative()) << "the move is over";
}

}  // namespace
