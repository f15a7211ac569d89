#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.hpp"

namespace engine {

// A line chart in the element's rectangle: the values from left to right joined by a line, an
// axis along the left edge and one along the bottom, and one level (a starting value) marked by
// a dashed line across. The range drawn holds every value and the level, with a margin, so the
// line never touches the axes.
class LineChart : public Graphic {
 public:
  void setValues(std::vector<double> values);
  const std::vector<double>& values() const { return values_; }
  void setLevel(std::optional<double> level);
  std::optional<double> level() const { return level_; }

  Color lineColor = Color::white();
  Color axisColor = Color::white();
  Color levelColor = Color::white();
  float lineWidth = 6;  // canvas units
  float axisWidth = 4;

  // The values at the bottom and the top of the rectangle.
  double low() const;
  double high() const;
  // Where value i stands, as a fraction of the rectangle from its bottom-left corner.
  Vec2 pointAt(size_t i) const;

  void draw(Renderer& r, const Placement& at) override;

 private:
  std::pair<double, double> range() const;
  std::vector<double> values_;
  std::optional<double> level_;
};

}  // namespace engine
