/*
 * Settles the turn once the table enters CALCULATE_RESULT. Dice counts and stakes go through the
 * payout rule, its figures land in the shared turn data, and endTurn pays the wallet and takes the
 * turn's record. RESULT_CALCULATED is set last, because its listeners read those figures.
 */
#include "game/playscene/PlayScene_CalculateResult.hpp"

#include "game/ads/InterstitialHooks.hpp"
#include "game/global/SceneNames.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/rules/FacePays.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

void PlayScene_CalculateResult::HandleOnPlayStateChange() {
  if (state() != PlaySceneGameState::CALCULATE_RESULT) return;
  interstitialTurnEnds("PlayScene");
  using S = PlayScene_StaticVar;
  rules::FaceCounts counts{};
  rules::Stakes stakes{};
  for (size_t f = 0; f < 6; ++f) {
    counts[f] = S::totalDiceOccurances()[f];
    stakes[f] = S::betAmount()[f];
  }
  const rules::Payout payout = rules::payout(counts, stakes);
  for (size_t f = 0; f < 6; ++f)
    if (S::facePays(f)) S::totalWinInEach()[f] = StaticVar_Global::saturate(payout.winInEach[f]);
  S::netWin() = StaticVar_Global::saturate(payout.win);
  S::totalReturningBetAmount() = StaticVar_Global::saturate(payout.back);
  TurnRecord turn;
  turn.faces.assign(S::diceValueArray().begin(), S::diceValueArray().end());
  turn.stakes = stakes;
  turn.coins = payout.net();
  const int64_t due = payout.win + payout.back;
  const int64_t paid = TurnHistory::endTurn(SceneNames::classic, due, turn);
  S::walletFull() = paid < due;
  // Counts what the wallet really took: with 300 due, 250 paid and 100 staked, walletFull is true
  // and turnNet is 150, not 200.
  S::turnNet() = StaticVar_Global::saturate(paid - payout.staked);
  playScene_GameStateManager->SetGameState(PlaySceneGameState::RESULT_CALCULATED);
}

}  // namespace game
