#pragma once
#include "engine/core/GameObject.hpp"

namespace game {

// The menu help's worked examples: one card for each table with how a turn goes and one turn
// worked through, coins and all, opened by an "Example" button beside the table's heading.
struct HowToPlay {
  HowToPlay() = delete;
  // The tables' names, as the cards and buttons are named: Classic, FivePlayers, Slot, Roller.
  static constexpr const char* kTables[] = {"Classic", "FivePlayers", "Slot", "Roller"};
  // The cards, closed, over the canvas.
  static void placeCards(engine::GameObject* canvas);
  // The button opening a table's card, at the right end of its heading at y on the help card.
  static void exampleButton(engine::GameObject* helpCard, const char* table, float y);
};

}  // namespace game
