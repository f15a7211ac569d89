#pragma once
#include "engine/core/Component.hpp"

namespace engine {

// Sizes a dialog's card from the screen's short side, whatever its canvas follows (a table's
// canvas follows its board), and keeps it clear of the screen's edges: every interface pass its
// scale is set so that its canvas size is drawn at kReference of the short side, or smaller
// where that would come nearer an edge than kMargin of the short side. A pop-in on the same
// object grows to this scale.
class FitOnScreen : public Component {
 public:
  static constexpr float kReference = 1080;  // the short side, in canvas units, a card is made for
  static constexpr float kMargin = 0.04f;

  // The scale the card rests at on the screen as it is now.
  float restingScale() const;

 protected:
  void onGUI() override;
  void onDisable() override { applied_ = 0; }

 private:
  float applied_ = 0;  // the scale last set; 0: none since it was shown
};

}  // namespace engine
