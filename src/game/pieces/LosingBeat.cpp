#include "game/pieces/LosingBeat.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/UiTweens.hpp"

namespace game {

void LosingBeat::play() {
  engine::CanvasGroup* g = NEED(group);
  if (!g) return;
  engine::GameObject& line = g->gameObject();
  engine::tween::kill(g);
  line.setActive(true);
  g->setAlpha(0);
  engine::Ref<engine::GameObject> shown(&line);
  auto in = engine::tween::fade(*g, 1, 0.12);
  auto out = engine::tween::fade(*g, 0, 0.25);
  out->setDelay(kShownSeconds);
  out->onComplete([shown] {
    if (auto* l = shown.get()) l->setActive(false);
  });
  if (engine::GameObject* t = NEED(shakeTarget)) {
    engine::tween::kill(t->transform(), true);
    engine::tween::punchRotation(t->transform(), {0, 0, 4}, 0.35, 10, 1);
  }
}

}  // namespace game
