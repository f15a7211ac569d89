#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

void Button::setInteractable(bool on) {
  if (interactable_ != on) Screen::requestRedraw();
  interactable_ = on;
}

bool Button::acceptsTaps() const {
  if (!interactable_) return false;
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* group = g->getComponent<CanvasGroup>(); group && !group->interactable) return false;
  return true;
}

void Button::press() {
  auto listeners = listeners_;  // a listener may change the list
  for (auto& fn : listeners)
    fn();
}

}  // namespace engine
