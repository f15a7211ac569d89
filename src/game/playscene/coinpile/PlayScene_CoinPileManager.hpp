#pragma once
#include <array>
#include <vector>

#include "engine/base/Ref.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_CoinPile;
class PlayScene_TotalWin;
class PlayScene_AudioPlayer;
class LosingBeat;

// Sends a pile of coins from each paying face; ends the turn at once when nothing paid.
class PlayScene_CoinPileManager : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::GameObject> finalCoinTransform;
  int nextCoinPileNumber = 0;
  std::vector<engine::Ref<PlayScene_CoinPile>> playSceneCoinPile;
  engine::Ref<PlayScene_TotalWin> playScene_TotalWin;
  std::array<engine::Ref<engine::GameObject>, 6> coinOriginatingPositions;
  engine::Ref<LosingBeat> losingBeat;  // played with the lost sound

  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;

 private:
  engine::Ref<PlayScene_AudioPlayer> playScene_AudioPlayer;
};

}  // namespace game
