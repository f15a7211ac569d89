#pragma once
#include <memory>
#include <vector>

#include "engine/core/ProcessState.hpp"
#include "engine/hub/HubCallback.hpp"

namespace engine {

// One scene's current state and the ordered callbacks told of every change, synchronously.
template <class State>
class StateHub {
 public:
  using Callback = HubCallback;

  StateHub(const StateHub&) = delete;
  StateHub& operator=(const StateHub&) = delete;

  State gameState() const { return gameState_; }

  // Stores the state, then calls every subscriber of the list as it was before the change, in
  // subscription order. Setting the current state again notifies again.
  void SetGameState(State state) {
    if (subscribers_.empty()) {
      gameState_ = state;
      return;
    }
    std::vector<Callback> taken = subscribers_;
    gameState_ = state;
    for (const Callback& cb : taken)
      cb();
  }

  void subscribe(const Callback& cb) { subscribers_.push_back(cb); }
  // Removes the last callback equal to cb; nothing if there is none.
  void unsubscribe(const Callback& cb) {
    for (auto it = subscribers_.rbegin(); it != subscribers_.rend(); ++it) {
      if (*it == cb) {
        subscribers_.erase(std::next(it).base());
        return;
      }
    }
  }
  size_t subscriberCount() const { return subscribers_.size(); }
  const std::vector<Callback>& subscribers() const { return subscribers_; }

 protected:
  StateHub() = default;

  // The single instance of a hub class, made at first use. Tests drop it through ProcessState.
  template <class Hub>
  static Hub& single() {
    static std::unique_ptr<Hub> instance;
    if (!instance) {
      instance.reset(new Hub());
      ProcessState::onReset([] { instance.reset(); });
    }
    return *instance;
  }

 private:
  std::vector<Callback> subscribers_;
  State gameState_{};
};

}  // namespace engine
