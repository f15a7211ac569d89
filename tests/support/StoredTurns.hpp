#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/wallet/TurnHistory.hpp"
#include "support/GameProcess.hpp"

namespace testing_support {

// The stored wallet and a table's history, as a new start of the real game reads them (an open
// turn is completed there first).
struct StoredTurns {
  int64_t wallet = -1;
  std::vector<game::TurnRecord> turns;
  bool operator==(const StoredTurns&) const = default;
};

inline StoredTurns startAndRead(const std::string& data, const std::string& table) {
  std::string key = "turnHistory." + table;
  std::string out = runGame(data, "print wallet\nstore get " + key + "\n");
  StoredTurns s;
  size_t at = out.find(key + ' ');
  if (out.rfind("wallet ", 0) != 0 || at == std::string::npos) {
    ADD_FAILURE() << out;
    return s;
  }
  s.wallet = std::stoll(out.substr(7));
  s.turns = game::TurnHistory::decode(out.substr(at + key.size() + 1));
  return s;
}

}  // namespace testing_support
