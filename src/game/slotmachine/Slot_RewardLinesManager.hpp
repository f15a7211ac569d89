#pragma once
#include <array>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"

namespace game {

// Shows each paying line alone for a second, in line order, ten times over; a new spin ends it.
class Slot_RewardLinesManager : public engine::Component {
 public:
  std::array<engine::Ref<engine::GameObject>, 5> rewardLines;  // line L's drawing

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
