/*
 * Gives tests a small state hub to drive: seven turn-like states, their printable names, and one
 * hub reached through Instance().
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/hub/StateHub.hpp"

namespace testing_support {

// A hub of the engine's own tests, with states shaped like a table's turn.
enum class TestState : int32_t {
  START,
  DICE_BUTTON_CLICKED,
  BET_AMOUNT_BUTTON_CLICKED,
  SPINNING,
  CALCULATE_RESULT,
  RESULT_CALCULATED,
  GAMEOVER,
};

inline std::string_view stateName(TestState s) {
  // Indexed by enum value, so the order must match TestState: GAMEOVER is 6 and reads names[6].
  static constexpr std::string_view names[] = {"START",    "DICE_BUTTON_CLICKED", "BET_AMOUNT_BUTTON_CLICKED",
                                               "SPINNING", "CALCULATE_RESULT",    "RESULT_CALCULATED",
                                               "GAMEOVER"};
  // A negative state wraps to a huge index, so the one upper bound check turns both -1 and 7 into
  // "?".
  auto i = size_t(s);
  return i < std::size(names) ? names[i] : "?";
}

class TestHub : public engine::StateHub<TestState> {
 public:
  static TestHub& Instance() { return single<TestHub>(); }

 private:
  // Lets the base template reach the private constructor, which keeps other code from making a
  // second hub.
  friend class engine::StateHub<TestState>;
  TestHub() = default;
};

}  // namespace testing_support
