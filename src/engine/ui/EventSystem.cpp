#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/base/Ref.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/KeyShortcut.hpp"

namespace engine {

namespace {
struct State {
  Ref<GameObject> pressed;
  Ref<InputField> focused;
  uint64_t presses = 0;
};
State& state() {
  static State s;
  return s;
}

// The tappable element an object belongs to: itself or the nearest ancestor with a button or a
// text field.
GameObject* tappable(GameObject* g) {
  for (; g; g = g->parent())
    if (g->getComponent<Button>() || g->getComponent<InputField>()) return g;
  return nullptr;
}
}  // namespace

GameObject* EventSystem::hit(Vec2 p) {
  auto items = collectInterface();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->blocks && it->rect.contains(p)) return &it->graphic->gameObject();
  return nullptr;
}

Rect EventSystem::tapArea(const GameObject& control) {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any = false;
  for (const UiItem& item : collectInterface()) {
    if (!item.blocks || item.rect.w <= 0 || item.rect.h <= 0) continue;
    if (tappable(&item.graphic->gameObject()) != &control) continue;
    const Rect& r = item.rect;
    left = any ? std::min(left, r.x) : r.x;
    bottom = any ? std::min(bottom, r.y) : r.y;
    right = any ? std::max(right, r.x + r.w) : r.x + r.w;
    top = any ? std::max(top, r.y + r.h) : r.y + r.h;
    any = true;
  }
  return any ? Rect{left, bottom, right - left, top - bottom} : Rect{};
}

void EventSystem::pointerDown(Vec2 p) {
  ++state().presses;
  state().pressed = tappable(hit(p));
  Screen::requestRedraw();
}

GameObject* EventSystem::held() {
  return state().pressed.get();
}

void EventSystem::pointerUp(Vec2 p) {
  GameObject* target = tappable(hit(p));
  GameObject* pressed = state().pressed.get();
  state().pressed.reset();
  Screen::requestRedraw();
  InputField* field = target && target == pressed ? target->getComponent<InputField>() : nullptr;
  if (InputField* f = focused(); f && f != field) f->endEdit();
  if (!target || target != pressed) return;
  if (field) {
    field->focus();
  } else if (auto* b = target->getComponent<Button>(); b && b->isActiveAndEnabled() && b->acceptsTaps()) {
    b->press();
  }
}

void EventSystem::textInput(std::string_view typed) {
  if (InputField* f = focused()) f->insert(typed);
}

bool EventSystem::key(Key k) {
  if (InputField* f = focused()) {
    switch (k) {
      case Key::Backspace:
        f->backspace();
        return true;
      case Key::Left:
        f->moveCaret(-1);
        return true;
      case Key::Right:
        f->moveCaret(1);
        return true;
      case Key::Home:
        f->moveCaret(-int(f->text().size()));
        return true;
      case Key::End:
        f->caretToEnd();
        return true;
      case Key::Return:
      case Key::Escape:
        f->endEdit();
        return true;
      default:
        return false;  // a space or a digit is typed as text, not a shortcut
    }
  }
  // The front-most bound button a tap would press: the one drawn last.
  Button* chosen = nullptr;
  for (const UiItem& item : collectInterface()) {
    GameObject* g = tappable(&item.graphic->gameObject());
    if (!g) continue;
    auto* shortcut = g->getComponent<KeyShortcut>();
    auto* b = g->getComponent<Button>();
    if (!shortcut || !b || !shortcut->isActiveAndEnabled() || !shortcut->takes(k)) continue;
    if (whyNotPressable(*g).empty()) chosen = b;
  }
  if (!chosen) return false;
  ++state().presses;
  chosen->press();
  Screen::requestRedraw();
  return true;
}

uint64_t EventSystem::presses() {
  return state().presses;
}

InputField* EventSystem::focused() {
  return state().focused.get();
}
void EventSystem::setFocused(InputField* field) {
  state().focused = field;
}

std::string EventSystem::whyNotPressable(GameObject& object) {
  if (!object.activeInHierarchy()) return "hidden";
  auto* b = object.getComponent<Button>();
  auto* f = object.getComponent<InputField>();
  if (!b && !f) return "not a button";
  if (b && (!b->isActiveAndEnabled() || !b->acceptsTaps())) return "not interactable";
  auto* rt = object.getComponent<RectTransform>();
  if (!rt) return "not on a canvas";
  GameObject* top = hit(rt->screenRect().centre());
  if (!top) return "hidden";
  GameObject* front = tappable(top);
  if (front != &object) return "covered by " + (front ? front : top)->path();
  return "";
}

void EventSystem::reset() {
  state() = State{};
}

}  // namespace engine
