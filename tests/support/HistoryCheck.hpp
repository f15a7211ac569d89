#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace testing_support {

// What a table's history must hold after the turns played (oldest first, as the test saw them):
// the last ten in order, each with its stakes, outcome and coins; times never going back.
inline void expectLastTen(std::string_view table, const std::vector<game::TurnRecord>& played) {
  ASSERT_GT(played.size(), game::TurnHistory::kKept);
  auto kept = game::TurnHistory::read(table);
  ASSERT_EQ(kept.size(), game::TurnHistory::kKept);
  size_t first = played.size() - kept.size();
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("turn " + std::to_string(first + i + 1));
    const game::TurnRecord& want = played[first + i];
    EXPECT_EQ(kept[i].stakes, want.stakes);
    EXPECT_EQ(kept[i].faces, want.faces);
    EXPECT_EQ(kept[i].payingLines, want.payingLines);
    EXPECT_EQ(kept[i].coins, want.coins);
    EXPECT_GT(kept[i].time, 0);
    if (i) {
      EXPECT_GE(kept[i].time, kept[i - 1].time);
    }
  }
}

}  // namespace testing_support
