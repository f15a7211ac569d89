#include "game/simulatescene/Simulate_SortDice.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/CubeRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"

namespace game {

engine::Quat Simulate_SortDice::upright(engine::Quat resting) {
  // Square first: dropping the turn about the vertical keeps the face on top.
  engine::Vec3 e = resting.eulerAngles();
  engine::Quat square = engine::Quat::euler(e.x, 0, e.z);
  engine::Vec3 top = engine::CubeRenderer::kNormals[0];
  float highest = -2;
  for (engine::Vec3 n : engine::CubeRenderer::kNormals)
    if (float up = (square * n).y; up > highest) {
      highest = up;
      top = n;
    }
  // Then a quarter turn or more about the vertical, so the top picture's up points away from the
  // player (+z, the top of the screen).
  engine::Vec3 v = square * engine::CubeRenderer::pictureUp(top);
  float away = std::atan2(v.x, v.z) * 180 / float(M_PI);
  return engine::Quat::angleAxis(-away, {0, 1, 0}) * square;
}

void Simulate_SortDice::onEnable() {
  auto* slot = NEED(sortedTransformPosition);
  if (!slot) return;
  auto seq = engine::tween::sequence();
  const double seconds = QuickRoll::on() ? kQuickMoveSeconds : kMoveSeconds;
  seq->append(engine::tween::move(transform(), slot->transform().position(), seconds));
  engine::Vec3 target = upright(transform().rotation()).eulerAngles();
  seq->join(engine::tween::rotate(transform(), target, seconds, engine::RotateMode::Fast));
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
