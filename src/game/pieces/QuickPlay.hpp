#pragma once

namespace game {

// The player's quick-play switch, kept in the store. On, a table's reveal waits less: the classic
// dice turn together, the reels stop closer together and the chips fly faster. What is drawn, in
// what order, and every stored value stay the same; only the waiting changes.
struct QuickPlay {
  QuickPlay() = delete;
  static bool on();
  static void setOn(bool on);
};

// The roller's own switch, kept in the store: on, a throw is one volley instead of six, and the
// dice are sorted and the roll button back sooner; they fall, settle and are read as ever.
struct QuickRoll {
  QuickRoll() = delete;
  static bool on();
  static void setOn(bool on);
};

}  // namespace game
