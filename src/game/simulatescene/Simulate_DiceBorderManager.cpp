#include "game/simulatescene/Simulate_DiceBorderManager.hpp"

#include "engine/core/World.hpp"
#include "game/simulatescene/Simulate_Manager.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void Simulate_DiceBorderManager::awake() {
  auto* manager = NEED(simulate_Manager);
  for (size_t i = 0; i < 6; ++i) {
    engine::GameObject* b = engine::instantiate(diceBorderTemplate);
    b->setActive(false);  // every border starts hidden
    if (auto* slot = manager ? manager->diceSortingPosition[i].get() : nullptr) {
      engine::Vec3 p = slot->transform().position();
      b->transform().setPosition({p.x, 0, p.z});  // on the board under the slot
    }
    b->transform().setLocalEulerAngles({90, 0, 0});  // lying flat, facing up
    b->name = "DiceBorder" + std::to_string(i);
    diceBorder[i] = b;
    diceBorderSprites[i] = b->getComponent<engine::SpriteRenderer>();
  }
}

void Simulate_DiceBorderManager::HandleOnSimulateStateChange() {
  if (state() == Simulate_GameState::SORTED) {
    showEligibleBorders();
    return;
  }
  for (size_t i = 0; i < 6; ++i)
    show(i, false);
}

// The faces are sorted, so a face that shows on two or more dice has a neighbour equal to it.
void Simulate_DiceBorderManager::showEligibleBorders() {
  const auto& s = Simulate_StaticVar::sortedDiceValueArray();
  for (size_t i = 0; i < 6; ++i) {
    bool twin = (i > 0 && s[i] == s[i - 1]) || (i < 5 && s[i] == s[i + 1]);
    show(i, twin);
    if (auto* sprite = diceBorderSprites[i].get(); sprite && s[i] >= 0 && s[i] < 6)
      sprite->setColor(StaticVar_Global::diceBorderColors()[size_t(s[i])]);
  }
}

void Simulate_DiceBorderManager::show(size_t i, bool on) {
  if (auto* b = diceBorder[i].get()) b->setActive(on);
}

}  // namespace game
