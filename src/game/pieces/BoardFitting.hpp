#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

// The orthographic size that fits the whole board on the screen: its height when the screen is
// at least as wide as the board, proportionally, else its width.
float fittedOrthographicSize(float screenWidth, float screenHeight, float boardWidth, float boardHeight);

// The part of the screen bars and boards keep to: all of it less the phone's own bands (pixels,
// origin bottom left).
engine::Rect safeArea();
// The orthographic size that fits a board of this size into the safe area.
float safeOrthographicSize(float boardWidth, float boardHeight);
// How far (world units across and up the view) the camera moves so that what it looked at stands
// in the middle of the safe area.
engine::Vec2 safeShift(const engine::Camera& camera);

// Sets the camera so the board (the rink's sprite) fits the safe area.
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
  void onEnable() override { onGUI(); }  // a dialog shown stands in place before the next pass
  void onGUI() override;
};

}  // namespace game

namespace game {

// Points a second arrangement of a board gives other places: moved there, and back where each
// stood before.
class Rearrangement {
 public:
  // The point (a board's child spot, or any object) stands here in the arrangement.
  void place(engine::GameObject* point, engine::Vec3 at);
  void place(engine::GameObject* board, std::string_view spot, engine::Vec3 at);
  void apply();
  void undo();

 private:
  using Places = std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec3>>;
  Places places_;
  Places rests_;  // where the points stood before apply
};

}  // namespace game

namespace game {

// Keeps its object on a board point (x and y) every interface pass: for a thing made on a point
// the board's arrangement may move later (a stopped reel's tile on its window).
class StandOn : public engine::Component {
 public:
  engine::Ref<engine::GameObject> point;

 protected:
  void onGUI() override;
};

}  // namespace game

namespace game {

// A camera fixer that keeps the scene's anchored elements on their board points, every interface
// pass. A scene's fixer names its pairs.
class AnchoringCameraFixer : public engine::Component {
 protected:
  void onGUI() override { fixWorldPointToScreenPoint(); }
  void fixWorldPointToScreenPoint();
  // The scene's anchor pairs, world point then element.
  virtual std::vector<AnchorPair> anchors() const = 0;

 private:
  std::vector<AnchorPair> pairs_;  // gathered at the first pass: the scene sets them before
  bool gathered_ = false;
};

// A table's camera fixer: every interface pass it fits the camera to the board (the rink), then
// keeps the anchored elements on their board points.
class TableCameraFixer : public AnchoringCameraFixer {
 public:
  engine::Ref<engine::SpriteRenderer> rink;
  // How much taller than its picture the board may grow on a screen taller than it, so a tall
  // phone shows felt, not bands of wood: the rink stretches, the board points in topRow and
  // bottomRow keep their distance from its top and bottom edges, and its other points spread
  // half as much as the board grows. 1: the board keeps its picture's shape.
  float mostStretch = 1;
  std::vector<engine::Ref<engine::GameObject>> topRow, bottomRow;
  // Or a band of the rink (fractions of its height from the top) that alone stretches, for a
  // board whose picture has parts that must keep their shape (a cabinet's reel windows): the
  // board points above the band keep their distance from the top edge, those below from the
  // bottom edge, and no rows need naming.
  float bandFrom = -1, bandTo = -1;
  // The board's second arrangement, for a screen wider than tall: the rink drawn as its own
  // picture at its own size about another centre (where the camera looks), and the points named
  // standing elsewhere (the controls gathered in a column beside the board). The board's other
  // points stay put, so what stands on them (dice, reels, chips) needs no moving. No picture: one
  // arrangement for every screen.
  struct Landscape {
    std::string picture;
    engine::Vec2 size, centre;
    Rearrangement moves;
  } landscape;

 protected:
  void onGUI() override;
  // Arranges the board for the screen and fits the camera to it.
  void fitRinkSize();

 private:
  void arrange();
  void stretchBoard();
  void layOut(float height);
  // Where a board point whose place on the picture is restY stands on the board grown to height
  // (row: 1 top, -1 bottom, 0 between), and back.
  float grownY(float restY, int row, float height, engine::Vec2 natural) const;
  float restY(float grownY, int row, float height, engine::Vec2 natural) const;
  float laidOut_ = 0;  // the height the board's points stand for; 0: the picture's own
  bool wide_ = false;
  bool cameraKnown_ = false;
  engine::Vec3 sceneCamera_{};  // where the scene put the camera
  std::string portrait_;        // the rink's own picture
};

// Fits the camera to a world area of this size about the point it looks at, every interface
// pass: for a scene whose board is not one picture. Put it before the fixer that anchors.
class AreaCameraFit : public engine::Component {
 public:
  float width = 10, height = 10;
  // On a screen taller than the area these board points move out with the view's top and bottom
  // edges, so the bars on them stay at the screen's edges; `up` is a unit of view height in the
  // world (a tilted camera sees the board's depth foreshortened).
  std::vector<engine::Ref<engine::GameObject>> topRow, bottomRow;
  engine::Vec3 up{0, 1, 0};
  // On a screen wider than tall: an area this size, its centre `right` world units to the right
  // of where the camera looked (a column of controls beside the board), and the points named
  // standing elsewhere. No width: one arrangement for every screen.
  struct Landscape {
    float width = 0, height = 0, right = 0;
    Rearrangement moves;
  } landscape;

 protected:
  void onGUI() override;

 private:
  void arrange(bool wide);
  struct Rest {
    engine::Ref<engine::GameObject> point;
    engine::Vec3 at;  // where the builder put it
    float side;       // 1 the top row, -1 the bottom row
  };
  std::vector<Rest> rest_;  // gathered once
  float movedOut_ = 0;      // how far the rows stand out now
  bool wide_ = false;
  engine::Vec3 shifted_{};  // how far the camera stands moved for the safe area
};

}  // namespace game
