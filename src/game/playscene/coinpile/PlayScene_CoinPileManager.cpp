/*
 * Turns a result into coin flights and counts the faces that are done. Losing faces count at once
 * and paying ones when their pile has landed; whichever side counts the sixth face moves the game
 * to GAMEOVER, which resets the counters for the next turn.
 */
#include "game/playscene/coinpile/PlayScene_CoinPileManager.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/pieces/LosingBeat.hpp"
#include "game/playscene/PlayScene_AudioPlayer.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPile.hpp"

namespace game {

void PlayScene_CoinPileManager::awake() {
  coinOriginatingPositions = {};
  nextCoinPileNumber = 0;
  if (auto* a = engine::World::get().findWithTag(PlayScene_AudioPlayer::kTag))
    playScene_AudioPlayer = a->getComponent<PlayScene_AudioPlayer>();
}

void PlayScene_CoinPileManager::HandleOnPlayStateChange() {
  using S = PlayScene_StaticVar;
  if (state() == PlaySceneGameState::GAMEOVER) {
    S::totalNumbersOfCoinAnimationCompleted() = 0;
    nextCoinPileNumber = 0;
    return;
  }
  if (state() != PlaySceneGameState::RESULT_CALCULATED) return;
  for (size_t i = 0; i < 6; ++i) {
    if (S::totalWinInEach()[i] < 1) {
      // If faces 0 and 3 pay, this loop counts four and their two piles add the rest.
      S::totalNumbersOfCoinAnimationCompleted() += 1;
      if (S::totalNumbersOfCoinAnimationCompleted() == 6) {
        if (auto* a = NEED(playScene_AudioPlayer)) a->playLostSound();
        // The net is widened before its sign is turned, so even the lowest 32-bit value can be
        // negated; a net of -50 is passed as 50.
        if (auto* beat = NEED(losingBeat)) beat->play(-int64_t(S::turnNet()));
        playScene_GameStateManager->SetGameState(PlaySceneGameState::GAMEOVER);
      }
      continue;
    }
    // Piles are handed out in order of payment, not by face: if faces 1 and 4 pay, they use piles
    // 0 and 1.
    if (size_t(nextCoinPileNumber) >= playSceneCoinPile.size()) continue;
    auto* pile = playSceneCoinPile[size_t(nextCoinPileNumber)].get();
    if (!pile) continue;
    auto* from = coinOriginatingPositions[i].get();
    auto* fromRect = from ? from->getComponent<engine::RectTransform>() : nullptr;
    if (auto* rt = pile->gameObject().getComponent<engine::RectTransform>(); rt && fromRect)
      rt->setScreenPosition(fromRect->screenPosition());
    // Set before the reward call, which looks up the winnings by this index.
    pile->currentDiceNumber = int(i);
    pile->rewardPileOfCoin();
    nextCoinPileNumber += 1;
  }
}

}  // namespace game
