#include "engine/ui/FitOnScreen.hpp"

#include <algorithm>

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PopIn.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

float FitOnScreen::restingScale() const {
  auto* rt = gameObject().getComponent<RectTransform>();
  const float w = float(Screen::width()), h = float(Screen::height());
  if (!rt || w <= 0 || h <= 0) return 1;
  const float canvas = rt->canvasScale();
  const Rect r = rt->rect();
  if (canvas <= 0 || r.w <= 0 || r.h <= 0) return 1;
  const float shortSide = std::min(w, h), margin = 2 * kMargin * shortSide;
  // Screen pixels per canvas unit for the card.
  const float pixels = std::min({shortSide / kReference, (w - margin) / r.w, (h - margin) / r.h});
  return std::max(pixels, 1e-3f) / canvas;
}

void FitOnScreen::onGUI() {
  const float k = restingScale();
  if (k == applied_) return;
  Transform& t = transform();
  // Shown this pass: a pop-in grows to it already; a screen that changed shape since: at once.
  const bool popping = applied_ == 0 && gameObject().getComponent<PopIn>();
  if (!popping) {
    tween::kill(t);
    t.setLocalScale({k, k, 1});
  }
  applied_ = k;
}

}  // namespace engine
