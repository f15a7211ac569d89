/*
 * Runs a button's listeners on a press and decides whether it takes taps. One press sound is
 * shared by all buttons, and press() checks nothing itself, so callers ask acceptsTaps() first.
 */
#include "engine/ui/Button.hpp"

#include "engine/base/ProcessState.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

void Button::setInteractable(bool on) {
  if (interactable_ != on) Screen::requestRedraw();
  interactable_ = on;
}

bool Button::acceptsTaps() const {
  if (!interactable_) return false;
  // Starts at the button's own object; a group counts here even while its component is disabled.
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* group = g->getComponent<CanvasGroup>(); group && !group->interactable) return false;
  return true;
}

namespace {
struct PressSound {
  AudioClipPtr clip;
};
}  // namespace

void Button::setPressSound(AudioClipPtr clip) {
  processWide<PressSound>().clip = std::move(clip);
}

void Button::press() {
  Audio::playOnce(processWide<PressSound>().clip, 0.5f);
  auto listeners = listeners_;  // a listener may change the list
  for (auto& fn : listeners)
    fn();
}

}  // namespace engine
