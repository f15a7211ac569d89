#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// Shows each paying line alone for a second, in line order, ten times over, with a label that
// says what it pays ("Line 2: 3 × diamond, $50"); a new spin ends it.
class Slot_RewardLinesManager : public engine::Component {
 public:
  std::array<engine::Ref<engine::GameObject>, 5> rewardLines;  // line L's drawing
  engine::Ref<engine::Text> lineText;                          // shown with each line

  // "Line 2: 3 × diamond, $50": line (from 0), the bet face's count on it, the face and the stake.
  static std::string told(int line, int count, int face, int32_t stake);

  void drawRewardLines(const std::array<int, 5>& result);
  void disableAllRewardLines();
  bool isShowing() const { return isLineDisplayRunning; }

 protected:
  void awake() override { disableAllRewardLines(); }

 private:
  engine::Routine drawHideRewardLines();

  engine::RoutineHandle b;
  bool isLineDisplayRunning = false;
  std::array<int, 5> resultByLine{};
};

}  // namespace game
