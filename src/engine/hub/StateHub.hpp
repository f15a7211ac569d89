#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/ProcessState.hpp"
#include "engine/hub/HubCallback.hpp"

namespace engine {

// The ordered subscriber list of a hub, apart from its state type, so that a component can hold
// a subscription to any hub.
class HubList {
 public:
  HubList(const HubList&) = delete;
  HubList& operator=(const HubList&) = delete;

  void subscribe(const HubCallback& cb) { subscribers_.push_back(cb); }
  // Removes the last callback equal to cb; nothing if there is none.
  void unsubscribe(const HubCallback& cb) {
    for (auto it = subscribers_.rbegin(); it != subscribers_.rend(); ++it) {
      if (*it == cb) {
        subscribers_.erase(std::next(it).base());
        return;
      }
    }
  }
  // Subscribers whose owners are still alive.
  size_t subscriberCount() const {
    return size_t(std::count_if(subscribers_.begin(), subscribers_.end(),
                                [](const HubCallback& cb) { return cb.ownerAlive(); }));
  }
  const std::vector<HubCallback>& subscribers() const { return subscribers_; }

 protected:
  HubList() = default;

  // Calls every subscriber of the list as it was before the call, in subscription order, skipping
  // owners that are gone; then drops their entries, so a forgotten unsubscribe cannot dangle.
  void notify() {
    std::vector<HubCallback> taken = subscribers_;
    bool sawDead = false;
    for (const HubCallback& cb : taken) {
      if (cb.ownerAlive())
        cb();
      else
        sawDead = true;
    }
    if (sawDead) std::erase_if(subscribers_, [](const HubCallback& cb) { return !cb.ownerAlive(); });
  }
  bool empty() const { return subscribers_.empty(); }

 private:
  std::vector<HubCallback> subscribers_;
};

// One scene's current state and the ordered callbacks told of every change, synchronously.
template <class State>
class StateHub : public HubList {
 public:
  using Callback = HubCallback;

  State gameState() const { return gameState_; }

  // Stores the state, then notifies. Setting the current state again notifies again.
  void SetGameState(State state) {
    gameState_ = state;
    if (!empty()) notify();
  }

 protected:
  StateHub() = default;

  // The single instance of a hub class, process-wide.
  template <class Hub>
  static Hub& single() {
    return *processWide<Holder<Hub>>().hub;
  }

 private:
  // Hub constructors are private to the hub and its StateHub; the holder reaches them from here.
  template <class Hub>
  struct Holder {
    std::unique_ptr<Hub> hub{new Hub()};
  };
  State gameState_{};
};

// A scene's hub: Self, the one process-wide hub of its State, made at its first Instance(). A
// hub class only names itself: `class X final : public SceneHub<X, S> { public: using SceneHub::SceneHub;
// };`. No one else can make one: its constructor takes a key only SceneHub can make.
template <class Self, class State>
class SceneHub : public StateHub<State> {
 protected:
  struct Key {
    explicit Key() = default;
  };

 public:
  explicit SceneHub(Key) {}
  static Self& Instance() { return *processWide<Holder>().hub; }

 private:
  struct Holder {
    std::unique_ptr<Self> hub{new Self(Key{})};
  };
};

}  // namespace engine
