#include "engine/base/Screen.hpp"

#include <algorithm>

namespace engine {

namespace {
struct State {
  int width = 540;
  int height = 960;
  bool redraw = true;
  Screen::Insets insets;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

int Screen::width() {
  return state().width;
}
int Screen::height() {
  return state().height;
}
void Screen::setSize(int width, int height) {
  state().width = std::max(1, width);
  state().height = std::max(1, height);
  state().redraw = true;
}
Screen::Insets Screen::safeInsets() {
  return state().insets;
}
void Screen::setSafeInsets(Insets insets) {
  // Never more than the screen: a band of a half or more would leave nothing to lay out in.
  auto clamp = [](float v, int side) { return std::clamp(v, 0.0f, float(side) * 0.4f); };
  insets = {clamp(insets.top, state().height), clamp(insets.bottom, state().height),
            clamp(insets.left, state().width), clamp(insets.right, state().width)};
  if (insets == state().insets) return;
  state().insets = insets;
  state().redraw = true;
}
void Screen::requestRedraw() {
  state().redraw = true;
}
bool Screen::takeRedraw() {
  bool r = state().redraw;
  state().redraw = false;
  return r;
}

}  // namespace engine
