#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/base/ProcessState.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PopIn.hpp"

namespace engine {

void Canvas::awake() {
  Renderer::setOverlayPass(&drawCanvases);
}

float Canvas::scaleFactor() {
  return std::min(float(Screen::width()) / kReferenceWidth, float(Screen::height()) / kReferenceHeight);
}

Rect Canvas::area() {
  return areaAt(scaleFactor());
}

Rect Canvas::areaAt(float k) {
  return {0, 0, float(Screen::width()) / k, float(Screen::height()) / k};
}

float Canvas::scale() const {
  if (customScale) {
    float k = customScale();
    if (k > 1e-4f) return k;
  }
  return scaleFactor();
}

Rect Canvas::canvasArea() const {
  return areaAt(scale());
}

const Canvas* Canvas::of(const GameObject& element) {
  for (const GameObject* g = &element; g; g = g->parent())
    if (auto* c = g->getComponent<Canvas>()) return c;
  return nullptr;
}

namespace {

// Dimmed look of an element that does not take taps.
// Opaque, so what lies behind a disabled button never shows through it.
constexpr Color kDim{0.7f, 0.7f, 0.7f, 1};
// A button under a finger that is down: a shade darker until the finger comes up.
constexpr Color kHeld{0.8f, 0.8f, 0.8f, 1};

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// What an element and everything in it draw, front-most last. Capturing a hidden element (its
// last look, for an afterimage) counts components that are enabled, running or not.
void collect(GameObject& g, Color tint, bool blocks, bool grey, std::vector<UiItem>& out,
             bool capture = false, float passing = 1) {
  if (!g.activeSelf() && !capture) return;
  auto on = [capture](const Component* c) { return capture ? c->enabled() : c->isActiveAndEnabled(); };
  if (auto* pop = g.getComponent<PopIn>(); pop && on(pop)) passing *= pop->passing();
  if (auto* group = g.getComponent<CanvasGroup>(); group && on(group)) {
    tint.a *= group->alpha();
    blocks = blocks && group->blocksRaycasts;
  }
  if (auto* b = g.getComponent<Button>(); b && on(b)) {
    if (b->dimWhenDisabled && !b->acceptsTaps()) {
      // Grey as well as dim: a coloured button only dimmed reads as another shade of itself.
      tint = times(tint, kDim);
      grey = true;
    } else if (EventSystem::held() == &g && b->acceptsTaps())
      tint = times(tint, kHeld);
  }
  for (auto& c : g.components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic || !on(graphic)) continue;
    RectTransform* rt = graphic->rectTransform();
    if (!rt) continue;
    Rect r = rt->screenRect();
    Rect base = rt->rect();
    float scale = base.w != 0 ? r.w / base.w : rt->canvasScale();
    out.push_back({graphic, r, rt->screenAngle(), tint, std::abs(scale), blocks && graphic->raycastTarget,
                   grey, passing});
  }
  for (auto& child : g.children())
    if (child->activeSelf()) collect(*child, tint, blocks, grey, out, capture, passing);
}

// Elements just hidden that keep being drawn for a moment, fading and shrinking a little.
struct Afterimage {
  std::vector<UiItem> items;
  std::vector<Ref<Graphic>> alive;
  Vec2 centre;
  double start, seconds;
};
std::vector<Afterimage>& afterimages() {
  struct Held {
    std::vector<Afterimage> list;
  };
  return processWide<Held>().list;
}

}  // namespace

std::vector<UiItem> collectInterface() {
  std::vector<Canvas*> canvases;
  for (Component* c : World::get().allComponents())
    if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->isActiveAndEnabled()) canvases.push_back(cv);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiItem> items;
  for (Canvas* cv : canvases)
    collect(cv->gameObject(), Color::white(), true, false, items);
  return items;
}

void drawCanvases(Renderer& r) {
  for (const UiItem& it : collectInterface()) {
    if (it.tint.a <= 0) continue;
    it.graphic->draw(r, {it.rect, it.angle, it.tint, it.scale, it.grey, it.passing});
    it.graphic->drawnFrame = Time::frameCount();
  }
  auto& images = afterimages();
  double now = Time::time();
  std::erase_if(images, [now](const Afterimage& a) { return now - a.start >= a.seconds; });
  for (const Afterimage& a : images) {
    float t = float((now - a.start) / a.seconds), k = 1 - 0.1f * t;
    for (size_t i = 0; i < a.items.size(); ++i) {
      const UiItem& it = a.items[i];
      if (!a.alive[i]) continue;  // destroyed since
      Rect rc{a.centre.x + (it.rect.x - a.centre.x) * k, a.centre.y + (it.rect.y - a.centre.y) * k,
              it.rect.w * k, it.rect.h * k};
      Color tint = it.tint;
      tint.a *= 1 - t;
      it.graphic->draw(r, {rc, it.angle, tint, it.scale * k, it.grey, it.passing * k});
    }
  }
  if (!images.empty()) Screen::requestRedraw();  // until they have faded
}

void showAfterimage(GameObject& element, double seconds) {
  Afterimage a;
  collect(element, Color::white(), false, false, a.items, true);
  // Only what was on the screen a moment ago: a panel a scene closes as it opens was never seen.
  std::erase_if(a.items, [](const UiItem& it) { return it.graphic->drawnFrame < Time::frameCount() - 1; });
  if (a.items.empty()) return;
  for (auto& it : a.items)
    a.alive.emplace_back(it.graphic);
  RectTransform* rt = element.getComponent<RectTransform>();
  a.centre = rt ? rt->screenRect().centre() : a.items.front().rect.centre();
  a.start = Time::time();
  a.seconds = seconds;
  afterimages().push_back(std::move(a));
  Screen::requestRedraw();
}

}  // namespace engine
