#pragma once
#include <array>
#include <string_view>

namespace game {

// The registered names of the scenes that shared pieces tell apart.
struct SceneNames {
  static constexpr std::string_view mainMenu = "mainmenuscene";
  static constexpr std::string_view classic = "playscene";
  static constexpr std::string_view slot = "slotmachinescene";
  static constexpr std::string_view bank = "multiplayerscene";
  static constexpr std::string_view roller = "simulatescene";
  // Every table: each plays the tables' music and keeps its last turns.
  static constexpr std::array<std::string_view, 4> tables = {classic, slot, bank, roller};
};

}  // namespace game
