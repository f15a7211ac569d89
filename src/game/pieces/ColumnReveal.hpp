#pragma once
#include <functional>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"

namespace game {

// A reel column's reveal: its cells drop the last stretch into place with a small bounce, as if
// the reel had just caught, then onEnd runs once. Plays from the column's first frame.
class ColumnReveal : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cells;
  float drop = 0;  // world units the cells start above their rest
  double duration = 0.35;
  std::function<void()> onEnd;

 protected:
  void start() override;
};

}  // namespace game
