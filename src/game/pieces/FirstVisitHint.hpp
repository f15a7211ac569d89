#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

// A table's first-visit hint: one short line beside the control to use first, with an arrow at
// it, over or under the control and moved along it to where it covers no label and no button.
// It goes at the player's first press, which still reaches what it was pressed on, and is never
// shown on that table again (kept in the store from that press).
class FirstVisitHint : public engine::Component {
 public:
  std::string targetPath;  // the control pointed at, found once it exists
  engine::Ref<engine::GameObject> target;
  bool below = false;  // under the control, pointing up, where there is room; else over it
  std::string table;

  static FirstVisitHint* placeIn(engine::GameObject* canvas, std::string_view table,
                                 const std::string& targetPath, const std::string& text, bool below = false);
  static std::string keyFor(std::string_view table);

 protected:
  void awake() override;
  void onGUI() override;
  void update() override;

 private:
  uint64_t pressesAtStart_ = 0;
  // Where the hint was last placed for, so it is worked out again only when that changes.
  engine::Rect placedFor_{};
  int placedWidth_ = 0, placedHeight_ = 0;
  int64_t placedAt_ = -1000;  // the frame it was last worked out in
  enum class Side { Over, Under, Left, Right };
  float arrowTurn_ = 0;  // degrees: the arrow's picture points down
  void setArrow(Side side);
};

}  // namespace game
