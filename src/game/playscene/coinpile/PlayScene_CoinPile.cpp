/*
 * Splits one face's winnings over a few coins, flies them to the total and adds each coin's share
 * as it lands. The manager sets currentDiceNumber and then calls rewardPileOfCoin(). The last
 * landing counts this face as finished, and the sixth finished face ends the turn.
 */
#include "game/playscene/coinpile/PlayScene_CoinPile.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPileManager.hpp"
#include "game/playscene/coinpile/PlayScene_TotalWin.hpp"

namespace game {

void PlayScene_CoinPile::awake() {
  numberOfCoins = int(gameObject().children().size());
}

void PlayScene_CoinPile::start() {
  coinValue.assign(size_t(numberOfCoins), 0);
  // Taking the smaller count keeps the range inside coins when the object has more children than
  // the list has entries.
  coinFlight_.setCoins(
      {coins.begin(), coins.begin() + std::min<ptrdiff_t>(numberOfCoins, ptrdiff_t(coins.size()))});
  resetPileOfCoin();
}

void PlayScene_CoinPile::resetPileOfCoin() {
  coinFlight_.reset();
}

std::vector<int32_t> PlayScene_CoinPile::split(int32_t w) {
  if (w < 1) return {};
  if (w <= 5) return std::vector<int32_t>(size_t(w), 1);
  std::vector<int32_t> v(5, w / 5);
  // The last coin takes the remainder so that the sum stays exact: 23 becomes 4, 4, 4, 4 and 7.
  v[4] = w / 5 + w % 5;
  return v;
}

void PlayScene_CoinPile::setVariables() {
  auto values = split(PlayScene_StaticVar::totalWinInEach()[size_t(currentDiceNumber) % 6]);
  totalCoinsToAnimate = std::min(int(values.size()), numberOfCoins);
  for (size_t i = 0; i < size_t(totalCoinsToAnimate) && i < coinValue.size(); ++i)
    coinValue[i] = values[i];
}

void PlayScene_CoinPile::rewardPileOfCoin() {
  resetPileOfCoin();
  // Must precede the flight, which needs the new coin count and whose landings read coinValue.
  setVariables();
  auto* target = NEED(finalPosition);
  auto* targetRect = target ? target->getComponent<engine::RectTransform>() : nullptr;
  std::optional<engine::Vec2> to;
  if (targetRect) to = targetRect->screenPosition();
  // The callback holds a Ref and checks it at each landing instead of using a raw this pointer.
  engine::Ref<PlayScene_CoinPile> self(this);
  coinFlight_.fly(totalCoinsToAnimate, to, [self](int landed) {
    if (auto* p = self.get()) p->onCoinAnimationCompleted(landed);
  });
}

void PlayScene_CoinPile::onCoinAnimationCompleted(int landed) {
  auto* manager = NEED(playScene_CoinPileManager);
  if (auto* total = manager ? manager->playScene_TotalWin.get() : nullptr)
    if (size_t(landed) < coinValue.size()) total->addBalanceToTotalWin(coinValue[size_t(landed)]);
  // Landings are numbered from 0, so with five coins number 4 closes the pile.
  if (landed + 1 == totalCoinsToAnimate) {
    PlayScene_StaticVar::totalNumbersOfCoinAnimationCompleted() += 1;
    // Faces that won nothing were already counted by PlayScene_CoinPileManager, so six means that
    // no face is left.
    if (PlayScene_StaticVar::totalNumbersOfCoinAnimationCompleted() == 6)
      playScene_GameStateManager->SetGameState(PlaySceneGameState::GAMEOVER);
  }
}

}  // namespace game
