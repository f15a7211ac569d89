#pragma once
#include <string>
#include <vector>

namespace game {

// The help's worked turns and odds, written from what the rules make of each turn, so a rule
// that changes changes what the help says.
class WorkedExamples {
 public:
  WorkedExamples() = delete;
  // The classic rules card: one stake on a face that shows on three dice, and the odds.
  static std::string classicCard();
  static std::string classicOdds();
  // The help's worked turns, a table each.
  static std::string classic();
  static std::string bank();
  static std::string slot();
  // What each worked turn shows, as pictures: the dice, reels or top row it speaks of, the faces
  // that paid marked (the roller's: its sorted dice, the framed doubles marked).
  struct Shown {
    std::vector<int> faces;
    std::vector<bool> paid;
  };
  static Shown classicShown();
  static Shown bankShown();
  static Shown slotShown();
  static Shown rollerShown();
  // The slot machine's steps, with what each line pays; and the menu help's paragraph on it.
  static std::string slotSteps();
  static std::string slotHelp();
};

}  // namespace game
