#include "game/slotmachine/Slot_RewardLinesManager.hpp"

#include "engine/core/GameObject.hpp"
#include "game/rules/FacePays.hpp"

namespace game {

namespace {
constexpr int kPasses = 10;
constexpr double kSecondsPerLine = 1.0;
}  // namespace

void Slot_RewardLinesManager::drawRewardLines(const std::array<int, 5>& result) {
  resultByLine = result;
  b = startRoutine(drawHideRewardLines());
}

engine::Routine Slot_RewardLinesManager::drawHideRewardLines() {
  isLineDisplayRunning = true;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t line = 0; line < resultByLine.size(); ++line) {
      if (!rules::showsEnough(resultByLine[line])) continue;
      if (auto* g = rewardLines[line].get()) g->setActive(true);
      co_await engine::wait(kSecondsPerLine);
      if (auto* g = rewardLines[line].get()) g->setActive(false);
    }
  }
  isLineDisplayRunning = false;
  co_await engine::nextFrame();
}

void Slot_RewardLinesManager::disableAllRewardLines() {
  if (isLineDisplayRunning) {
    stopRoutine(b);
    isLineDisplayRunning = false;
  }
  for (size_t line = 0; line < rewardLines.size(); ++line)
    if (auto* g = need(rewardLines[line], "rewardLines")) g->setActive(false);
}

}  // namespace game
