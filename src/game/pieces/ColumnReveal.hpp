#pragma once
#include <functional>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"

namespace game {

// A reel column's reveal: its cells drop the last stretch into place with a small bounce, as if
// the reel had just caught, then onEnd runs once. Plays from the column's first frame.
class ColumnReveal : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cells;
  float drop = 0;  // world units the cells start above their rest
  double duration = 0.35;
  std::function<void()> onEnd;

  // The cells in place now and onEnd run, or at its first frame when it has not started yet.
  void finish();

 protected:
  void start() override;

 private:
  engine::TweenPtr drop_;
  bool finishing_ = false;
};

// Every column's reveal among these ends at once (a second tap on spin).
void finishReveals(const std::vector<engine::Ref<engine::GameObject>>& columns);

}  // namespace game
