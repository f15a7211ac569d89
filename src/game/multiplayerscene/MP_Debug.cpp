/*
 * Rebuilds the overlay's text on each update from the state hub and the counters held by the slot
 * manager, the players' manager and MP_StaticVar. It only reads them, and skips the frame when the
 * label is missing.
 */
#include "game/multiplayerscene/MP_Debug.hpp"

#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/multiplayerscene/MP_SlotManager.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"

namespace game {

void MP_Debug::update() {
  auto* t = NEED(gameDebugText);
  if (!t) return;
  t->setText(
      std::string(stateName(MP_GameStateManager::Instance().gameState())) +
      "\nTotal Spin Completed = " + std::to_string(MP_SlotManager::totalSpinCompleted()) +
      "\nTotal Number of Player Bet = " + std::to_string(MP_PlayersManager::totalNumberOfPlayersBet()) +
      "\nTotal Player in Final Position = " + std::to_string(MP_StaticVar::counterPlayersInFinalPosition()));
}

}  // namespace game
