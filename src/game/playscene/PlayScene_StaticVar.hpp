#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/ProcessState.hpp"
#include "game/rules/Turns.hpp"

namespace game {

// The classic table's turn data, shared by the scene's components for the whole process.
class PlayScene_StaticVar {
 public:
  PlayScene_StaticVar() = delete;
  using Faces = std::array<int32_t, 6>;

  static Faces& diceValueArray() { return data().diceValueArray; }
  static Faces& totalDiceOccurances() { return data().totalDiceOccurances; }
  static Faces& betAmount() { return data().betAmount; }
  static int32_t& netWin() { return data().netWin; }
  // The throw under way or last thrown, decided whole at the press: the dice only show it.
  static rules::ClassicThrow& thrown() { return data().thrown; }
  // The wallet could not take the whole of the turn's win: it is at its top.
  static bool& walletFull() { return data().walletFull; }
  static Faces& totalWinInEach() { return data().totalWinInEach; }
  // What the turn did to the wallet: what it paid in, less the stakes.
  static int32_t& turnNet() { return data().turnNet; }
  static int32_t& totalReturningBetAmount() { return data().totalReturningBetAmount; }
  static int32_t& totalNumbersOfCoinAnimationCompleted() {
    return data().totalNumbersOfCoinAnimationCompleted;
  }

  // The six stakes added up, held within the 32-bit range.
  static int32_t getTotalBetAmount();
  static void resetVariableAtBeginning();
  static void resetBeforeSpin();
  static bool canPlace2XBet();
  static bool canRePlay();
  // A face on two or more dice with a stake: it pays, and its dice and button are framed.
  static bool facePays(size_t face);

 private:
  struct Data {
    Faces diceValueArray{};
    Faces totalDiceOccurances{};
    Faces betAmount{};
    int32_t netWin = 0;
    rules::ClassicThrow thrown;
    bool walletFull = false;
    Faces totalWinInEach{};
    int32_t turnNet = 0;
    int32_t totalReturningBetAmount = 0;
    int32_t totalNumbersOfCoinAnimationCompleted = 0;
  };
  static Data& data() { return engine::processWide<Data>(); }
};

}  // namespace game
