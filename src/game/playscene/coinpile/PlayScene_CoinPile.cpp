#include "game/playscene/coinpile/PlayScene_CoinPile.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPileManager.hpp"
#include "game/playscene/coinpile/PlayScene_TotalWin.hpp"

namespace game {

void PlayScene_CoinPile::awake() {
  numberOfCoins = int(gameObject().children().size());
}

void PlayScene_CoinPile::start() {
  initialRotation.assign(size_t(numberOfCoins), engine::Quat::identity());
  coinValue.assign(size_t(numberOfCoins), 0);
  for (size_t i = 0; i < size_t(numberOfCoins) && i < coins.size(); ++i)
    if (auto* c = coins[i].get()) initialRotation[i] = c->transform().rotation();
  resetPileOfCoin();
}

void PlayScene_CoinPile::resetPileOfCoin() {
  numberOfCoinsAnimationCompleted = 0;
  for (size_t i = 0; i < size_t(numberOfCoins) && i < coins.size(); ++i) {
    auto* c = coins[i].get();
    if (!c) continue;
    engine::tween::kill(c->transform());
    if (auto* rt = c->getComponent<engine::RectTransform>()) rt->setAnchoredPosition({});
    c->transform().setLocalPosition({});
    if (i < initialRotation.size()) c->transform().setRotation(initialRotation[i]);
    c->transform().setLocalScale({0, 0, 0});
  }
}

std::vector<int32_t> PlayScene_CoinPile::split(int32_t w) {
  if (w < 1) return {};
  if (w <= 5) return std::vector<int32_t>(size_t(w), 1);
  std::vector<int32_t> v(5, w / 5);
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
  setVariables();
  auto* target = finalPosition.get();
  auto* targetRect = target ? target->getComponent<engine::RectTransform>() : nullptr;
  engine::Ref<PlayScene_CoinPile> self(this);
  float d = 0;  // summed in single precision, 0.1 per coin
  for (int i = 0; i < totalCoinsToAnimate; ++i, d += 0.1f) {
    auto* c = coins[size_t(i)].get();
    auto* rt = c ? c->getComponent<engine::RectTransform>() : nullptr;
    if (!rt) continue;
    auto seq = engine::tween::sequence();
    seq->setTarget(&c->transform(), c->lifeToken());
    seq->appendInterval(d);
    seq->append(engine::tween::scale(c->transform(), 1, 0));
    auto move = targetRect ? engine::tween::screenMove(*rt, targetRect->screenPosition(), 1.0) : nullptr;
    if (move)
      seq->join(move);
    else
      seq->appendInterval(1.0);
    seq->appendInterval(0.1);
    seq->append(engine::tween::scale(c->transform(), 0, 0));
    seq->onComplete([self] {
      if (auto* p = self.get()) p->onCoinAnimationCompleted();
    });
  }
}

void PlayScene_CoinPile::onCoinAnimationCompleted() {
  auto* manager = playScene_CoinPileManager.get();
  if (auto* total = manager ? manager->playScene_TotalWin.get() : nullptr)
    if (size_t(numberOfCoinsAnimationCompleted) < coinValue.size())
      total->addBalanceToTotalWin(coinValue[size_t(numberOfCoinsAnimationCompleted)]);
  numberOfCoinsAnimationCompleted += 1;
  if (numberOfCoinsAnimationCompleted == totalCoinsToAnimate) {
    PlayScene_StaticVar::totalNumbersOfCoinAnimationCompleted() += 1;
    if (PlayScene_StaticVar::totalNumbersOfCoinAnimationCompleted() == 6)
      playScene_GameStateManager->SetGameState(PlaySceneGameState::GAMEOVER);
  }
}

}  // namespace game
