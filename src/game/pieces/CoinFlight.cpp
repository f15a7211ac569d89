/*
 * Flies interface coins as one tween sequence per coin and numbers their landings. setCoins
 * records the pose that reset later restores, so call it while the coins stand at rest. Both fly
 * and cutShort go through reset, which swaps in a new State; the sequences hold theirs weakly, so
 * a replaced flight reports nothing more.
 */
#include "game/pieces/CoinFlight.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace game {

namespace tw = engine::tween;
using engine::GameObject;

void CoinFlight::setCoins(std::vector<engine::Ref<GameObject>> coins) {
  coins_ = std::move(coins);
  restPosition_.clear();
  restRotation_.clear();
  for (auto& ref : coins_) {
    GameObject* c = ref.get();
    // A missing coin still gets a default pose, which keeps the three vectors aligned by index.
    auto* rt = c ? c->getComponent<engine::RectTransform>() : nullptr;
    restPosition_.push_back(rt ? rt->anchoredPosition : engine::Vec2{});
    restRotation_.push_back(c ? c->transform().localRotation() : engine::Quat::identity());
  }
}

void CoinFlight::setCoinsOf(GameObject* pile) {
  std::vector<engine::Ref<GameObject>> coins;
  if (pile)
    for (auto& c : pile->children())
      coins.emplace_back(c.get());
  setCoins(std::move(coins));
}

void CoinFlight::reset() {
  state_ = std::make_shared<State>();  // callbacks of the old flight find it gone
  for (size_t i = 0; i < coins_.size(); ++i) {
    GameObject* c = coins_[i].get();
    if (!c) continue;
    tw::kill(c->transform());
    if (auto* rt = c->getComponent<engine::RectTransform>()) rt->setAnchoredPosition(restPosition_[i]);
    c->transform().setLocalPosition({});
    c->transform().setLocalRotation(restRotation_[i]);
    c->transform().setLocalScale({0, 0, 0});
  }
}

void CoinFlight::fly(int n, std::optional<engine::Vec2> to, std::function<void(int)> landed) {
  reset();
  state_->landed_fn = std::move(landed);
  std::weak_ptr<State> flight = state_;
  const Timing& t = timing_;
  int launched = 0;
  for (size_t i = 0; i < coins_.size() && launched < n; ++i) {
    GameObject* c = coins_[i].get();
    auto* rt = c ? c->getComponent<engine::RectTransform>() : nullptr;
    if (!rt) continue;
    // A coin that is gone or has no RectTransform takes no slot in the stagger: at 0.12 s the
    // third coin launched starts at 0.24 s.
    double d = t.stagger * launched++;
    auto seq = tw::sequence();
    seq->setTarget(&c->transform(), c->lifeToken());
    auto grow = tw::scale(c->transform(), 1, t.grow);
    grow->setEase(t.growEase);
    seq->insert(d, grow);
    if (to) {
      auto move = tw::screenMove(*rt, *to, t.fly);
      move->setEase(t.flyEase);
      seq->insert(d, move);
    }
    if (t.turnUpright) {
      auto turn = tw::localRotate(c->transform(), {0, 0, 0}, t.fly);
      turn->setEase(t.flyEase);
      seq->insert(d, turn);
    }
    auto shrink = tw::scale(c->transform(), 0, t.shrink);
    shrink->setEase(t.shrinkEase);
    // Growing runs alongside the flight and adds nothing here: with fly 0.6 and hold 0, a coin
    // started at 0.24 s begins to shrink at 0.84 s.
    seq->insert(d + t.fly + t.hold, shrink);
    seq->onComplete([flight] {
      auto s = flight.lock();
      if (!s || s->landed >= s->flying) return;
      // The index counts landings and is not the coin's place in coins_.
      int index = s->landed++;
      auto fn = s->landed_fn;  // it may start another flight
      if (fn) fn(index);
    });
  }
  // The number launched, not n, so inTheAir can fall to zero when there are fewer usable coins
  // than asked for.
  state_->flying = launched;
}

int CoinFlight::cutShort() {
  // Read before reset, whose new State counts zero coins.
  int remaining = inTheAir();
  reset();
  return remaining;
}

}  // namespace game
