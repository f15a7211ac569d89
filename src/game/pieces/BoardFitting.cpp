#include "game/pieces/BoardFitting.hpp"

#include <algorithm>

#include "engine/base/Screen.hpp"
#include "engine/render/Sprites.hpp"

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
  stretchBoard();
  fitRinkSize();
  fixWorldPointToScreenPoint();
}

void TableCameraFixer::stretchBoard() {
  engine::SpriteRenderer* r = rink.get();
  if (!r || mostStretch <= 1) return;
  engine::Vec2 natural = engine::Sprites::naturalSize(r->sprite()) * (1.0f / engine::Sprites::kPixelsPerUnit);
  if (natural.x <= 0 || natural.y <= 0 || engine::Screen::width() <= 0 || engine::Screen::height() <= 0)
    return;
  if (rest_.empty()) {
    auto inRow = [](const std::vector<engine::Ref<engine::GameObject>>& row, const engine::GameObject* g) {
      return std::any_of(row.begin(), row.end(), [g](const auto& p) { return p.get() == g; });
    };
    for (auto& child : r->gameObject().children()) {
      engine::GameObject* g = child.get();
      int row = inRow(topRow, g) ? 1 : inRow(bottomRow, g) ? -1 : 0;
      rest_.push_back({g, g->transform().localPosition().y, row});
    }
  }
  const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
  const float height = std::clamp(natural.x / aspect, natural.y, natural.y * mostStretch);
  const bool banded = bandFrom >= 0 && bandTo >= bandFrom;
  if (banded) r->setStretchBand(bandFrom, bandTo);
  r->setSize({natural.x, height});
  const float grown = (height - natural.y) / 2, spread = 1 + (height / natural.y - 1) / 2;
  // The band's edges on the picture at rest, in board units.
  const float bandTop = natural.y * (0.5f - bandFrom), bandBottom = natural.y * (0.5f - bandTo);
  for (const Rest& p : rest_) {
    engine::GameObject* g = p.point.get();
    if (!g) continue;
    engine::Vec3 at = g->transform().localPosition();
    if (banded) {
      float k =
          bandTop > bandBottom ? std::clamp((p.y - bandBottom) / (bandTop - bandBottom), 0.0f, 1.0f) : 1;
      at.y = p.y - grown + 2 * grown * k;  // with the top edge above the band, the bottom below
    } else {
      // The rows keep their distance from the board's top and bottom edges.
      at.y = p.row == 1 ? p.y + grown : p.row == -1 ? p.y - grown : p.y * spread;
    }
    g->transform().setLocalPosition(at);
  }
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
  const float sw = float(engine::Screen::width()), sh = float(engine::Screen::height());
  if (auto* cam = engine::Camera::main())
    cam->setOrthographicSize(fittedOrthographicSize(sw, sh, width, height));
  if (topRow.empty() && bottomRow.empty()) return;
  if (rest_.empty()) {
    for (auto& g : topRow)
      if (g) rest_.push_back({g, g->transform().localPosition()});
    for (auto& g : bottomRow)
      if (g) rest_.push_back({g, g->transform().localPosition()});
  }
  const float seen = sh > 0 ? std::max(height, width * sh / std::max(sw, 1.0f)) : height;
  const float out = (seen - height) / 2;
  for (size_t i = 0; i < rest_.size(); ++i) {
    engine::GameObject* g = rest_[i].first.get();
    if (!g) continue;
    const float side = i < topRow.size() ? 1.0f : -1.0f;
    g->transform().setLocalPosition(rest_[i].second + up * (side * out));
  }
}

}  // namespace game
