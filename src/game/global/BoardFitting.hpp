#pragma once
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

// The orthographic size that fits the whole board on the screen: its height when the screen is
// at least as wide as the board, proportionally, else its width.
float fittedOrthographicSize(float screenWidth, float screenHeight, float boardWidth, float boardHeight);

// Sets the camera so the board (the rink's sprite) fits the screen.
void fitRinkSize(engine::Camera& camera, const engine::SpriteRenderer& rink);

// Moves an interface element onto the screen point of a world anchor.
void fixWorldPointToScreenPoint(engine::Camera& camera, const engine::Transform& anchor,
                                engine::RectTransform& element);

// One anchored element: the world point and the element that follows it.
struct AnchorPair {
  engine::Ref<engine::GameObject> world;
  engine::Ref<engine::GameObject> element;
};
void fixWorldPointsToScreenPoints(engine::Camera& camera, const std::vector<AnchorPair>& pairs);

}  // namespace game

namespace game {

// Keeps the interface element on its own object at the screen point of a board point, every
// interface pass; for elements a scene places on its board beyond its fixer's list.
class BoardAnchor : public engine::Component {
 public:
  engine::Ref<engine::GameObject> world;

 protected:
  void onGUI() override;
};

}  // namespace game

namespace game {

// A table's camera fixer: every interface pass it fits the camera to the board (the rink), then
// keeps the scene's anchored elements on their board points. A scene's fixer names its pairs.
class TableCameraFixer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> rink;

 protected:
  void onGUI() override;
  void fitRinkSize();
  void fixWorldPointToScreenPoint();
  // The scene's anchor pairs, world point then element.
  virtual std::vector<AnchorPair> anchors() const = 0;

 private:
  std::vector<AnchorPair> pairs_;  // gathered at the first pass: the scene sets them before
  bool gathered_ = false;
};

}  // namespace game
