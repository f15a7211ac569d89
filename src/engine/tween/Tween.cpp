/*
 * Animates values over time, singly or laid out on the timeline of a sequence.
 * TweenManager::update adds each frame's dt to a tween's elapsed time and passes it to goTo, which
 * finds the loop and the fraction within it, eases that and applies it; a Sequence passes local
 * times on to its items instead. A tween ends as complete or killed, and the manager then drops
 * it, as it does one that was put into a sequence. The functions in the tween namespace build
 * tweens and register them with the running manager.
 */
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;
constexpr double kInfinite = std::numeric_limits<double>::infinity();
}  // namespace

Tween& Tween::setDelay(double seconds) {
  delay_ = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::setEase(Ease ease, float flashes, float period) {
  ease_ = ease;
  flashes_ = flashes;
  period_ = period;
  return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
  // Any negative count means endless, and 0 means one pass.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

Tween& Tween::setDecorative(bool on) {
  decorative_ = on;
  return *this;
}

Tween& Tween::setTarget(const void* target, std::shared_ptr<const bool> life) {
  target_ = target;
  life_ = life;
  // Tells a tween given no life token, which runs unchecked, from one whose token has expired; the
  // weak pointer alone looks the same in both cases.
  targeted_ = life != nullptr;
  return *this;
}

Tween& Tween::link(std::shared_ptr<const bool> life) {
  links_.push_back(life);
  return *this;
}

double Tween::totalDuration() const {
  // An endless tween without a duration is not infinite, since goTo finishes it at once. Otherwise
  // a delay of 0.5 and three loops of 2 s make 6.5.
  if (loops_ < 0 && duration_ > 0) return kInfinite;
  return delay_ + duration_ * std::max(1, loops_);
}

bool Tween::isAlive() const {
  if (targeted_ && life_.expired()) return false;
  for (auto& l : links_)
    if (l.expired()) return false;
  return true;
}

void Tween::finish() {
  // Set before the callback, so a goTo or kill made from inside it cannot complete the tween
  // twice.
  complete_ = true;
  if (onComplete_) {
    auto fn = onComplete_;  // the callback may drop the last reference to this tween
    fn();
  }
}

void Tween::goTo(double t) {
  if (complete_ || killed_) return;
  if (!isAlive()) {
    killed_ = true;  // the target is gone: stop without a word
    return;
  }
  if (t + kEpsilon < delay_) return;
  // begin waits for the end of the delay and runs once, however many loops follow.
  if (!started_) {
    started_ = true;
    begin();
  }
  const double local = t - delay_;
  const bool yoyo = loopType_ == LoopType::Yoyo;
  // The last step applies the exact end value, wherever the frame's time fell. A zero duration
  // also ends here, even when endless, so the divisions below never see it.
  if (duration_ <= 0 || (loops_ > 0 && local + kEpsilon >= duration_ * loops_)) {
    // An even number of yoyo passes ends where it began: two loops finish at 0, three at 1.
    bool endsBackwards = yoyo && loops_ > 0 && loops_ % 2 == 0;
    apply(evaluateEase(ease_, endsBackwards ? 0.0f : 1.0f, flashes_, period_));
    finish();
    return;
  }
  // With duration 2, a local time of 2.5 is loop 1 at fraction 0.25; under Yoyo that odd loop runs
  // backwards and eases 0.75.
  int loop = int(std::floor(local / duration_));
  double frac = (local - loop * duration_) / duration_;
  if (loop != lastLoop_) {
    lastLoop_ = loop;
    restart();
  }
  bool backwards = yoyo && loop % 2 == 1;
  apply(evaluateEase(ease_, float(backwards ? 1 - frac : frac), flashes_, period_));
}

void Tween::kill(bool complete) {
  if (killed_) return;
  // Completing must come before killed_ is set, because goTo does nothing on a killed tween. A
  // tween whose target is gone is killed without its callback.
  if (complete && !complete_ && isAlive()) {
    // An endless tween has no end time to go to, so it takes the ease's value at 1 as its end.
    if (std::isinf(totalDuration())) {
      if (!started_) {
        started_ = true;
        begin();
      }
      apply(evaluateEase(ease_, 1.0f, flashes_, period_));
      finish();
    } else {
      goTo(totalDuration());
    }
  }
  killed_ = true;
}

ValueTween::ValueTween(double duration, std::function<void()> capture, std::function<void(float)> set)
    : capture_(std::move(capture)), set_(std::move(set)) {
  duration_ = std::max(0.0, duration);
}

Sequence::Sequence() {
  ease_ = Ease::Linear;
}

// Places an item and stretches the sequence to hold it, counting the item's own delay and loops.
// After appending tweens of 2 s and 1 s, duration_ is 3 and lastStart_ is 2, so a join starts at
// 2, beside the second.
Sequence& Sequence::add(double at, TweenPtr tween, std::function<void()> callback) {
  Item item;
  item.at = std::max(0.0, at);
  // The tween is usually on the manager's list already; this flag makes update skip it and take it
  // off, so it is not advanced twice.
  if (tween) tween->embedded_ = true;  // the sequence plays it from now on
  item.tween = std::move(tween);
  item.callback = std::move(callback);
  double end = item.at + (item.tween ? item.tween->totalDuration() : 0.0);
  duration_ = std::max(duration_, end);
  lastStart_ = item.at;
  items_.push_back(std::move(item));
  return *this;
}

Sequence& Sequence::append(TweenPtr tween) {
  return add(duration_, std::move(tween), nullptr);
}
Sequence& Sequence::join(TweenPtr tween) {
  return add(lastStart_, std::move(tween), nullptr);
}
Sequence& Sequence::insert(double at, TweenPtr tween) {
  double keep = lastStart_;
  add(at, std::move(tween), nullptr);
  // Only a later insert moves the point join uses: with lastStart_ at 2, an insert at 1 leaves it
  // and one at 5 moves it to 5.
  lastStart_ = std::max(keep, at);
  return *this;
}
Sequence& Sequence::appendInterval(double seconds) {
  // A join after an interval starts together with the interval, not at its end.
  lastStart_ = duration_;
  duration_ += std::max(0.0, seconds);
  return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> fn) {
  return add(duration_, nullptr, std::move(fn));
}
Sequence& Sequence::insertCallback(double at, std::function<void()> fn) {
  double keep = lastStart_;
  add(at, nullptr, std::move(fn));
  // Unlike insert, a callback leaves the join point alone even when it is later.
  lastStart_ = keep;
  return *this;
}

// Readies the items for another pass. Their started_ flag stays set, so begin is not called again
// and a new pass starts from the same state as the first.
void Sequence::restart() {
  for (auto& item : items_) {
    item.fired = false;
    if (item.tween) {
      item.tween->complete_ = false;
      item.tween->lastLoop_ = 0;
    }
  }
}

void Sequence::goTo(double t) {
  if (complete_ || killed_) return;
  bool alive = isAlive();
  // One item with a lost target ends the whole sequence, even if that item has already played.
  for (auto& item : items_)
    if (item.tween && !item.tween->isAlive()) alive = false;
  if (!alive) {
    killed_ = true;
    return;
  }
  if (t + kEpsilon < delay_) return;
  started_ = true;
  double local = t - delay_;
  bool last = false;
  if (duration_ <= 0) {
    last = true;
    local = 0;
  } else if (loops_ > 0 && local + kEpsilon >= duration_ * loops_) {
    last = true;
    // No item starts after duration_, so the last pass reaches all of them however far the frame
    // overshot.
    local = duration_;
  } else {
    int loop = int(std::floor(local / duration_ + kEpsilon));
    if (loops_ < 0 || loop < loops_) {
      // A long frame can cross several passes, and each is played out so its callbacks still fire.
      // With duration 1, going from 0.9 to 3.2 finishes passes 0, 1 and 2 and leaves a local time
      // of 0.2.
      while (lastLoop_ < loop) {
        // Play out the pass that ended, then start over.
        auto self = shared_from_this();
        for (auto& item : items_) {
          if (item.callback && !item.fired) {
            item.fired = true;
            item.callback();
          } else if (item.tween) {
            // An item's own time starts at item.at: in a pass of 3 s, one placed at 2 is taken to
            // 1.
            item.tween->goTo(duration_ - item.at);
          }
          if (killed_) return;
        }
        ++lastLoop_;
        restart();
      }
      local -= loop * duration_;
    }
  }
  auto self = shared_from_this();  // a callback may drop the last outside reference
  // Walked by index, since a callback may add items and so move the vector's storage.
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    // Items stand in the order they were added, not by time, so a later one may be due already.
    if (local + kEpsilon < item.at) continue;
    if (item.callback) {
      if (!item.fired) {
        item.fired = true;
        auto fn = item.callback;
        fn();
      }
    } else if (item.tween) {
      item.tween->goTo(local - item.at);
    }
    if (killed_) return;
  }
  // Comes after the items, so onComplete sees them all at their end.
  if (last) finish();
}

// The manager belongs to the current world and is made on first use. The cast relies on the
// world's animations being a TweenManager.
TweenManager& TweenManager::running() {
  World& world = World::get();
  if (!world.animations()) world.setAnimations(std::make_unique<TweenManager>());
  return static_cast<TweenManager&>(*world.animations());
}

void TweenManager::add(const TweenPtr& tween) {
  // update passes over a tween in the frame it was made, so its first step is not charged with
  // time from before it existed.
  tween->createdFrame_ = Time::frameCount();
  tweens_.push_back(tween);
}

void TweenManager::update(double dt) {
  const int64_t frame = Time::frameCount();
  // Callbacks may add or kill tweens while this runs. The copy keeps the loop steady and holds
  // each tween alive until its step is over.
  snapshot_ = tweens_;
  for (auto& t : snapshot_) {
    if (t->killed_ || t->complete_ || t->embedded_ || t->createdFrame_ == frame) continue;
    t->elapsed_ += dt;
    t->goTo(t->elapsed_);
  }
  snapshot_.clear();
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->complete_ || t->embedded_; });
}

int TweenManager::kill(const void* target, bool complete) {
  int n = 0;
  auto matching = tweens_;  // completion callbacks may add or kill tweens
  for (auto& t : matching) {
    // A tween inside a sequence is left to the sequence and is not counted.
    if (t->target_ != target || t->killed_ || t->embedded_ || t->complete_) continue;
    t->kill(complete);
    ++n;
  }
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->complete_; });
  return n;
}

namespace tween {

namespace {

template <class T>
std::shared_ptr<T> play(std::shared_ptr<T> t) {
  TweenManager::running().add(t);
  return t;
}

TweenPtr transformTween(Transform& t, double duration, std::function<void()> capture,
                        std::function<void(float)> set) {
  auto tw = std::make_shared<ValueTween>(duration, std::move(capture), std::move(set));
  // The closures hold a plain pointer to the transform; the life token, checked before each step,
  // is what keeps them from using it after the transform is gone.
  tw->setTarget(&t, t.lifeToken());
  return play(TweenPtr(tw));
}

// The two closures share from: one fills it with the starting position, the other blends away from
// it. The goal is worked out from that start, so moveX holds y and z at their starting values
// throughout.
TweenPtr positionTween(Transform& t, double duration, bool local, std::function<Vec3(Vec3)> goal) {
  auto from = std::make_shared<Vec3>();
  Transform* tr = &t;
  return transformTween(
      t, duration, [=] { *from = local ? tr->localPosition() : tr->position(); },
      [=](float e) {
        Vec3 p = lerp(*from, goal(*from), e);
        local ? tr->setLocalPosition(p) : tr->setPosition(p);
      });
}

TweenPtr rotateTween(Transform& t, Vec3 toEuler, double duration, RotateMode mode, bool local) {
  Transform* tr = &t;
  auto get = [=] { return local ? tr->localRotation() : tr->rotation(); };
  auto set = [=](Quat q) { local ? tr->setLocalRotation(q) : tr->setRotation(q); };
  // Blending the angles themselves lets 0 to 720 degrees make two full turns; as quaternions the
  // two ends are the same rotation, and slerp would not turn at all.
  if (mode == RotateMode::FastBeyond360) {
    auto from = std::make_shared<Vec3>();
    return transformTween(
        t, duration, [=] { *from = get().eulerAngles(); },
        [=](float e) { set(Quat::euler(lerp(*from, toEuler, e))); });
  }
  auto from = std::make_shared<Quat>();
  Quat to = Quat::euler(toEuler);
  return transformTween(
      t, duration, [=] { *from = get(); }, [=](float e) { set(slerp(*from, to, e)); });
}

}  // namespace

TweenPtr move(Transform& t, Vec3 to, double duration) {
  return positionTween(t, duration, false, [=](Vec3) { return to; });
}
TweenPtr moveX(Transform& t, float to, double duration) {
  return positionTween(t, duration, false, [=](Vec3 f) { return Vec3{to, f.y, f.z}; });
}
TweenPtr moveY(Transform& t, float to, double duration) {
  return positionTween(t, duration, false, [=](Vec3 f) { return Vec3{f.x, to, f.z}; });
}
TweenPtr localMove(Transform& t, Vec3 to, double duration) {
  return positionTween(t, duration, true, [=](Vec3) { return to; });
}
TweenPtr localMoveY(Transform& t, float to, double duration) {
  return positionTween(t, duration, true, [=](Vec3 f) { return Vec3{f.x, to, f.z}; });
}
TweenPtr rotate(Transform& t, Vec3 toEuler, double duration, RotateMode mode) {
  return rotateTween(t, toEuler, duration, mode, false);
}
TweenPtr localRotate(Transform& t, Vec3 toEuler, double duration, RotateMode mode) {
  return rotateTween(t, toEuler, duration, mode, true);
}

TweenPtr scale(Transform& t, Vec3 to, double duration) {
  auto from = std::make_shared<Vec3>();
  Transform* tr = &t;
  return transformTween(
      t, duration, [=] { *from = tr->localScale(); },
      [=](float e) { tr->setLocalScale(lerp(*from, to, e)); });
}
TweenPtr scale(Transform& t, float to, double duration) {
  return scale(t, Vec3{to, to, to}, duration);
}

TweenPtr punchRotation(Transform& t, Vec3 punch, double duration, int vibrato, float elasticity) {
  auto from = std::make_shared<Quat>();
  Transform* tr = &t;
  const float swings = float(std::max(1, vibrato));
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  auto tw = transformTween(
      t, duration, [=] { *from = tr->localRotation(); },
      [=](float p) {
        float s = std::sin(p * swings * kPi);
        float amplitude = (1 - p) * (s < 0 ? back : 1.0f);
        tr->setLocalRotation(*from * Quat::euler(punch * (amplitude * s)));
      });
  tw->setEase(Ease::Linear);
  return tw;
}

TweenPtr value(const void* target, std::shared_ptr<const bool> life, std::function<float()> get,
               std::function<void(float)> set, float to, double duration) {
  auto from = std::make_shared<float>();
  auto tw = std::make_shared<ValueTween>(
      duration, [=] { *from = get(); }, [=](float e) { set(lerp(*from, to, e)); });
  // With a null life nothing stops the tween early, so whatever get and set reach must outlast it.
  tw->setTarget(target, std::move(life));
  return play(TweenPtr(tw));
}

TweenPtr color(const void* target, std::shared_ptr<const bool> life, std::function<Color()> get,
               std::function<void(Color)> set, Color to, double duration) {
  auto from = std::make_shared<Color>();
  auto tw = std::make_shared<ValueTween>(
      duration, [=] { *from = get(); }, [=](float e) { set(lerp(*from, to, e)); });
  tw->setTarget(target, std::move(life));
  return play(TweenPtr(tw));
}

SequencePtr sequence() {
  // Registered while still empty: update leaves it alone in this frame, which gives the caller
  // time to fill it. An empty sequence would finish at its first step.
  return play(std::make_shared<Sequence>());
}

int kill(const void* target, bool complete) {
  return TweenManager::running().kill(target, complete);
}

}  // namespace tween
bool TweenManager::onlyDecorative() const {
  // An empty list gives false, so having no tweens at all is not taken for having only decorative
  // ones.
  return !tweens_.empty() &&
         std::all_of(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t && t->decorative(); });
}

}  // namespace engine
