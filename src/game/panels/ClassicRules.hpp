#pragma once
#include "engine/core/GameObject.hpp"

namespace game {

// The classic table's rules and payout card, the same in the menu's help and behind the table's
// own (i) button: what to do, the rule a paying face follows with its table and one worked
// example, and the odds.
class ClassicRules {
 public:
  ClassicRules() = delete;
  static constexpr const char* kHeading = "Classic Table";
  static constexpr const char* kBody =
      "Stake coins on any of the six faces, then throw six dice. A staked face that shows on two or "
      "more dice pays its stake times the number of dice showing it, and the stake comes back. On one "
      "die or none the stake is lost.";
  static constexpr const char* kRule = "A face on N dice pays N to 1, and the stake comes back.";
  // The example and the odds under it are worked out from the rules (WorkedExamples).

  // Lays the card's content into card from y (its top, in the card's centred units) down;
  // returns where the next section can start.
  static float placeIn(engine::GameObject* card, float y);
  // The table's (i) button on a board point, and the panel it opens ("RulesPanel").
  static engine::GameObject* placeOnTable(engine::GameObject* canvas, engine::GameObject* board,
                                          engine::Vec3 at);
};

}  // namespace game
