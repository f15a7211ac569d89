#pragma once
#include <string>
#include <string_view>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

// A table's last ten turns, newest at the top, read from the store each time it opens: when, the
// stakes, what the dice or reels showed (the slot machine's paying lines marked), and the coins.
class HistoryPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel, rows, empty;
  std::string table;

  static HistoryPanel* placeIn(engine::GameObject* canvas, std::string_view table);

  void open();
  void close();

 protected:
  void awake() override;

 private:
  void fillRow(engine::GameObject* row, const TurnRecord& turn) const;
};

}  // namespace game
