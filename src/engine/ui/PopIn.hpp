#pragma once
#include "engine/core/Component.hpp"

namespace engine {

// A panel or dialog whose opening nothing else times pops in and out: each time it is shown it
// grows from a little smaller to its size (a FitOnScreen's, if it has one) in 0.15 s; when it is hidden, its
// last look fades and shrinks for 0.12 s (it is hidden at once: it takes no taps meanwhile).
class PopIn : public Component {
 public:
  static constexpr double kSeconds = 0.15;
  static constexpr float kFrom = 0.9f;
  static constexpr double kOutSeconds = 0.12;

  // While it grows: its size over the size it grows to; else 1.
  float passing() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float rest_ = 1;
  double began_ = -1;
};

}  // namespace engine
