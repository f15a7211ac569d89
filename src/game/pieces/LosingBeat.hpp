#pragma once
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace game {

// A losing turn's own short beat, for any table: a "No win" line fades in over the board, the
// board's result display gives a small shake, and the line fades out after a second.
class LosingBeat : public engine::Component {
 public:
  static constexpr const char* kText = "No win";
  static constexpr double kShownSeconds = 1.2;
  engine::Ref<engine::CanvasGroup> group;       // the line, shown and faded
  engine::Ref<engine::GameObject> shakeTarget;  // shaken a little (the total-win display)

  void play();
};

}  // namespace game
