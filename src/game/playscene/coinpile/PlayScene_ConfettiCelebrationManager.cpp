/*
 * Creates a coneConfetti copy at each position that is set when the result arrives with
 * totalReturningBetAmount() above zero; other states and results do nothing.
 */
#include "game/playscene/coinpile/PlayScene_ConfettiCelebrationManager.hpp"

#include "engine/core/World.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"

namespace game {

void PlayScene_ConfettiCelebrationManager::HandleOnPlayStateChange() {
  if (state() != PlaySceneGameState::RESULT_CALCULATED || PlayScene_StaticVar::totalReturningBetAmount() <= 0)
    return;
  for (auto* at : {&instantiatePosition1, &instantiatePosition2, &instantiatePosition3})
    if (auto* p = at->get()) engine::instantiate(coneConfetti, p);
}

}  // namespace game
