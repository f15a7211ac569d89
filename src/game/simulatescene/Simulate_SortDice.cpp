#include "game/simulatescene/Simulate_SortDice.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"

namespace game {

void Simulate_SortDice::onEnable() {
  auto* slot = NEED(sortedTransformPosition);
  if (!slot) return;
  engine::Vec3 e = transform().eulerAngles();
  auto seq = engine::tween::sequence();
  seq->append(engine::tween::move(transform(), slot->transform().position(), kMoveSeconds));
  // Dropping the turn about the vertical keeps the face on top.
  seq->join(engine::tween::rotate(transform(), {e.x, 0, e.z}, kMoveSeconds, engine::RotateMode::Fast));
  seq->link(lifeToken());
  engine::Ref<Simulate_SortDice> self(this);
  seq->onComplete([self] {
    if (auto* s = self.get()) s->reachedToFinalPosition();
  });
}

void Simulate_SortDice::reachedToFinalPosition() {
  if (++Simulate_StaticVar::numberOfDiceSorted() == 6)
    simulate_GameStateManager->SetGameState(Simulate_GameState::SORTED);
  setEnabled(false);  // the next enabling starts a fresh move
}

}  // namespace game
