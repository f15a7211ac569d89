/*
 * Scales the values and the level into one padded range, turns them into fractions of the
 * rectangle, and maps those to pixels inside the axes. Drawing goes from back to front: axes,
 * dashed level, line segments, then dots on the joints. The range is worked out afresh from the
 * stored values whenever it is asked for, so nothing needs updating after a change.
 */
#include "engine/ui/LineChart.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {
constexpr float kDegrees = 57.29578f;

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A bar of the given thickness from a to b, in screen pixels.
void bar(Renderer& r, Vec2 a, Vec2 b, float thickness, Color c) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Two points at the same place have no direction to draw along.
  if (length <= 0) return;
  r.draw(r.sprite("white", 4, 4), (a.x + b.x) / 2, (a.y + b.y) / 2, length, thickness,
         std::atan2(dy, dx) * kDegrees, c);
}
}  // namespace

void LineChart::setValues(std::vector<double> values) {
  if (values == values_) return;
  values_ = std::move(values);
  Screen::requestRedraw();
}

void LineChart::setLevel(std::optional<double> level) {
  if (level == level_) return;
  level_ = level;
  Screen::requestRedraw();
}

std::pair<double, double> LineChart::range() const {
  // Starting from the level keeps it in range even when no value reaches it.
  double lo = level_.value_or(values_.empty() ? 0 : values_.front()), hi = lo;
  for (double v : values_) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Values from 10 to 20 give 9.2 to 20.8; a flat 5 gives 4 to 6, which leaves pointAt a span to
  // divide by.
  const double margin = hi > lo ? (hi - lo) * 0.08 : 1;
  return {lo - margin, hi + margin};
}

double LineChart::low() const {
  return range().first;
}

double LineChart::high() const {
  return range().second;
}

Vec2 LineChart::pointAt(size_t i) const {
  const double lo = low(), span = high() - lo;
  // Three values stand at 0, 0.5 and 1; a single one stands in the middle, avoiding a division by
  // zero.
  const float x = values_.size() > 1 ? float(i) / float(values_.size() - 1) : 0.5f;
  const float y = i < values_.size() ? float((values_[i] - lo) / span) : 0;
  return {x, y};
}

void LineChart::draw(Renderer& r, const Placement& at) {
  const Rect box = at.rect;
  const float axis = std::max(1.0f, axisWidth * at.scale), line = std::max(1.0f, lineWidth * at.scale);
  // Drawn inside the axes, so the line's ends stay clear of them.
  const float inset = axis + line;
  auto screen = [&](Vec2 f) {
    return Vec2{box.x + inset + f.x * (box.w - 2 * inset), box.y + inset + f.y * (box.h - 2 * inset)};
  };
  const Color axisTint = times(axisColor, at.tint);
  r.fillRect(box.x, box.y, axis, box.h, axisTint);
  r.fillRect(box.x, box.y, box.w, axis, axisTint);
  if (level_) {
    const double lo = low(), span = high() - lo;
    // Half the thickness is taken off so that the dash is centred on the level.
    const float y = screen({0, float((*level_ - lo) / span)}).y - axis / 2;
    const float dash = 4 * axis, gap = 3 * axis;
    // With an axis of 2 pixels, an 8-pixel dash starts every 14, and the last is cut at the right
    // edge.
    for (float x = box.x + inset; x < box.x + box.w; x += dash + gap)
      r.fillRect(x, y, std::min(dash, box.x + box.w - x), axis, times(levelColor, at.tint));
  }
  const Color lineTint = times(lineColor, at.tint);
  // Written as i + 1 because size() - 1 would wrap around on an empty chart.
  for (size_t i = 0; i + 1 < values_.size(); ++i)
    bar(r, screen(pointAt(i)), screen(pointAt(i + 1)), line, lineTint);
  // A dot on each point closes the joints where the line turns.
  if (values_.size() <= 40)
    for (size_t i = 0; i < values_.size(); ++i) {
      Vec2 p = screen(pointAt(i));
      r.fillRect(p.x - line / 2, p.y - line / 2, line, line, lineTint);
    }
}

}  // namespace engine
