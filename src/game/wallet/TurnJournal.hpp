#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.hpp"

namespace game {

// A turn from the moment it cannot be taken back (the throw) to the save that ends it, kept in the
// store under one key per table: its stakes, the wallet before it and each outcome value as it is
// drawn. A game stopped in between finds it at the next start and completes the turn there, so a
// turn is never lost, and never undone by closing the game on a bad first die.
struct TurnJournalEntry {
  int64_t walletBefore = 0;     // the wallet with the stakes still in it
  std::vector<int64_t> stakes;  // the table's stakes, in its own order
  std::vector<int> draws;       // the outcome values drawn so far, in the order drawn

  bool operator==(const TurnJournalEntry&) const = default;
};

class TurnJournal {
 public:
  TurnJournal() = delete;

  static std::string keyFor(std::string_view table);
  // The turn begins: its journal is saved with the wallet, the stakes out of it, in one write.
  static void open(std::string_view table, TurnJournalEntry entry);
  // An outcome value has been drawn: the journal keeps it at once.
  static void drew(std::string_view table, int value);
  // The store value that clears the table's journal, for the save that ends the turn; nothing
  // when it holds none.
  static std::optional<std::pair<std::string, engine::SettingsStore::Value>> cleared(std::string_view table);
  // At start: every open journal is completed as its turn would have ended, and the player is told.
  static void completeOpenTurns();

  static std::string encode(const TurnJournalEntry& entry);
  // Null for a damaged text; stakesOnly then holds the stakes when those still read.
  static std::optional<TurnJournalEntry> decode(std::string_view text,
                                                std::vector<int64_t>* stakesOnly = nullptr);
};

}  // namespace game
