#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// The classic table's turn data, shared by the scene's components for the whole process.
class PlayScene_StaticVar {
 public:
  PlayScene_StaticVar() = delete;
  using Faces = std::array<int32_t, 6>;

  static inline Faces diceValueArray{};
  static inline Faces totalDiceOccurances{};
  static inline Faces betAmount{};
  static inline int32_t netWin = 0;
  static inline Faces totalWinInEach{};
  static inline int32_t totalReturningBetAmount = 0;
  static inline int32_t totalNumbersOfCoinAnimationCompleted = 0;

  // The six stakes added up, held within the 32-bit range.
  static int32_t getTotalBetAmount();
  static void resetVariableAtBeginning();
  static void resetBeforeSpin();
  static bool canPlace2XBet();
  static bool canRePlay();
  // A face on two or more dice with a stake: it pays, and its dice and button are framed.
  static bool facePays(size_t face);
};

}  // namespace game
