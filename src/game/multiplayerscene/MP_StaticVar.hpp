#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/ProcessState.hpp"
#include "engine/services/Random.hpp"

namespace game {

// The computer-player table's shared numbers, for the whole process.
class MP_StaticVar {
 public:
  MP_StaticVar() = delete;
  // At or below this wallet the spin button offers the reward window; above it the computer
  // players size their stakes from the wallet.
  static constexpr int humanMinBalaceForShowingRewardVideo = 100;
  static constexpr int playersMinBalance = 1000;
  static constexpr int playersMaxBalance = 10000;  // exclusive
  // Below it a computer player is replaced before the next turn; at or below it, it stakes all.
  static constexpr int lowBalanceThreshold = 10;
  static constexpr int totalPlayers = 5;

  // Computer players that have finished walking in; betting starts at five.
  static int& counterPlayersInFinalPosition() { return data().counterPlayersInFinalPosition; }
  static int& totalPlayersToBet() { return data().totalPlayersToBet; }
  static int& totalPlayersBet() { return data().totalPlayersBet; }
  static int& totalAmountWonByPlayers() { return data().totalAmountWonByPlayers; }
  static bool& canBet() { return data().canBet; }
  // What the last settled turn did to the bank's wallet.
  static int64_t& bankNet() { return data().bankNet; }
  // The panel tint of seat i.
  static const std::array<engine::Color, 5>& playerBackgroundColor();

  static void resetStaticVariableOnStart();

  // Shuffles in place from the game's random source (so a seeded run repeats a visit); returns
  // the same array.
  template <class T>
  static std::vector<T>& ShuffleArray(std::vector<T>& array) {
    for (size_t m = array.size(); m >= 1; --m)
      std::swap(array[size_t(engine::Random::range(0, int(m)))], array[m - 1]);
    return array;
  }

 private:
  struct Data {
    int counterPlayersInFinalPosition = 0;
    int totalPlayersToBet = 0;
    int totalPlayersBet = 0;
    int totalAmountWonByPlayers = 0;
    bool canBet = true;
    int64_t bankNet = 0;
  };
  static Data& data() { return engine::processWide<Data>(); }
};

}  // namespace game
