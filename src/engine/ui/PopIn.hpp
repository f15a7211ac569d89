#pragma once
#include "engine/core/Component.hpp"

namespace engine {

// A panel or dialog whose opening nothing else times pops in: each time it is shown it grows
// from a little smaller to its size in 0.15 s.
class PopIn : public Component {
 public:
  static constexpr double kSeconds = 0.15;
  static constexpr float kFrom = 0.9f;

 protected:
  void onEnable() override;
};

}  // namespace engine
