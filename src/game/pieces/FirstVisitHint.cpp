/*
 * Builds a pill with a line of text and an arrow, keeps it beside a target control, and retires it
 * at the first press. placeIn makes the elements and fills in the component's fields; onGUI
 * follows the control, while update watches the press counter. The store holds one flag per table,
 * written by update and read by awake.
 */
#include "game/pieces/FirstVisitHint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.hpp"
#include "engine/base/Utf8.hpp"
#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

namespace w = engine::widgets;

namespace {
constexpr float kWidth = 760, kHeight = 100, kArrow = 44, kGap = 12;
}

std::string FirstVisitHint::keyFor(std::string_view table) {
  return std::string(SettingsKeys::hintShownPrefix) + std::string(table);
}

FirstVisitHint* FirstVisitHint::placeIn(engine::GameObject* canvas, std::string_view table,
                                        const std::string& targetPath, const std::string& text, bool below) {
  // As wide as its line: a short hint covers no more of the table than it must.
  const float width = std::min(kWidth, 29 * float(engine::utf8::length(text)) + 100);
  // The width grows with the text up to kWidth: 20 characters give 29 * 20 + 100 = 680, and 23 or
  // more reach the cap of 760.
  engine::GameObject* g = w::element(canvas, "FirstVisitHint", at(0, 0, width, kHeight + kArrow));
  // Pill and arrow share the element's height of 144: for a hint above its control the pill sits
  // 22 up and fills 100, leaving the lowest 44 to the arrow.
  const float pillY = below ? -kArrow / 2 : kArrow / 2;
  auto* pill = w::image(g, "Pill", at(0, pillY, width, kHeight), "beat_pill_dark");
  // Neither pill, text nor arrow takes raycasts, so a press on the hint reaches the control under
  // it.
  pill->raycastTarget = false;
  auto* label = w::label(&pill->gameObject(), "Text", at(0, 0, width - 40, kHeight - 16), text, 44, kGold);
  label->bold = true;
  label->raycastTarget = false;
  auto* arrow = w::image(g, "Arrow", at(0, below ? kHeight / 2 : -kHeight / 2, 80, kArrow),
                         below ? "hint_arrow_up" : "hint_arrow_down");
  arrow->raycastTarget = false;
  auto* hint = g->addComponent<FirstVisitHint>();
  hint->targetPath = targetPath;
  hint->below = below;
  hint->table = std::string(table);
  return hint;
}

void FirstVisitHint::awake() {
  const bool seen = engine::SettingsStore::instance().getInt(keyFor(table), 0) == 1;
  // Only presses after this count dismiss the hint, not the ones that led into the scene.
  pressesAtStart_ = engine::EventSystem::presses();
  if (seen) gameObject().setActive(false);
}

// Beside its control wherever the arrangement puts it; moved only when the control moved.
void FirstVisitHint::onGUI() {
  // The control may not exist yet, so the search repeats each pass until it is found, and the hint
  // is not moved before then.
  if (!target) target = engine::World::get().find(targetPath);
  auto* to = target ? target->getComponent<engine::RectTransform>() : nullptr;
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  if (!to || !rt) return;
  const engine::Rect r = to->screenRect();
  const float scale = rt->canvasScale();
  const float half = (kHeight + kArrow) / 2 * scale + kGap * scale;
  // Over or under the control, and whole on the screen: the arrow stays at the control.
  const float halfWidth = rt->rect().w / 2 * scale, edge = 24 * scale;
  // At scale 1 on a screen 1080 wide, a 760 hint keeps its centre between 404 and 676. The max
  // stops the upper bound falling under the lower one on a narrow screen, which std::clamp does
  // not allow.
  const float x = std::clamp(r.x + r.w / 2, halfWidth + edge,
                             std::max(halfWidth + edge, float(engine::Screen::width()) - halfWidth - edge));
  const engine::Vec2 want{x, below ? r.y - half : r.y + r.h + half};
  const engine::Vec2 now = rt->screenPosition();
  if (std::abs(now.x - want.x) > 0.25f || std::abs(now.y - want.y) > 0.25f) rt->setScreenPosition(want);
  if (auto* arrow = gameObject().child("Arrow"))
    if (auto* a = arrow->getComponent<engine::RectTransform>()) {
      // Undoes the clamping for the arrow, in canvas units: a control centred at 200 with the hint
      // held at 404 puts the arrow at -204 at scale 1.
      const float ax = scale > 0 ? (r.x + r.w / 2 - x) / scale : 0;
      if (std::abs(a->anchoredPosition.x - ax) > 0.25f) a->setAnchoredPosition({ax, a->anchoredPosition.y});
    }
}

void FirstVisitHint::update() {
  if (engine::EventSystem::presses() == pressesAtStart_) return;
  engine::SettingsStore::instance().setInt(keyFor(table), 1);
  gameObject().setActive(false);
}

}  // namespace game
