#include "game/playscene/PlayScene_CalculateResult.hpp"

#include "game/ads/InterstitialHooks.hpp"
#include "game/global/SceneNames.hpp"
#include "game/global/StaticVar_Global.hpp"
#include "game/global/TurnHistory.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"

namespace game {

void PlayScene_CalculateResult::HandleOnPlayStateChange() {
  if (state() != PlaySceneGameState::CALCULATE_RESULT) return;
  interstitialTurnEnds("PlayScene");
  using S = PlayScene_StaticVar;
  // Computed wide: six dice times a 32-bit stake does not fit in 32 bits.
  int64_t net = 0, returning = 0, staked = 0;
  TurnRecord turn;
  turn.faces.assign(S::diceValueArray().begin(), S::diceValueArray().end());
  for (size_t f = 0; f < 6; ++f) {
    turn.stakes[f] = S::betAmount()[f];
    staked += S::betAmount()[f];
    if (S::facePays(f)) {
      int64_t win = int64_t(S::totalDiceOccurances()[f]) * S::betAmount()[f];
      S::totalWinInEach()[f] = StaticVar_Global::saturate(win);
      net += win;
      returning += S::betAmount()[f];
    }
  }
  S::netWin() = StaticVar_Global::saturate(net);
  S::totalReturningBetAmount() = StaticVar_Global::saturate(returning);
  StaticVar_Global::addToBalance(net + returning);
  turn.coins = net + returning - staked;  // the stakes left the wallet when they were placed
  TurnHistory::saveWithWallet(SceneNames::classic, turn);
  playScene_GameStateManager->SetGameState(PlaySceneGameState::RESULT_CALCULATED);
}

}  // namespace game
