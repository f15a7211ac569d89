/*
 * Writes and reads "$" labels and runs the routine that counts one up, a step per frame.
 */
#include "game/pieces/CountUp.hpp"

#include <algorithm>
#include <charconv>

#include "engine/time/Clock.hpp"

namespace game {

std::string dollars(int64_t amount) {
  return "$" + std::to_string(amount);
}

int64_t dollarsShown(const engine::Text& label) {
  const std::string& s = label.text();
  if (s.size() < 2) return 0;
  int32_t value = 0;
  const char* first = s.data() + 1;
  const char* last = s.data() + s.size();
  auto [end, error] = std::from_chars(first, last, value);
  // The whole rest of the text must be a number: "$1250" gives 1250, while "$12x" stops early and
  // gives 0.
  return error == std::errc() && end == last ? value : 0;
}

engine::Routine countUpDollars(engine::Ref<engine::Text> label, int64_t start,
                               std::function<int64_t()> target, double duration) {
  double timer = 0;
  while (timer < duration) {
    // From 100 towards 300, a timer of 0.25 shows 150.
    double t = std::clamp(timer, 0.0, 1.0);
    // Wide and in double: a target far below the start (a stake taken meanwhile) cannot wrap.
    auto shown = int64_t(double(start) + double(target() - start) * t);
    // The label may go away during the count; the routine then keeps its time without writing.
    if (engine::Text* l = label.get()) l->setText(dollars(shown));
    co_await engine::nextFrame();
    timer += engine::Time::deltaTime();
  }
}

}  // namespace game
