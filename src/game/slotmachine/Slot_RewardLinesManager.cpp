/*
 * Runs the slideshow of paying lines. drawRewardLines stores the counts per line and starts a
 * coroutine that shows one line's drawing with its label, waits, hides the drawing and goes on to
 * the next. disableAllRewardLines ends the show early and clears the screen; awake calls it too,
 * so the drawings start hidden.
 */
#include "game/slotmachine/Slot_RewardLinesManager.hpp"

#include "engine/core/GameObject.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/rules/FacePays.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace {
constexpr int kPasses = 10;
constexpr double kSecondsPerLine = 1.0;
}  // namespace

std::string Slot_RewardLinesManager::told(int line, int count, int face, int32_t stake) {
  std::string name = face >= 0 && face < kFaceCount ? std::string(kFaceWords[size_t(face)]) : "face";
  // Multiplied in 64 bits and then held to the 32-bit range, so a high stake cannot wrap to a
  // negative amount.
  int64_t pays = int64_t(rules::lineValue(line, count)) * stake;
  return "Line " + std::to_string(line + 1) + ": " + std::to_string(count) + " \u00d7 " + name + ", $" +
         std::to_string(StaticVar_Global::saturate(pays));
}

void Slot_RewardLinesManager::drawRewardLines(const std::array<int, 5>& result) {
  // Copied into the member because the coroutine reads the counts long after the caller's array
  // may be gone.
  resultByLine = result;
  b = startRoutine(drawHideRewardLines());
}

engine::Routine Slot_RewardLinesManager::drawHideRewardLines() {
  isLineDisplayRunning = true;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t line = 0; line < resultByLine.size(); ++line) {
      if (!rules::showsEnough(resultByLine[line])) continue;
      if (auto* g = rewardLines[line].get()) g->setActive(true);
      if (auto* t = lineText.get()) {
        t->setText(told(int(line), resultByLine[line], Slot_Manager::betOnDice(), Slot_Manager::betSize()));
        t->gameObject().setActive(true);
      }
      co_await engine::wait(kSecondsPerLine);
      if (auto* g = rewardLines[line].get()) g->setActive(false);
    }
  }
  if (auto* t = lineText.get()) t->gameObject().setActive(false);
  isLineDisplayRunning = false;
  co_await engine::nextFrame();
}

void Slot_RewardLinesManager::disableAllRewardLines() {
  // A stopped coroutine does not reach its own clean-up, so the flag, the drawings and the label
  // are reset here.
  if (isLineDisplayRunning) {
    stopRoutine(b);
    isLineDisplayRunning = false;
  }
  for (size_t line = 0; line < rewardLines.size(); ++line)
    if (auto* g = need(rewardLines[line], "rewardLines")) g->setActive(false);
  if (auto* t = lineText.get()) t->gameObject().setActive(false);
}

}  // namespace game
