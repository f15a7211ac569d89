/*
 * Builds one text from the current state and the shared turn data and puts it into the debug
 * label. The text is built anew on each pass, so no change has to be reported here.
 */
#include "game/playscene/PlayScene_DebugScript.hpp"

#include "game/playscene/PlayScene_StaticVar.hpp"

namespace game {

std::string PlayScene_DebugScript::describe() {
  using S = PlayScene_StaticVar;
  // Writes the six values in face order, each followed by a space: stakes of 100 on faces 0 and 2
  // read 100 0 100 0 0 0.
  auto row = [](const S::Faces& a) {
    std::string s;
    for (int32_t v : a)
      s += std::to_string(v) + " ";
    return s;
  };
  return "Game State - " + std::string(stateName(PlayScene_GameStateManager::Instance().gameState())) +
         "\nTotal bet in each - " + row(S::betAmount()) + "\nTotal occurences - " +
         row(S::totalDiceOccurances()) + "\nTotal win in each - " + row(S::totalWinInEach()) +
         "\nNet win - " + std::to_string(S::netWin()) + "\nTotal Number of coin animation completed - " +
         std::to_string(S::totalNumbersOfCoinAnimationCompleted()) + "\nTotal returning bet amount - " +
         std::to_string(S::totalReturningBetAmount());
}

void PlayScene_DebugScript::onGUI() {
  if (auto* t = NEED(debugText)) t->setText(describe());
}

}  // namespace game
