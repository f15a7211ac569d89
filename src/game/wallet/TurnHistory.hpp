#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.hpp"

namespace game {

// One finished turn of a table, as its history panel shows it.
struct TurnRecord {
  int64_t time = 0;                           // seconds since the epoch, by the game's clock
  std::array<int64_t, 6> stakes{};            // coins on each face (the bank's table: all its seats')
  std::vector<std::array<int64_t, 6>> seats;  // the bank's table, two seats or more: each one's
  std::vector<int> faces;                     // the dice or reels; the slot's grid row by row; -1 no face
  std::vector<int> payingLines;               // the slot machine's lines that paid, 0 to 4
  int64_t coins = 0;                          // what the turn changed in the wallet: won above 0, lost below

  bool operator==(const TurnRecord&) const = default;
};

// The last turns of each table, kept in the settings store as text under one key per table. A
// table writes its new record in the same transaction as the wallet save that ends the turn, so
// the two never disagree, even after a kill.
class TurnHistory {
 public:
  TurnHistory() = delete;
  static constexpr size_t kKept = 10;

  // The store key of a table's turns, from the table's scene name.
  static std::string keyFor(std::string_view table);
  // Oldest first; a damaged line is left out, never read as a turn.
  static std::vector<TurnRecord> read(std::string_view table);
  // The store value holding the table's turns with `turn` added (the oldest dropped past
  // kKept): given to the wallet save, or written alone by a table without coins.
  static std::pair<std::string, engine::SettingsStore::Value> withTurn(std::string_view table,
                                                                       const TurnRecord& turn);
  // What ends a table's turn, for the wallet's change that pays it: `turn` (stamped now) added to
  // the table's turns, and its journal cleared.
  static std::vector<std::pair<std::string, engine::SettingsStore::Value>> ending(std::string_view table,
                                                                                  TurnRecord turn);
  // Ends a table's turn: what it pays (due) into the wallet, saved with `turn`, the table's stats
  // and the journal cleared in one transaction. A wallet at its top takes only what it has room for, and the
  // record says what it really gained. Returns what was paid.
  static int64_t endTurn(std::string_view table, int64_t due, TurnRecord turn);
  // A table without coins (the roller) writes its turn alone.
  static void save(std::string_view table, TurnRecord turn);

  static std::string encode(const std::vector<TurnRecord>& turns);
  static std::vector<TurnRecord> decode(std::string_view text);
};

}  // namespace game
