/*
 * Settles the decided throw in one pass: fills the turn's shared totals, pays the wallet through
 * the turn history, then moves the table on to RESULT_CALCULATED.
 */
#include "game/playscene/PlayScene_CalculateResult.hpp"

#include "game/ads/InterstitialHooks.hpp"
#include "game/global/SceneNames.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/rules/Turns.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnValues.hpp"

namespace game {

// The throw decided at the press is settled by its rule: the table shows what it pays.
void PlayScene_CalculateResult::HandleOnPlayStateChange() {
  if (state() != PlaySceneGameState::CALCULATE_RESULT) return;
  interstitialTurnEnds("PlayScene");
  using S = PlayScene_StaticVar;
  const rules::ClassicThrow& thrown = S::thrown();
  const rules::FaceCounts counts = rules::countFaces(thrown.dice);
  const rules::Payout payout = rules::settle(thrown);
  for (size_t f = 0; f < 6; ++f) {
    S::totalDiceOccurances()[f] = counts[f];
    // A face that does not pay keeps its old entry, so the array has to be zeroed between turns,
    // as the Re Play press does.
    if (S::facePays(f)) S::totalWinInEach()[f] = StaticVar_Global::saturate(payout.winInEach[f]);
  }
  S::netWin() = StaticVar_Global::saturate(payout.win);
  S::totalReturningBetAmount() = StaticVar_Global::saturate(payout.back);
  const TurnEnding ending = endingOf(thrown);
  const int64_t paid = TurnHistory::endTurn(SceneNames::classic, ending.due, ending.record);
  S::walletFull() = paid < ending.due;
  // Counts what was paid, not what was due: with 100 staked, 500 due and 300 paid, the net is 200
  // and walletFull is true.
  S::turnNet() = StaticVar_Global::saturate(paid - payout.staked);
  // Comes last because listeners, such as the win sound, read these totals in that state.
  playScene_GameStateManager->SetGameState(PlaySceneGameState::RESULT_CALCULATED);
}

}  // namespace game
