#include "engine/base/Screen.hpp"

#include <algorithm>

namespace engine {

namespace {
struct State {
  int width = 540;
  int height = 960;
  bool redraw = true;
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
void Screen::requestRedraw() {
  state().redraw = true;
}
bool Screen::takeRedraw() {
  bool r = state().redraw;
  state().redraw = false;
  return r;
}

}  // namespace engine
