#pragma once
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

class RectTransform;

// Sizes a dialog's card from the screen's short side, whatever its canvas follows (a table's
// canvas follows its board), and keeps it clear of the screen's edges: every interface pass its
// scale is set so that its canvas size is drawn at kReference of the short side, or smaller
// where that would come nearer an edge than kMargin of the short side. A pop-in on the same
// object grows to this scale.
class FitOnScreen : public Component {
 public:
  static constexpr float kReference = 1080;  // the short side, in canvas units, a card is made for
  static constexpr float kMargin = 0.04f;

  // A card too tall to be drawn at its size folds at foldAt (canvas units under its top): what
  // stands lower moves up, beside what is above it as a second column when the screen has the
  // width, else onto a second page that nextPage and previousPage turn to and back (shown only
  // then). The card's title and what hangs from its bottom stay. 0: it never folds.
  float foldAt = 0;
  Ref<GameObject> nextPage, previousPage;

  enum class Fold { None, Beside, Pages };
  void showPage(int page);
  // The scale the card rests at on the screen as it is now.
  float restingScale() const;

 protected:
  void onEnable() override;
  void onGUI() override;
  void onDisable() override { applied_ = 0; }

 private:
  struct Part {
    Ref<GameObject> element;
    Vec2 at;          // its anchored position unfolded
    float left, top;  // its box's corner from the card's top left, unfolded (down positive)
    bool second;      // below the fold
    bool shown;       // active unfolded
  };
  void plan();
  Fold wanted() const;
  void arrange(Fold f);
  float scaleFor(Vec2 size) const;

  float applied_ = 0;  // the scale last set; 0: none since it was shown
  Fold fold_ = Fold::None;
  bool planned_ = false;
  std::vector<Part> parts_;
  Vec2 size_{}, folded_{};  // the card unfolded, and folded into one column
  float up_ = 0;            // how far the second column moves up
};

}  // namespace engine
