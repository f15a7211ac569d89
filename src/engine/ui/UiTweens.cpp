#include "engine/ui/UiTweens.hpp"

namespace engine::tween {

TweenPtr fade(Graphic& g, float to, double duration) {
  Graphic* p = &g;
  return value(
      p, g.lifeToken(), [p] { return p->alpha(); }, [p](float a) { p->setAlpha(a); }, to, duration);
}

TweenPtr fade(CanvasGroup& g, float to, double duration) {
  CanvasGroup* p = &g;
  return value(
      p, g.lifeToken(), [p] { return p->alpha(); }, [p](float a) { p->setAlpha(a); }, to, duration);
}

}  // namespace engine::tween
