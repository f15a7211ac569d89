#pragma once
#include <string>
#include <string_view>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/LineChart.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// A table's statistics since the last reset, read from the store each time it opens: turns
// played, coins staked, coins won, the biggest win and the return so far beside the table's own,
// and a chart of the wallet after each of the last hundred turns, with where it started dashed.
// The bank's table tells the bank's net and its edge in place of the coins won and the return.
class StatsPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel, empty;
  engine::Ref<engine::Text> turns, staked, won, biggest, returned, exact;
  engine::Ref<engine::Text> chartHigh, chartLow, chartStart, chartNow;
  engine::Ref<engine::LineChart> chart;
  std::string table;

  // The panel, closed, and its round button (showing a chart) kept on a board point.
  static StatsPanel* placeOnTable(engine::GameObject* canvas, engine::GameObject* board,
                                  std::string_view table, engine::Vec3 at);
  // The table's own return per coin staked (the bank's table: the bank's edge), as a fraction.
  static double exactReturn(std::string_view table);

  void open();
  void close();

 protected:
  void awake() override;
};

}  // namespace game
