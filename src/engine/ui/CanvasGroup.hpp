#pragma once
#include "engine/core/Component.hpp"

namespace engine {

// Opacity, and whether taps go through, for a whole panel and its children.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a);
  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  float alpha_ = 1;
};

}  // namespace engine
