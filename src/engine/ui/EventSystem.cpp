/*
 * Routes taps, typing and keys to the buttons and text fields of the interface. Taps are tested
 * against the drawn items from collectInterface, with small controls grown to a fingertip, and a
 * graphic that is hit is traced up to the control it belongs to. A down remembers that control,
 * and the up acts only if it lands on the same one. Keys go to the focused field first, otherwise
 * to a bound button that passes the same hit test as a tap. The held control, the focused field
 * and the press count live in one shared state.
 */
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
// Strict comparison: boxes that only share an edge do not overlap, so a pair already cut at a
// common line is left alone.
bool overlap(const Rect& a, const Rect& b) {
  return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) &&
         std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

// The interface's items as a tap meets them: each control's own picture, unless something in
// front holds its middle, reaches at least a fingertip each way about its middle; where two such
// areas would meet, each stops halfway across the gap between the pictures, so a tap between two
// controls presses the nearer and a grown area never covers another control.
std::vector<UiItem> tapItems() {
  std::vector<UiItem> items = collectInterface();
  // On a 1080 x 1920 screen this is 0.113 * 1080, about 122 pixels.
  const float least = EventSystem::kFingertip * float(std::min(Screen::width(), Screen::height()));
  struct Grown {
    size_t item;
    Rect picture;
  };
  std::vector<Grown> grown;
  for (size_t i = 0; i < items.size(); ++i) {
    GameObject& g = items[i].graphic->gameObject();
    if (!items[i].blocks || (!g.getComponent<Button>() && !g.getComponent<InputField>())) continue;
    const Rect own = items[i].rect;
    const Vec2 middle = own.centre();
    bool covered = false;
    // Later items are drawn in front. They have not been grown yet, so pictures are compared here,
    // not tap areas. A control's own label over its middle does not count, as tappable leads from
    // it back to the control.
    for (size_t j = i + 1; j < items.size() && !covered; ++j)
      covered = items[j].blocks && items[j].rect.contains(middle) &&
                tappable(&items[j].graphic->gameObject()) != &g;
    if (covered) continue;
    Rect& r = items[i].rect;
    // Grows evenly about the middle: 60 wide with a least of 122 moves x left by 31 and ends 31
    // past the old right edge.
    if (r.w < least) {
      r.x -= (least - r.w) / 2;
      r.w = least;
    }
    if (r.h < least) {
      r.y -= (least - r.h) / 2;
      r.h = least;
    }
    grown.push_back({i, own});
  }
  for (size_t a = 0; a < grown.size(); ++a)
    for (size_t b = a + 1; b < grown.size(); ++b) {
      Rect &ra = items[grown[a].item].rect, &rb = items[grown[b].item].rect;
      if (!overlap(ra, rb)) continue;
      const Rect &pa = grown[a].picture, &pb = grown[b].picture;
      const bool aLeft = pa.x < pb.x, aBelow = pa.y < pb.y;
      const float gapX = aLeft ? pb.x - (pa.x + pa.w) : pa.x - (pb.x + pb.w);
      const float gapY = aBelow ? pb.y - (pa.y + pa.h) : pa.y - (pb.y + pb.h);
      // With no gap on either axis there is no line to cut along; hit then gives the shared part
      // to the one drawn in front.
      if (gapX < 0 && gapY < 0) continue;  // their pictures overlap as laid out
      // Moves only the two facing edges, and only inwards: an edge already short of mid, perhaps
      // from an earlier pair, stays put.
      auto cut = [](Rect& low, Rect& high, float mid, bool across) {
        if (across) {
          low.w = std::min(low.x + low.w, mid) - low.x;
          const float right = high.x + high.w;
          high.x = std::max(high.x, mid);
          high.w = right - high.x;
        } else {
          low.h = std::min(low.y + low.h, mid) - low.y;
          const float top = high.y + high.h;
          high.y = std::max(high.y, mid);
          high.h = top - high.y;
        }
      };
      // The wider gap is at least zero here, so mid falls between the pictures and neither loses
      // any of its own. Pictures at x 0 to 60 and 80 to 140 in one row meet at 70.
      if (gapX >= gapY) {
        const float mid = aLeft ? (pa.x + pa.w + pb.x) / 2 : (pb.x + pb.w + pa.x) / 2;
        aLeft ? cut(ra, rb, mid, true) : cut(rb, ra, mid, true);
      } else {
        const float mid = aBelow ? (pa.y + pa.h + pb.y) / 2 : (pb.y + pb.h + pa.y) / 2;
        aBelow ? cut(ra, rb, mid, false) : cut(rb, ra, mid, false);
      }
    }
  return items;
}
}  // namespace

// Returns the graphic's own object, which may be no control at all: a plain panel that blocks
// still stops the tap from reaching what lies behind it.
GameObject* EventSystem::hit(Vec2 p) {
  auto items = tapItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->blocks && it->rect.contains(p)) return &it->graphic->gameObject();
  return nullptr;
}

Rect EventSystem::tapArea(const GameObject& control) {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any = false;
  for (const UiItem& item : tapItems()) {
    if (!item.blocks || item.rect.w <= 0 || item.rect.h <= 0) continue;
    if (tappable(&item.graphic->gameObject()) != &control) continue;
    const Rect& r = item.rect;
    // The first box sets the edges outright; starting from the zeros would stretch the result to
    // the screen's corner.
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
  // Cleared before any handler runs, so code called by endEdit or press finds nothing held.
  state().pressed.reset();
  Screen::requestRedraw();
  InputField* field = target && target == pressed ? target->getComponent<InputField>() : nullptr;
  // Ends the running edit before a button is pressed, but leaves it going when the tap is on the
  // same field.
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
  // Only draw order matters here, since whyNotPressable does the tap test. Pressing waits until
  // the loop is over, because a handler may change the interface being walked.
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
  // Tests the centre of the object's rectangle only, so a control covered just at its edge still
  // counts as pressable.
  GameObject* top = hit(rt->screenRect().centre());
  if (!top) return "hidden";
  GameObject* front = tappable(top);
  // When the blocker belongs to no control, front is null and the blocking graphic's own path is
  // given.
  if (front != &object) return "covered by " + (front ? front : top)->path();
  return "";
}

// Also sets the press count back to zero, and drops the focused field without calling its endEdit.
void EventSystem::reset() {
  state() = State{};
}

}  // namespace engine
