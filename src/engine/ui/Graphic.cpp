/*
 * Changes the colours that drawing reads and asks for a redraw; a graphic's setters skip an equal
 * value, the group's asks every time.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

Color Graphic::greyed(Color c) {
  // Pure red (1, 0, 0) gives 0.3 in each channel.
  float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {l, l, l, c.a};
}

void Graphic::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  Screen::requestRedraw();
}

void Graphic::setAlpha(float a) {
  if (a == color_.a) return;
  color_.a = a;
  Screen::requestRedraw();
}

RectTransform* Graphic::rectTransform() const {
  return gameObject().getComponent<RectTransform>();
}

void CanvasGroup::setAlpha(float a) {
  alpha_ = a;
  Screen::requestRedraw();
}

}  // namespace engine
