/*
 * Builds tweens that read and write through the elements' own accessors, so each step asks for its
 * redraw there.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/core/Transform.hpp"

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

TweenPtr screenMove(RectTransform& r, Vec2 to, double duration) {
  // Shared by both functions below, since it must outlive this call: one stores the starting
  // point, the other reads it.
  auto from = std::make_shared<Vec2>();
  RectTransform* rt = &r;
  auto tw = std::make_shared<ValueTween>(
      duration, [=] { *from = rt->screenPosition(); },
      [=](float e) {
        // From x 100 to 300, an e of 0.5 gives 200.
        rt->setScreenPosition({lerp(from->x, to.x, e), lerp(from->y, to.y, e)});
      });
  tw->setTarget(&r.transform(), r.transform().lifeToken());  // killed with the transform's tweens
  TweenManager::running().add(tw);
  return tw;
}

}  // namespace engine::tween
