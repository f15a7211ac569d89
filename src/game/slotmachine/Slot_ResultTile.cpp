/*
 * Fills one column from the decided spin and counts finished reveals across all columns in the
 * manager's shared counter. resultTileId must be set before show(), which picks the column by it.
 */
#include "game/slotmachine/Slot_ResultTile.hpp"

#include "engine/core/World.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"

namespace game {

void Slot_ResultTile::awake() {
  slotScene_GameStateManager = &SlotScene_GameStateManager::Instance();
  if (auto* g = engine::World::get().findWithTag(Slot_Manager::kTag)) {
    slot_Manager = g->getComponent<Slot_Manager>();
    slot_ResultManager = g->getComponent<Slot_ResultManager>();
  }
}

void Slot_ResultTile::show() {
  auto* results = NEED(slot_ResultManager);
  if (!results || resultTileId < 0 || resultTileId >= Slot_Manager::kColumns) return;
  const size_t column = size_t(resultTileId);
  results->columns[column] = this;
  const rules::SlotSpin& spin = results->spin;
  for (size_t i = 0; i < resultSprites.size(); ++i) {
    // In column 3, sprite 0 takes above[3] and sprite 2 takes grid[1][3].
    int face = i == 0 ? spin.above[column] : spin.grid[i - 1][column];
    if (auto* r = resultSprites[i].get()) r->setSprite(std::string(kFaceNames[size_t(face)]));
  }
}

void Slot_ResultTile::doneResultAnimation() {
  // Calls one to four return here; the fifth settles first, then announces GAMEOVER, where
  // Slot_Manager zeroes the counter.
  if (++Slot_Manager::totalSpinCompleted() != Slot_Manager::kColumns) return;
  if (auto* results = NEED(slot_ResultManager)) results->calculateTotalWin();
  slotScene_GameStateManager->SetGameState(Slot_GameState::GAMEOVER);
}

}  // namespace game
