#pragma once
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "game/pieces/CoinFlight.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_CoinPileManager;

// Up to five coins that fly from a paying face to the total-win display, carrying its winnings.
class PlayScene_CoinPile : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::GameObject> finalPosition;
  int totalCoinsToAnimate = 0;
  int numberOfCoins = 0;
  std::vector<engine::Ref<engine::GameObject>> coins;
  engine::Ref<PlayScene_CoinPileManager> playScene_CoinPileManager;
  std::vector<int32_t> coinValue;
  int currentDiceNumber = 0;

  void rewardPileOfCoin();
  void resetPileOfCoin();
  void setVariables();
  // How winnings w are carried: w coins of 1 up to 5, else five coins, the last with the rest.
  static std::vector<int32_t> split(int32_t w);

 protected:
  void awake() override;
  void start() override;

 private:
  void onCoinAnimationCompleted(int landed);
  // Coins start 0.1 s apart, appear at once, fly 1 s, rest 0.1 s on the total and vanish.
  CoinFlight coinFlight_{
      {.stagger = 0.1, .fly = 1.0, .flyEase = engine::Ease::OutQuad, .turnUpright = false, .hold = 0.1}};
};

}  // namespace game
