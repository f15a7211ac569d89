#include "engine/ui/Graphic.hpp"

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

void Graphic::setColor(Color c) {
  color_ = c;
  Screen::requestRedraw();
}

void Graphic::setAlpha(float a) {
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
