#include "engine/ui/FitOnScreen.hpp"

#include <algorithm>

#include "engine/base/Screen.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PopIn.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

// Screen pixels per canvas unit that a card of this size is drawn at.
float FitOnScreen::scaleFor(Vec2 size) const {
  const float w = float(Screen::width()), h = float(Screen::height());
  if (w <= 0 || h <= 0 || size.x <= 0 || size.y <= 0) return 1;
  const float shortSide = std::min(w, h), margin = 2 * kMargin * shortSide;
  return std::max(std::min({shortSide / kReference, (w - margin) / size.x, (h - margin) / size.y}), 1e-3f);
}

float FitOnScreen::restingScale() const {
  auto* rt = gameObject().getComponent<RectTransform>();
  if (!rt) return 1;
  const float canvas = rt->canvasScale();
  const Rect r = rt->rect();
  if (canvas <= 0 || r.w <= 0 || r.h <= 0) return 1;
  return scaleFor({r.w, r.h}) / canvas;
}

// Where each part stands unfolded, and the card's size folded: measured once, before any fold.
void FitOnScreen::plan() {
  auto* card = gameObject().getComponent<RectTransform>();
  if (planned_ || !card || foldAt <= 0) return;
  planned_ = true;
  const Rect c = card->rect();
  size_ = {c.w, c.h};
  float header = c.h, firstBottom = 0, lowest = 0;
  std::vector<float> bottoms;
  for (auto& child : gameObject().children()) {
    auto* rt = child->getComponent<RectTransform>();
    if (!rt || child->name == "Title" || (rt->anchorMin.y == 0 && rt->anchorMax.y == 0)) continue;
    const Rect r = rt->rect();
    Part p{child.get(), rt->anchoredPosition, r.x - c.x, (c.y + c.h) - (r.y + r.h),
           false,       child->activeSelf()};
    p.second = p.top >= foldAt;
    const float bottom = p.top + r.h;
    lowest = std::max(lowest, bottom);
    if (!p.second) {
      header = std::min(header, p.top);
      firstBottom = std::max(firstBottom, bottom);
    }
    bottoms.push_back(bottom);
    parts_.push_back(p);
  }
  up_ = foldAt - (header < foldAt ? header : 0);
  float secondBottom = 0;
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].second) secondBottom = std::max(secondBottom, bottoms[i] - up_);
  folded_ = {c.w, std::max(firstBottom, secondBottom) + (c.h - lowest)};
}

FitOnScreen::Fold FitOnScreen::wanted() const {
  if (!planned_ || folded_.y >= size_.y) return Fold::None;
  const float flat = scaleFor(size_), beside = scaleFor({2 * size_.x, folded_.y}), pages = scaleFor(folded_);
  const float best = std::max(beside, pages);
  if (best <= flat * 1.01f) return Fold::None;  // folding would not draw it larger
  return beside >= pages * 0.99f ? Fold::Beside : Fold::Pages;
}

void FitOnScreen::arrange(Fold f) {
  auto* card = gameObject().getComponent<RectTransform>();
  if (!card || f == fold_) return;
  fold_ = f;
  const Vec2 size = f == Fold::None ? size_ : f == Fold::Beside ? Vec2{2 * size_.x, folded_.y} : folded_;
  card->setSize(size);
  // Each part back at its box in the card's new shape: the first column where it was from the top
  // left, the second moved up, and beside the first when there is room for both.
  const Rect n = card->rect();
  for (const Part& p : parts_) {
    auto* g = p.element.get();
    auto* rt = g ? g->getComponent<RectTransform>() : nullptr;
    if (!rt) continue;
    rt->setAnchoredPosition(p.at);
    if (f == Fold::None) continue;
    const Rect r = rt->rect();
    const float wantLeft = p.left + (p.second && f == Fold::Beside ? size_.x : 0);
    const float wantTop = p.top - (p.second ? up_ : 0);
    const float left = r.x - n.x, top = (n.y + n.h) - (r.y + r.h);
    rt->setAnchoredPosition(p.at + Vec2{wantLeft - left, -(wantTop - top)});
  }
  showPage(0);
}

void FitOnScreen::showPage(int page) {
  const bool pages = fold_ == Fold::Pages;
  for (const Part& p : parts_)
    if (auto* g = p.element.get()) g->setActive(p.shown && (!pages || p.second == (page == 1)));
  if (auto* g = nextPage.get()) g->setActive(pages && page == 0);
  if (auto* g = previousPage.get()) g->setActive(pages && page == 1);
}

void FitOnScreen::onEnable() {
  plan();
  arrange(wanted());
}

void FitOnScreen::onGUI() {
  plan();
  arrange(wanted());
  const float k = restingScale();
  if (k == applied_) return;
  Transform& t = transform();
  // Shown this pass: a pop-in grows to it already; a screen that changed shape since: at once.
  const bool popping = applied_ == 0 && gameObject().getComponent<PopIn>();
  if (!popping) {
    tween::kill(t);
    t.setLocalScale({k, k, 1});
  }
  applied_ = k;
}

}  // namespace engine
