#include "game/pieces/BoardFitting.hpp"

#include "engine/base/Screen.hpp"

namespace game {

float fittedOrthographicSize(float screenWidth, float screenHeight, float boardWidth, float boardHeight) {
  if (screenHeight <= 0 || boardHeight <= 0) return boardHeight * 0.5f;
  float rs = screenWidth / screenHeight;
  float rb = boardWidth / boardHeight;
  if (rs >= rb) return boardHeight * 0.5f;
  return (rb / rs) * (boardHeight * 0.5f);
}

void fitRinkSize(engine::Camera& camera, const engine::SpriteRenderer& rink) {
  engine::Vec2 e = rink.extents();
  camera.setOrthographicSize(fittedOrthographicSize(float(engine::Screen::width()),
                                                    float(engine::Screen::height()), 2 * e.x, 2 * e.y));
}

void fixWorldPointToScreenPoint(engine::Camera& camera, const engine::Transform& anchor,
                                engine::RectTransform& element) {
  engine::Vec3 p = camera.worldToScreenPoint(anchor.position());
  element.setScreenPosition({p.x, p.y});
}

void fixWorldPointsToScreenPoints(engine::Camera& camera, const std::vector<AnchorPair>& pairs) {
  for (const AnchorPair& pair : pairs) {
    engine::GameObject* w = pair.world.get();
    engine::GameObject* e = pair.element.get();
    if (!w || !e) continue;
    if (auto* rt = e->getComponent<engine::RectTransform>())
      fixWorldPointToScreenPoint(camera, w->transform(), *rt);
  }
}

}  // namespace game

namespace game {

void BoardAnchor::onGUI() {
  auto* cam = engine::Camera::main();
  auto* w = NEED(world);
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  if (cam && w && rt) fixWorldPointToScreenPoint(*cam, w->transform(), *rt);
}

}  // namespace game

namespace game {

void TableCameraFixer::onGUI() {
  fitRinkSize();
  fixWorldPointToScreenPoint();
}

void TableCameraFixer::fitRinkSize() {
  auto* cam = engine::Camera::main();
  if (cam && rink) game::fitRinkSize(*cam, *rink);
}

void AnchoringCameraFixer::fixWorldPointToScreenPoint() {
  auto* cam = engine::Camera::main();
  if (!cam) return;
  if (!gathered_) {
    pairs_ = anchors();
    gathered_ = true;
  }
  fixWorldPointsToScreenPoints(*cam, pairs_);
}

}  // namespace game

namespace game {

void AreaCameraFit::onGUI() {
  if (auto* cam = engine::Camera::main())
    cam->setOrthographicSize(fittedOrthographicSize(float(engine::Screen::width()),
                                                    float(engine::Screen::height()), width, height));
}

}  // namespace game
