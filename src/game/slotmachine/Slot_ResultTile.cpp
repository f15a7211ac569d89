/*
 * Draws one column's symbols and, once its reveal ends, counts it towards the end of the spin.
 * Each column reports its cells to the result manager as it starts, so the grid is complete before
 * the last reveal can trigger the evaluation. The fifth finished reveal evaluates the spin and
 * announces GAMEOVER.
 */
#include "game/slotmachine/Slot_ResultTile.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/wallet/TurnJournal.hpp"

namespace game {

void Slot_ResultTile::awake() {
  slotScene_GameStateManager = &SlotScene_GameStateManager::Instance();
  if (auto* g = engine::World::get().findWithTag(Slot_Manager::kTag)) {
    slot_Manager = g->getComponent<Slot_Manager>();
    slot_ResultManager = g->getComponent<Slot_ResultManager>();
  }
}

// Each visible cell is drawn here, uniformly and independently; the reels' pictures never count.
void Slot_ResultTile::start() {
  // The column number is read here and not in awake, as Slot_Manager sets it after making the
  // copy.
  auto* manager = NEED(slot_Manager);
  if (!manager || manager->iconsSpriteCollection.empty()) return;
  const auto& icons = manager->iconsSpriteCollection;
  if (auto* results = NEED(slot_ResultManager);
      results && resultTileId >= 0 && resultTileId < Slot_Manager::kColumns)
    results->columns[size_t(resultTileId)] = this;
  for (size_t i = 0; i < resultSprites.size(); ++i) {
    const std::string& icon = icons[size_t(engine::Random::range(0, int(icons.size())))];
    if (auto* r = resultSprites[i].get()) r->setSprite(icon);
    // The first sprite gets a picture but is neither recorded nor journalled; sprite 1 is row 0.
    if (i == 0) continue;
    if (auto* results = NEED(slot_ResultManager))
      results->recordCell(int(i) - 1, resultTileId, faceIndexFromSpriteName(icon));
    TurnJournal::drew(SceneNames::slot, faceIndexFromSpriteName(icon));
  }
}

void Slot_ResultTile::doneResultAnimation() {
  // Slot_Manager sets this count back to 0 on GAMEOVER, ready for the next spin.
  if (++Slot_Manager::totalSpinCompleted() != Slot_Manager::kColumns) return;
  if (auto* results = NEED(slot_ResultManager)) {
    results->checkResult();
    results->calculateTotalWin();
  }
  // Announced last, since subscribers pay, draw and record from the finished evaluation.
  slotScene_GameStateManager->SetGameState(Slot_GameState::GAMEOVER);
}

}  // namespace game
