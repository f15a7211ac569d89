/*
 * Shows one reel's decided faces and, once the last reveal ends, moves the table to GAMEOVER.
 */
#include "game/multiplayerscene/MP_ResultTile.hpp"

#include "engine/core/World.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/MP_SlotManager.hpp"

namespace game {

void MP_ResultTile::awake() {
  mP_GameStateManager = &MP_GameStateManager::Instance();
  if (auto* g = engine::World::get().findWithTag(MP_SlotManager::kTag))
    mP_SlotManager = g->getComponent<MP_SlotManager>();
}

void MP_ResultTile::show() {
  const rules::BankTurn& turn = MP_Manager::turn();
  // The reel must be assigned before this call; at its default of -1 the sprites stay untouched.
  if (reel < 0 || size_t(reel) >= turn.reels.size()) return;
  const int faces[2] = {turn.above[size_t(reel)], turn.reels[size_t(reel)]};
  for (size_t i = 0; i < resultSprites.size(); ++i)
    if (auto* s = resultSprites[i].get()) s->setSprite(std::string(kFaceNames[size_t(faces[i])]));
}

// The first five calls only count. The sixth publishes the faces before GAMEOVER, so that state's
// handlers can read them, then zeroes the counter for the next turn.
void MP_ResultTile::doneResultAnimation() {
  if (++MP_SlotManager::totalSpinCompleted() != MP_SlotManager::kReels) return;
  MP_Manager::showTurn();
  mP_GameStateManager->SetGameState(MPGameState::GAMEOVER);
  MP_SlotManager::totalSpinCompleted() = 0;
}

}  // namespace game
