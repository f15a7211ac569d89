#pragma once
#include <array>

#include "engine/base/ProcessState.hpp"

namespace game {

// The dice roller's shared data for the whole process: the current throw's readings and the
// throw's strength.
class Simulate_StaticVar {
 public:
  Simulate_StaticVar() = delete;
  using PerDie = std::array<bool, 6>;
  using Six = std::array<int, 6>;

  static constexpr float forceAmount = 20;   // each push, an impulse
  static constexpr float torqueAmount = 50;  // each twist, an impulse
  static constexpr int moveTimes = 6;        // volleys a throw
  static constexpr int kDiceSets = 3;

  static PerDie& isSleepingDice() { return data().isSleepingDice; }
  static Six& totalDiceOccurances() { return data().totalDiceOccurances; }
  static Six& diceValueArray() { return data().diceValueArray; }
  static Six& sortedDiceValueArray() { return data().sortedDiceValueArray; }
  static int& numberOfDiceSorted() { return data().numberOfDiceSorted; }
  static int& totalDiceResultCalculated() { return data().totalDiceResultCalculated; }

  // Some face shows on two or more dice of the throw.
  static bool isAtleaseOneDouble();
  // The chosen dice set; a stored value that is no set reads as the first.
  static int getChoosenDice();
  // The chosen background of `count`; a stored value that is none of them reads as the first.
  static int getChoosenBackground(int count);
  static void setChoosenDice(int i);
  static void setChoosenBackground(int i);

 private:
  struct Data {
    PerDie isSleepingDice{};
    Six totalDiceOccurances{};
    Six diceValueArray{};
    Six sortedDiceValueArray{};
    int numberOfDiceSorted = 0;
    int totalDiceResultCalculated = 0;
  };
  static Data& data() { return engine::processWide<Data>(); }
};

}  // namespace game
