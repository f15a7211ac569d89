/*
 * Drops a column's cells into place with one tween whose completion runs onEnd. finish either
 * completes that tween early or, before start has run, leaves a flag that makes start skip the
 * drop.
 */
#include "game/pieces/ColumnReveal.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace game {

void ColumnReveal::start() {
  engine::GameObject* c = NEED(cells);
  if (!c) {
    if (onEnd) onEnd();  // the turn must not wait for a reveal that cannot play
    return;
  }
  // finish came first: the cells were never raised, so only the callback is owed.
  if (finishing_) {
    if (onEnd) onEnd();
    return;
  }
  engine::Transform& t = c->transform();
  engine::Vec3 rest = t.localPosition();
  // With rest.y 2 and drop 1.5 the cells begin at 3.5 and fall back to 2.
  t.setLocalPosition({rest.x, rest.y + drop, rest.z});
  drop_ = engine::tween::localMoveY(t, rest.y, duration);
  drop_->setEase(engine::Ease::OutBack).link(lifeToken());
  drop_->onComplete([this] {
    if (onEnd) onEnd();
  });
}

void ColumnReveal::finish() {
  if (finishing_) return;
  finishing_ = true;
  if (drop_ && drop_->isAlive()) drop_->kill(true);  // jumps to rest and calls back
}

void finishReveals(const std::vector<engine::Ref<engine::GameObject>>& columns) {
  for (const auto& column : columns)
    if (auto* reveal = column ? column->getComponent<ColumnReveal>() : nullptr) reveal->finish();
}

}  // namespace game
