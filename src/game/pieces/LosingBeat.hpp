#pragma once
#include <cstdint>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"

namespace game {

// A losing turn's own short beat, for any table: "No win" and the coins lost, large on a dark
// backing of its own over the table's result display, which gives a small shake; it fades out
// after a moment.
class LosingBeat : public engine::Component {
 public:
  static constexpr const char* kText = "No win";
  static constexpr double kShownSeconds = 1.5;
  engine::Ref<engine::CanvasGroup> group;       // the line, shown and faded
  engine::Ref<engine::Text> lostText;           // "−60"
  engine::Ref<engine::GameObject> shakeTarget;  // shaken a little (the result display)

  // The beat's line as "NoWin" in parent, with "Label" and "Lost"; the digits are fontSize.
  static LosingBeat* placeIn(engine::GameObject* parent, const engine::widgets::Place& at, float fontSize);
  // Plays the beat for a turn that lost this many coins (none: only "No win").
  void play(int64_t lost);
};

}  // namespace game
