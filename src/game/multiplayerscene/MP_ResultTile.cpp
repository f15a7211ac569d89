/*
 * Draws a reel's face as the tile starts, records it in the journal and the table's shared arrays,
 * and later counts the finished reveal. The sixth reveal sets GAMEOVER, on which the bank and the
 * players settle from those arrays.
 */
#include "game/multiplayerscene/MP_ResultTile.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/MP_SlotManager.hpp"
#include "game/wallet/TurnJournal.hpp"

namespace game {

void MP_ResultTile::awake() {
  mP_GameStateManager = &MP_GameStateManager::Instance();
  if (auto* g = engine::World::get().findWithTag(MP_SlotManager::kTag))
    mP_SlotManager = g->getComponent<MP_SlotManager>();
}

void MP_ResultTile::start() {
  auto* manager = NEED(mP_SlotManager);
  if (!manager || manager->iconsSpriteCollection.empty()) return;
  const auto& icons = manager->iconsSpriteCollection;
  std::string face;
  // Each pass overwrites face, so only the second sprite's draw is counted. A missing renderer
  // still uses up its draw.
  for (auto& r : resultSprites) {
    face = icons[size_t(engine::Random::range(0, int(icons.size())))];
    if (auto* s = r.get()) s->setSprite(face);
  }
  int f = faceIndexFromSpriteName(face);
  TurnJournal::drew(SceneNames::bank, f);
  // A negative index is journalled but left out of the counts, where it would index outside the
  // array.
  if (f >= 0) ++MP_Manager::finalResult()[size_t(f)];
  if (reel >= 0 && size_t(reel) < MP_Manager::reelFaces().size()) MP_Manager::reelFaces()[size_t(reel)] = f;
}

void MP_ResultTile::doneResultAnimation() {
  if (++MP_SlotManager::totalSpinCompleted() != MP_SlotManager::kReels) return;
  mP_GameStateManager->SetGameState(MPGameState::GAMEOVER);
  // Back to zero, or the next turn would never hit exactly six.
  MP_SlotManager::totalSpinCompleted() = 0;
}

}  // namespace game
