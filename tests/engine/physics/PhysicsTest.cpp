// The physics world as the game uses it: bodies fall, rest and sleep on fixed boxes, take
// impulses, repeat exactly, follow hand moves, and leave the world with their objects.
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "support/Fixture.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

class PhysicsTest : public testing_support::EngineTest {
 protected:
  // Physics is installed before the scene is loaded, and each test then adds its own bodies.
  PhysicsTest() {
    engine::PhysicsWorld::install();
    engine::World::get().registerScene("empty", [](engine::Scene&) {});
    load("empty");
  }
  GameObject* floor() {
    GameObject* g = engine::World::get().createObject("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. It has no Rigidbody and
    // stays fixed.
    g->transform().setPosition({0, -0.5f, 0});
    g->addComponent<engine::BoxCollider>()->size = {20, 1, 20};
    return g;
  }
  // Makes a unit cube centred on the given point, so one at rest on the floor has its centre at y
  // = 0.5.
  engine::Rigidbody* die(Vec3 at, const char* name = "Die") {
    GameObject* g = engine::World::get().createObject(name);
    g->transform().setPosition(at);
    g->addComponent<engine::BoxCollider>()->size = {1, 1, 1};
    return g->addComponent<engine::Rigidbody>();
  }
};

TEST_F(PhysicsTest, ABoxFallsOntoTheFloorRestsOnItAndSleeps) {
  floor();
  auto* body = die({0, 3, 0});
  // The cube's underside starts 2.5 above the floor.
  waitSeconds(0.3);
  EXPECT_LT(body->transform().position().y, 3) << "falling";
  EXPECT_LT(body->velocity().y, -1);
  waitSeconds(4);
  EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f) << "resting on the floor";
  EXPECT_TRUE(body->isSleeping());
}

TEST_F(PhysicsTest, ImpulsesMoveAndTurnABodyAndGravityCanBeOff) {
  // There is no floor here, so only the two impulses act on the body once gravity is off.
  auto* body = die({0, 0, 0});
  body->setUseGravity(false);
  body->addImpulse({2, 0, 0});
  body->addTorqueImpulse({0, 0, 1});
  waitSeconds(0.5);
  EXPECT_GT(body->transform().position().x, 0.5f);
  EXPECT_NEAR(body->transform().position().y, 0, 1e-4f) << "no gravity, no fall";
  EXPECT_GT(std::abs(body->transform().eulerAngles().z), 1);
}

TEST_F(PhysicsTest, TheSameThrowEndsTheSameWay) {
  auto throwOnce = [&] {
    // Both throws have to begin from the same state, so everything the constructor set up is built
    // again after this.
    freshProcess();
    engine::PhysicsWorld::install();
    engine::World::get().registerScene("empty", [](engine::Scene&) {});
    load("empty");
    floor();
    auto* a = die({0, 2, 0}, "A");
    auto* b = die({0.3f, 3.5f, 0.2f}, "B");
    a->addImpulse({1, 0, 0.5f});
    b->addTorqueImpulse({0.4f, 1, 0});
    waitSeconds(2);
    // The pair holds copies, which outlive the bodies when the next throw starts afresh.
    return std::pair{a->transform().position(), b->transform().rotation()};
  };
  auto first = throwOnce();
  auto second = throwOnce();
  // Compared exactly, without a tolerance: the simulation must repeat to the last digit.
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

TEST_F(PhysicsTest, AHandMoveTeleportsTheBodyAndSleepStopsIt) {
  floor();
  auto* body = die({0, 0.5f, 0});
  waitSeconds(1.5);
  body->transform().setPosition({4, 2, 0});  // a tween or a hand move
  frames(2);
  EXPECT_NEAR(body->transform().position().x, 4, 1e-3f);
  EXPECT_LT(body->transform().position().y, 2) << "falls from where it was put";
  body->sleep();
  Vec3 at = body->transform().position();
  frames(10);
  // The body hangs in mid-air, above its resting height of 0.5, so ten frames without any change
  // show that sleep holds it against gravity.
  EXPECT_EQ(body->transform().position(), at);
  EXPECT_TRUE(body->isSleeping());
}

TEST_F(PhysicsTest, ABodyFollowsItsParentWhenThatIsMovedOrChanged) {
  floor();
  GameObject* tray = engine::World::get().createObject("Tray");
  auto* body = die({0, 0.5f, 0});
  // The true keeps the body where it stands in the world.
  body->gameObject().setParent(tray, true);
  waitSeconds(3);
  ASSERT_TRUE(body->isSleeping());
  tray->transform().setPosition({3, 0, 0});
  frames(2);
  EXPECT_NEAR(body->transform().position().x, 3, 1e-3f) << "carried along, not pulled back";
  waitSeconds(1);
  EXPECT_NEAR(body->transform().position().x, 3, 1e-3f);
  // Put under another parent where it stands: nothing moved, and it stays put.
  GameObject* other = engine::World::get().createObject("Other");
  // Moved before it becomes the parent, so this does not carry the body along.
  other->transform().setPosition({-2, 0, 0});
  Vec3 at = body->transform().position();
  body->gameObject().setParent(other, true);
  frames(2);
  EXPECT_NEAR(body->transform().position().x, at.x, 1e-3f);
  other->transform().setPosition({-5, 0, 0});
  frames(2);
  // The parent went from x = -2 to -5, so its child shifts by -3.
  EXPECT_NEAR(body->transform().position().x, at.x - 3, 1e-3f);
}

TEST_F(PhysicsTest, BodiesLeaveTheWorldWithTheirObjects) {
  GameObject* f = floor();
  auto* body = die({0, 1, 0});
  // The floor counts as well, though it has only a collider.
  EXPECT_EQ(engine::PhysicsWorld::get().bodyCount(), 2u);
  engine::World::get().destroy(&body->gameObject());
  frames(1);
  EXPECT_EQ(engine::PhysicsWorld::get().bodyCount(), 1u);
  // Switching off takes the body out at once, while destroying above needed the frame to end.
  f->setActive(false);
  EXPECT_EQ(engine::PhysicsWorld::get().bodyCount(), 0u);
  load("empty");
  EXPECT_EQ(engine::PhysicsWorld::get().bodyCount(), 0u);
}

}  // namespace
