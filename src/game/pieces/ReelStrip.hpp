#pragma once
#include <functional>
#include <span>

#include "engine/base/Ref.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

// How a reel strip gathers speed: each picture moved in a frame adds step, up to cap.
struct ReelStripPace {
  float step;
  float cap;
};

// One frame of a scrolling reel strip, picture by picture in order: the speed rises by one step
// (to the cap); a picture at or above yDead moves down by speed x dt along its own vertical axis;
// one strictly below it wraps to one spacing above the next picture (the one that wrapped before
// it), keeps its x and depth, takes a fresh symbol and does not move this frame. The strips are
// decoration: what they show never decides a result.
void scrollReelStrip(std::span<engine::Ref<engine::GameObject>> pictures, float& speed, ReelStripPace pace,
                     float yDead, float spacing, float dt,
                     const std::function<void(engine::GameObject&)>& freshSymbol);

}  // namespace game

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"

namespace game {

// A reel strip's pictures scrolling while it rolls; the tables' strips derive from it and add
// their column and manager.
class RollingStrip : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> spriteIcons;  // top to bottom as set up
  float yStartLocation = 0;
  float yDeadLocation = 0;
  float distanceBetweenTwoSprite = 0;
  float movementSpeed = 0;
  bool roll = false;

 protected:
  RollingStrip(float startingSpeed, ReelStripPace pace) : startingMovementSpeed(startingSpeed), pace_(pace) {}
  // The symbols the strip shows, from its manager; none while there is no manager.
  virtual const std::vector<std::string>* icons() const = 0;
  // Random symbols on every picture, the strip's geometry as placed, and its starting speed.
  void setUpStrip();
  void update() override;

  float startingMovementSpeed;

 private:
  void showRandomSymbol(engine::GameObject& picture);

  ReelStripPace pace_;
  // The strip's own sequence: what it shows is decoration and must not use up the draws that
  // decide a result.
  engine::SystemRandom symbols_;
};

}  // namespace game

namespace game {

// Strip i, if it is still rolling, stops and shows its result; whether it was rolling.
template <class Strip>
bool stopStrip(std::vector<engine::Ref<Strip>>& strips, size_t i) {
  Strip* s = i < strips.size() ? strips[i].get() : nullptr;
  if (!s || !s->roll) return false;
  s->stopRollingAndShowResult();
  return true;
}

// The first count strips still rolling stop, left to right, the order they always stop in, so
// each draws its result in the same order; whether any was rolling.
template <class Strip>
bool stopEveryStrip(std::vector<engine::Ref<Strip>>& strips, size_t count) {
  bool any = false;
  for (size_t i = 0; i < count; ++i)
    any = stopStrip(strips, i) || any;
  return any;
}

// A table's reel: it finds its manager by the manager's tag, draws its symbols from the manager's
// collection, and when stopped hides itself and asks the manager for its column's result.
template <class Manager>
class ManagedRollingStrip : public RollingStrip {
 public:
  int rollingStripId = 0;

  void stopRollingAndShowResult() {
    gameObject().setActive(false);
    roll = false;
    if (auto* m = need(manager_, "manager")) m->instantiateResultTile(rollingStripId);
  }

 protected:
  using RollingStrip::RollingStrip;
  void awake() override {
    if (auto* g = engine::World::get().findWithTag(Manager::kTag))
      manager_ = g->template getComponent<Manager>();
    setUpStrip();
  }
  const std::vector<std::string>* icons() const override {
    auto* m = manager_.get();
    return m ? &m->iconsSpriteCollection : nullptr;
  }

 private:
  engine::Ref<Manager> manager_;
};

}  // namespace game
