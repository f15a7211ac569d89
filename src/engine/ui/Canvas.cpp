#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

float Canvas::scaleFactor() {
  return std::min(float(Screen::width()) / kReferenceWidth, float(Screen::height()) / kReferenceHeight);
}

Rect Canvas::area() {
  float k = scaleFactor();
  return {0, 0, float(Screen::width()) / k, float(Screen::height()) / k};
}

float Canvas::scale() const {
  if (customScale) {
    float k = customScale();
    if (k > 1e-4f) return k;
  }
  return scaleFactor();
}

float Canvas::safeTopInset() {
  // Tall phones (about 9:19.5 and taller) put a notch or rounded corners in the top band.
  float w = float(Screen::width()), h = float(Screen::height());
  return h >= 1.95f * w ? 0.04f * h : 0;
}

Rect Canvas::canvasArea() const {
  float k = scale();
  return {0, 0, float(Screen::width()) / k, float(Screen::height()) / k};
}

const Canvas* Canvas::of(const GameObject& element) {
  for (const GameObject* g = &element; g; g = g->parent())
    if (auto* c = g->getComponent<Canvas>()) return c;
  return nullptr;
}

namespace {

// Dimmed look of an element that does not take taps.
// Opaque, so what lies behind a disabled button never shows through it.
constexpr Color kDim{0.58f, 0.58f, 0.58f, 1};
// A button under a finger that is down: a shade darker until the finger comes up.
constexpr Color kHeld{0.8f, 0.8f, 0.8f, 1};

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void collect(GameObject& g, Color tint, bool blocks, std::vector<UiItem>& out) {
  if (!g.activeSelf()) return;
  if (auto* group = g.getComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) {
    tint.a *= group->alpha();
    blocks = blocks && group->blocksRaycasts;
  }
  if (auto* b = g.getComponent<Button>(); b && b->isActiveAndEnabled()) {
    if (b->dimWhenDisabled && !b->acceptsTaps())
      tint = times(tint, kDim);
    else if (EventSystem::held() == &g && b->acceptsTaps())
      tint = times(tint, kHeld);
  }
  for (auto& c : g.components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic || !graphic->isActiveAndEnabled()) continue;
    RectTransform* rt = graphic->rectTransform();
    if (!rt) continue;
    Rect r = rt->screenRect();
    Rect base = rt->rect();
    float scale = base.w != 0 ? r.w / base.w : rt->canvasScale();
    out.push_back({graphic, r, rt->screenAngle(), tint, std::abs(scale), blocks && graphic->raycastTarget});
  }
  for (auto& child : g.children())
    collect(*child, tint, blocks, out);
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
    collect(cv->gameObject(), Color::white(), true, items);
  return items;
}

void drawCanvases(Renderer& r) {
  for (const UiItem& it : collectInterface()) {
    if (it.tint.a <= 0) continue;
    it.graphic->draw(r, {it.rect, it.angle, it.tint, it.scale});
  }
}

}  // namespace engine
