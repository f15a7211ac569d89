#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.hpp"
#include "game/rules/Turns.hpp"

namespace game {

// A turn from the moment it cannot be taken back (the throw, the spin) to the save that ends it,
// kept in the store under one key per table: its stakes, the wallet before it and its whole
// outcome, decided at the press. A game stopped in between finds it at the next start and ends the
// turn there exactly as the player was being shown it, so a turn is never lost, never drawn
// again, and never undone by closing the game on a bad first die.
struct TurnJournalEntry {
  int64_t walletBefore = 0;     // the wallet with the stakes still in it
  std::vector<int64_t> stakes;  // the table's stakes, in its own order
  std::vector<int> draws;       // the outcome, in the order the table shows it
  // A journal of this game holds the whole outcome; one left by an earlier version of it may hold
  // only the values drawn before the stop.
  bool whole = true;

  bool operator==(const TurnJournalEntry&) const = default;
};

class TurnJournal {
 public:
  TurnJournal() = delete;

  static std::string keyFor(std::string_view table);
  // The turn begins: its journal is saved with the wallet, the stakes out of it, in one write.
  // Returns the store's ticket for that write: the outcome is shown once it is written.
  static uint64_t open(std::string_view table, TurnJournalEntry entry);
  static uint64_t open(const rules::ClassicThrow& turn, int64_t walletBefore);
  static uint64_t open(const rules::SlotSpin& turn, int64_t walletBefore);
  static uint64_t open(const rules::BankTurn& turn, int64_t walletBefore);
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
