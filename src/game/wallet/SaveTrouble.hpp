#pragma once
#include <string>
#include <vector>

namespace game {

// What the player must be told about their saved progress (a turn completed at the start, a void
// turn, damage the store found), kept as messages: the wallet and the store speak, and the notice
// of whichever scene is showing reads them, one after another.
class SaveTrouble {
 public:
  SaveTrouble() = delete;
  static void tell(std::string text);
  // The messages not shown yet, oldest first; taking one removes it.
  static bool waiting();
  static std::string take();
  // At start: when the store found its saved values damaged, what was kept of the wallet.
  static void tellWhatTheStoreFound();
};

}  // namespace game
