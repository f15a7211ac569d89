#include "game/pieces/FirstVisitHint.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Screen.hpp"
#include "engine/base/Utf8.hpp"
#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

namespace w = engine::widgets;

namespace {
constexpr float kWidth = 760, kHeight = 100, kArrow = 44, kGap = 12;

bool within(const engine::GameObject* g, const engine::GameObject* root) {
  for (; g; g = g->parent())
    if (g == root) return true;
  return false;
}

bool meet(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What a hint must not cover: every label that reads something and every button on screen,
// but for the control it points at (and what holds it) and the hint itself.
std::vector<engine::Rect> readoutsAndControls(const engine::GameObject& hint,
                                              const engine::GameObject& target) {
  std::vector<engine::Rect> out;
  for (engine::Component* c : engine::World::get().allComponents()) {
    auto* text = dynamic_cast<engine::Text*>(c);
    auto* button = dynamic_cast<engine::Button*>(c);
    if ((!text && !button) || !c->isActiveAndEnabled()) continue;
    if (text && text->text().empty()) continue;
    const engine::GameObject& g = c->gameObject();
    if (within(&g, &hint) || within(&target, &g) || within(&g, &target)) continue;
    if (auto* rt = g.getComponent<engine::RectTransform>()) out.push_back(rt->screenRect());
  }
  return out;
}
}  // namespace

std::string FirstVisitHint::keyFor(std::string_view table) {
  return std::string(SettingsKeys::hintShownPrefix) + std::string(table);
}

FirstVisitHint* FirstVisitHint::placeIn(engine::GameObject* canvas, std::string_view table,
                                        const std::string& targetPath, const std::string& text, bool below) {
  // As wide as its line: a short hint covers no more of the table than it must.
  const float width = std::min(kWidth, 29 * float(engine::utf8::length(text)) + 100);
  engine::GameObject* g = w::element(canvas, "FirstVisitHint", at(0, 0, width, kHeight + kArrow));
  const float pillY = below ? -kArrow / 2 : kArrow / 2;
  auto* pill = w::image(g, "Pill", at(0, pillY, width, kHeight), "beat_pill_dark");
  pill->raycastTarget = false;
  auto* label = w::label(&pill->gameObject(), "Text", at(0, 0, width - 40, kHeight - 16), text, 44, kGold);
  label->bold = true;
  label->raycastTarget = false;
  auto* arrow = w::image(g, "Arrow", at(0, -kHeight / 2, 80, kArrow), "hint_arrow_down");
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

// The pill and its arrow for where the hint stands: over its control (the arrow pointing down),
// under it (up), or beside it, left or right (the arrow turned to point across at it).
void FirstVisitHint::setArrow(Side side) {
  auto* pill = gameObject().child("Pill");
  auto* arrow = gameObject().child("Arrow");
  auto* p = pill ? pill->getComponent<engine::RectTransform>() : nullptr;
  auto* a = arrow ? arrow->getComponent<engine::RectTransform>() : nullptr;
  auto* self = gameObject().getComponent<engine::RectTransform>();
  if (!p || !a || !self) return;
  const float w = self->rect().w;
  engine::Vec2 pillAt{0, 0}, arrowAt{0, 0};
  float turn = 0;
  switch (side) {
    case Side::Over:
      pillAt = {0, kArrow / 2};
      arrowAt = {a->anchoredPosition.x, -kHeight / 2};
      break;
    case Side::Under:
      pillAt = {0, -kArrow / 2};
      arrowAt = {a->anchoredPosition.x, kHeight / 2};
      turn = 180;
      break;
    case Side::Left:  // the hint left of its control: the arrow at its right end, pointing right
      pillAt = {-kArrow / 2, 0};
      arrowAt = {w / 2 - kArrow / 2 + 18, 0};
      turn = 90;
      break;
    case Side::Right:
      pillAt = {kArrow / 2, 0};
      arrowAt = {-w / 2 + kArrow / 2 - 18, 0};
      turn = -90;
      break;
  }
  if (p->anchoredPosition.x != pillAt.x || p->anchoredPosition.y != pillAt.y) p->setAnchoredPosition(pillAt);
  if (a->anchoredPosition.x != arrowAt.x || a->anchoredPosition.y != arrowAt.y)
    a->setAnchoredPosition(arrowAt);
  if (turn != arrowTurn_) {
    arrow->transform().setLocalEulerAngles({0, 0, turn});
    arrowTurn_ = turn;
  }
}

// Beside its control wherever the arrangement puts it: on the side the scene asked for when it
// covers nothing there, else on the other, else moved along the control as far as its arrow can
// still reach it, else left or right of it; worked out again when the control or the screen
// changed, and twice a second while what lies around settles.
void FirstVisitHint::onGUI() {
  if (!target) target = engine::World::get().find(targetPath);
  auto* to = target ? target->getComponent<engine::RectTransform>() : nullptr;
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  if (!to || !rt) return;
  const engine::Rect r = to->screenRect();
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  const bool same = r.x == placedFor_.x && r.y == placedFor_.y && r.w == placedFor_.w &&
                    r.h == placedFor_.h && sw == placedWidth_ && sh == placedHeight_ &&
                    engine::Time::frameCount() - placedAt_ < 30;
  if (same) return;
  placedAt_ = engine::Time::frameCount();
  placedFor_ = r;
  placedWidth_ = sw;
  placedHeight_ = sh;
  const float scale = rt->canvasScale();
  const float pillHalfW = rt->rect().w / 2 * scale, pillHalfH = kHeight / 2 * scale;
  const float arrowLong = (kArrow + kGap) * scale, edge = 24 * scale;
  const float reach = std::max(0.0f, pillHalfW - 60 * scale);
  const engine::Vec2 mid = r.centre();
  const std::vector<engine::Rect> keepClear = readoutsAndControls(gameObject(), *target);
  // The pill's box for a pill centred at p, with the arrow's strip between it and the control.
  auto fits = [&](engine::Vec2 p, Side side) {
    engine::Rect box{p.x - pillHalfW, p.y - pillHalfH, 2 * pillHalfW, 2 * pillHalfH};
    if (side == Side::Over) box = {box.x, box.y - arrowLong, box.w, box.h + arrowLong};
    if (side == Side::Under) box.h += arrowLong;
    if (side == Side::Left) box.w += arrowLong;
    if (side == Side::Right) box = {box.x - arrowLong, box.y, box.w + arrowLong, box.h};
    if (box.x < edge || box.y < 0 || box.x + box.w > float(sw) - edge || box.y + box.h > float(sh))
      return false;
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const engine::Rect& o) { return meet(box, o); });
  };
  struct Place {
    Side side;
    engine::Vec2 pill;
  };
  std::vector<Place> tries;
  const Side first = below ? Side::Under : Side::Over, second = below ? Side::Over : Side::Under;
  auto overOrUnder = [&](Side side) {
    return side == Side::Over ? r.y + r.h + arrowLong + pillHalfH : r.y - arrowLong - pillHalfH;
  };
  for (int step = 0; step <= 10; ++step)
    for (Side side : {first, second})
      for (float sign : {-1.0f, 1.0f})
        tries.push_back({side, {mid.x + sign * float(step) * reach / 10, overOrUnder(side)}});
  tries.push_back({Side::Left, {r.x - arrowLong - pillHalfW, mid.y}});
  tries.push_back({Side::Right, {r.x + r.w + arrowLong + pillHalfW, mid.y}});
  Place chosen{first,
               {std::clamp(mid.x, pillHalfW + edge, std::max(pillHalfW + edge, float(sw) - pillHalfW - edge)),
                overOrUnder(first)}};
  for (const Place& t : tries)
    if (fits(t.pill, t.side)) {
      chosen = t;
      break;
    }
  setArrow(chosen.side);
  // The element's centre from the pill's: the pill sits off it by half the arrow.
  engine::Vec2 want = chosen.pill;
  const float off = kArrow / 2 * scale;
  if (chosen.side == Side::Over) want.y -= off;
  if (chosen.side == Side::Under) want.y += off;
  if (chosen.side == Side::Left) want.x += off;
  if (chosen.side == Side::Right) want.x -= off;
  const engine::Vec2 now = rt->screenPosition();
  if (std::abs(now.x - want.x) > 0.25f || std::abs(now.y - want.y) > 0.25f) rt->setScreenPosition(want);
  // Over or under, the arrow stands at the control however far the pill moved along it.
  if (chosen.side == Side::Over || chosen.side == Side::Under)
    if (auto* arrow = gameObject().child("Arrow"))
      if (auto* a = arrow->getComponent<engine::RectTransform>()) {
        const float ax = scale > 0 ? (mid.x - want.x) / scale : 0;
        if (std::abs(a->anchoredPosition.x - ax) > 0.25f) a->setAnchoredPosition({ax, a->anchoredPosition.y});
      }
}

void FirstVisitHint::update() {
  if (engine::EventSystem::presses() == pressesAtStart_) return;
  engine::SettingsStore::instance().setInt(keyFor(table), 1);
  gameObject().setActive(false);
}

}  // namespace game
