#pragma once
#include "engine/core/Component.hpp"

namespace game {

// The status label's animation: while blinkIt is set, the label's text fades out and back about
// once a second.
class Simulate_LabelBlink : public engine::Component {
 public:
  static constexpr double kPeriod = 0.9;
  bool blinkIt = false;

 protected:
  void update() override;

 private:
  double phase_ = 0;
};

}  // namespace game
