#include "engine/ui/PopIn.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FitOnScreen.hpp"

namespace engine {

void PopIn::onEnable() {
  Transform& t = transform();
  tween::kill(t);
  auto* fit = gameObject().getComponent<FitOnScreen>();
  const float rest = fit ? fit->restingScale() : 1;
  t.setLocalScale({kFrom * rest, kFrom * rest, 1});
  tween::scale(t, rest, kSeconds)->setEase(Ease::OutBack);
  rest_ = rest;
  began_ = Time::time();
}

float PopIn::passing() const {
  // Only while the growth plays: at rest, a refit (a turned screen) is drawn at its own size.
  if (began_ < 0 || Time::time() - began_ > kSeconds || rest_ <= 0) return 1;
  return transform().localScale().x / rest_;
}

void PopIn::onDisable() {
  // Hidden, not destroyed: a scene that ends takes its panels with it at once.
  if (!gameObject().destroyRequested() && !World::get().loadPending())
    showAfterimage(gameObject(), kOutSeconds);
}

}  // namespace engine
