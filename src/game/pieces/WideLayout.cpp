/*
 * Holds a tall and a wide position for each registered element and rewrites them only when the
 * screen's shape flips; a square screen counts as tall.
 */
#include "game/pieces/WideLayout.hpp"

#include "engine/base/Screen.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

void WideLayout::place(engine::GameObject* element, engine::Vec2 wideAt) {
  auto* rt = element ? element->getComponent<engine::RectTransform>() : nullptr;
  if (!rt) return;
  // The current position is stored as the tall one, so it must be set before this call.
  places_.push_back({element, rt->anchoredPosition, wideAt});
  if (wide_) rt->setAnchoredPosition(wideAt);
}

bool WideLayout::wideScreen() {
  return engine::Screen::width() > engine::Screen::height();
}

void WideLayout::onGUI() {
  const bool wide = wideScreen();
  if (wide == wide_) return;
  wide_ = wide;
  for (const Place& p : places_)
    if (auto* g = p.element.get())
      if (auto* rt = g->getComponent<engine::RectTransform>())
        rt->setAnchoredPosition(wide ? p.wide : p.tall);
}

}  // namespace game
