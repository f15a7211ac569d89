#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Ease.hpp"

namespace game {

// Interface coins that fly one after another from their rest pose to a screen point: they grow,
// fly (turning upright), wait, shrink, and report each landing in order. The coin flights of the
// reward window, the daily reward and the classic table's coin piles are this one piece with
// their own timings; the coins are reused from flight to flight.
class CoinFlight {
 public:
  struct Timing {
    double stagger = 0.12;  // seconds from one coin's start to the next one's
    double grow = 0;
    engine::Ease growEase = engine::Ease::OutQuad;
    double fly = 0.6;
    engine::Ease flyEase = engine::Ease::Flash;
    bool turnUpright = true;  // the tilt goes to none over the flight
    double hold = 0;          // seconds on the target before shrinking
    double shrink = 0;
    engine::Ease shrinkEase = engine::Ease::OutQuad;
  };

  explicit CoinFlight(Timing timing) : timing_(timing) {}

  // Takes the coins and records their rest pose (anchored position and rotation).
  void setCoins(std::vector<engine::Ref<engine::GameObject>> coins);
  // The same with every child of pile as a coin (none without a pile).
  void setCoinsOf(engine::GameObject* pile);
  int coinCount() const { return int(coins_.size()); }

  // Stops a flight's tweens and puts every coin back at rest, shrunk to nothing.
  void reset();
  // Resets, then flies the first n coins to `to` (or lets them grow and shrink in place when
  // there is no target). landed(i) runs as coin i's flight ends, i counting 0, 1, ... in order.
  void fly(int n, std::optional<engine::Vec2> to, std::function<void(int)> landed);
  // Coins of the flight under way that have not landed yet.
  int inTheAir() const { return state_->flying - state_->landed; }
  bool flying() const { return inTheAir() > 0; }
  // Stops the flight under way; returns how many of its coins had not landed (they never will).
  int cutShort();

 private:
  struct State {
    int flying = 0;
    int landed = 0;
    std::function<void(int)> landed_fn;
  };
  Timing timing_;
  std::vector<engine::Ref<engine::GameObject>> coins_;
  std::vector<engine::Vec2> restPosition_;
  std::vector<engine::Quat> restRotation_;
  // Shared with the sequences' callbacks, which do nothing once the flight is reset or gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace game
