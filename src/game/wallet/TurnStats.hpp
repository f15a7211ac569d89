#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

// A table's turns since the last reset, summed: kept in the store under one key per table and
// written in the same transaction as the wallet save that ends each turn, as its history is.
struct TableStats {
  int64_t turns = 0;
  int64_t staked = 0;      // every stake of every turn (the bank's table: the seats' stakes)
  int64_t net = 0;         // what the turns changed in the wallet, summed
  int64_t biggestWin = 0;  // the most one turn gained; 0 when none gained
  // The wallet before the oldest turn charted, then after each charted turn, oldest first: at
  // most kCharted + 1 values.
  std::vector<int64_t> wallets;

  bool operator==(const TableStats&) const = default;
};

class TurnStats {
 public:
  TurnStats() = delete;
  static constexpr size_t kCharted = 100;

  static std::string keyFor(std::string_view table);
  // None when absent or damaged: a damaged text is never read as turns.
  static TableStats read(std::string_view table);
  // The stats with a turn added that left the wallet at walletAfter.
  static TableStats add(TableStats stats, const TurnRecord& turn, int64_t walletAfter);
  // The store value holding the table's stats with the turn added, for the turn's wallet save.
  static std::pair<std::string, engine::SettingsStore::Value> withTurn(std::string_view table,
                                                                       const TurnRecord& turn,
                                                                       int64_t walletAfter);

  static std::string encode(const TableStats& stats);
  static TableStats decode(std::string_view text);
};

}  // namespace game
