#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/core/FrameSystem.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

class Transform;
class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class RotateMode {
  Fast,           // the shortest way
  FastBeyond360,  // each Euler angle moves numerically: (0,0,0) to (0,0,360) is a whole turn
};
enum class LoopType { Restart, Yoyo };

// One animated value over time. A tween is played by the TweenManager from the frame after it
// is made, unless it is placed in a sequence, which then plays it.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& setDelay(double seconds);
  Tween& setEase(Ease ease, float flashes = 1, float period = 0);
  // loops: how many times it plays; -1 for ever.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);
  Tween& onComplete(std::function<void()> fn);
  // A flourish that loops for looks alone (a wobble): a window may draw it at a lower rate.
  Tween& setDecorative(bool on = true);
  bool decorative() const { return decorative_; }
  // What kill(target) matches, and whose destruction stops the tween silently.
  Tween& setTarget(const void* target, std::shared_ptr<const bool> life);
  // Another object whose end stops the tween silently, such as the component its callbacks use.
  Tween& link(std::shared_ptr<const bool> life);

  double delay() const { return delay_; }
  double duration() const { return duration_; }
  // Delay plus every loop; infinite for endless loops.
  double totalDuration() const;
  bool isComplete() const { return complete_; }
  bool isKilled() const { return killed_; }
  bool isAlive() const;
  const void* target() const { return target_; }

  // Plays to elapsed time t (from the tween's start, delay included).
  virtual void goTo(double t);
  // Stops the tween; with complete, it first jumps to its end and calls back.
  void kill(bool complete = false);

 protected:
  Tween() = default;
  virtual void begin() {}
  virtual void apply(float easedT) { (void)easedT; }
  virtual void restart() {}
  void finish();

  double duration_ = 0;
  double delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  float flashes_ = 1;
  float period_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool targeted_ = false;
  bool decorative_ = false;
  int lastLoop_ = 0;
  const void* target_ = nullptr;
  std::weak_ptr<const bool> life_;
  std::vector<std::weak_ptr<const bool>> links_;
  std::function<void()> onComplete_;

 private:
  friend class TweenManager;
  friend class Sequence;
  bool embedded_ = false;
  int64_t createdFrame_ = -1;
  double elapsed_ = 0;
};

// A tween of any value through a setter: from captures the start, set applies a blend.
class ValueTween : public Tween {
 public:
  ValueTween(double duration, std::function<void()> capture, std::function<void(float)> set);

 protected:
  void begin() override { capture_(); }
  void apply(float easedT) override { set_(easedT); }

 private:
  std::function<void()> capture_;
  std::function<void(float)> set_;
};

// A timeline of tweens, intervals and callbacks. It stops silently, callbacks and all, once the
// target of any tween in it is gone.
class Sequence : public Tween {
 public:
  Sequence();
  Sequence& append(TweenPtr tween);
  Sequence& join(TweenPtr tween);  // starts with the item added last
  Sequence& insert(double at, TweenPtr tween);
  Sequence& appendInterval(double seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(double at, std::function<void()> fn);

  void goTo(double t) override;

 protected:
  void restart() override;

 private:
  struct Item {
    double at = 0;
    TweenPtr tween;
    std::function<void()> callback;
    bool fired = false;
  };
  Sequence& add(double at, TweenPtr tween, std::function<void()> callback);
  std::vector<Item> items_;
  double lastStart_ = 0;
};

// Plays the free-standing tweens each frame.
class TweenManager : public FrameSystem {
 public:
  // The running world's, made for it at the first ask.
  static TweenManager& running();
  void add(const TweenPtr& tween);
  // Advances every tween made before this frame by dt; completion callbacks run here.
  void update(double dt) override;
  // Stops the tweens of a target; with complete they jump to their end and call back.
  int kill(const void* target, bool complete = false);
  void clear() override { tweens_.clear(); }
  size_t size() const { return tweens_.size(); }
  // Every tween playing is a flourish (none when nothing plays).
  bool onlyDecorative() const;

 private:
  std::vector<TweenPtr> tweens_;
  std::vector<TweenPtr> snapshot_;
};

// Builders. Each returns a tween already playing (or ready to be put in a sequence).
namespace tween {

TweenPtr move(Transform& t, Vec3 to, double duration);
TweenPtr moveX(Transform& t, float to, double duration);
TweenPtr moveY(Transform& t, float to, double duration);
TweenPtr localMove(Transform& t, Vec3 to, double duration);
TweenPtr localMoveY(Transform& t, float to, double duration);
TweenPtr rotate(Transform& t, Vec3 toEuler, double duration, RotateMode mode = RotateMode::Fast);
TweenPtr localRotate(Transform& t, Vec3 toEuler, double duration, RotateMode mode = RotateMode::Fast);
TweenPtr scale(Transform& t, Vec3 to, double duration);
TweenPtr scale(Transform& t, float to, double duration);
// A decaying swing about the start rotation, back at the start when it ends.
TweenPtr punchRotation(Transform& t, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
// A float of any object: get reads the start, set writes each step.
TweenPtr value(const void* target, std::shared_ptr<const bool> life, std::function<float()> get,
               std::function<void(float)> set, float to, double duration);
TweenPtr color(const void* target, std::shared_ptr<const bool> life, std::function<Color()> get,
               std::function<void(Color)> set, Color to, double duration);
SequencePtr sequence();
// Stops the tweens of a target (a transform, an image...).
int kill(const void* target, bool complete = false);
inline int kill(Transform& t, bool complete = false) {
  return kill(static_cast<const void*>(&t), complete);
}

}  // namespace tween
}  // namespace engine
