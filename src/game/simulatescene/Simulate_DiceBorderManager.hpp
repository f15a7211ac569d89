#pragma once
#include <array>

#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/simulatescene/Simulate_Subscriber.hpp"

namespace game {

class Simulate_Manager;

// Six flat borders on the board, one under each slot: after sorting, a border shows under every
// die whose face came up on two or more dice, in that face's colour; hidden at every other state.
class Simulate_DiceBorderManager : public Simulate_Subscriber {
 public:
  engine::Template diceBorderTemplate;  // a flat sprite, laid under one die
  engine::Ref<Simulate_Manager> simulate_Manager;
  std::array<engine::Ref<engine::SpriteRenderer>, 6> diceBorderSprites;

  void HandleOnSimulateStateChange() override;

 protected:
  void awake() override;

 private:
  void showEligibleBorders();
  void show(size_t i, bool on);
  std::array<engine::Ref<engine::GameObject>, 6> diceBorder;
};

}  // namespace game
