#include "game/pieces/BoardFitting.hpp"

#include <algorithm>

#include "engine/base/Screen.hpp"
#include "engine/render/Sprites.hpp"
#include "game/pieces/WideLayout.hpp"

namespace game {

float fittedOrthographicSize(float screenWidth, float screenHeight, float boardWidth, float boardHeight) {
  if (screenHeight <= 0 || boardHeight <= 0) return boardHeight * 0.5f;
  float rs = screenWidth / screenHeight;
  float rb = boardWidth / boardHeight;
  if (rs >= rb) return boardHeight * 0.5f;
  return (rb / rs) * (boardHeight * 0.5f);
}

engine::Rect safeArea() {
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  const engine::Screen::Insets in = engine::Screen::safeInsets();
  return {in.left, in.bottom, std::max(1.0f, w - in.left - in.right), std::max(1.0f, h - in.top - in.bottom)};
}

float safeOrthographicSize(float boardWidth, float boardHeight) {
  const engine::Rect safe = safeArea();
  return fittedOrthographicSize(safe.w, safe.h, boardWidth, boardHeight) * float(engine::Screen::height()) /
         safe.h;
}

engine::Vec2 safeShift(const engine::Camera& camera) {
  const engine::Rect safe = safeArea();
  const float k = camera.pixelsPerUnit();
  if (k <= 0) return {};
  return {(float(engine::Screen::width()) / 2 - (safe.x + safe.w / 2)) / k,
          (float(engine::Screen::height()) / 2 - (safe.y + safe.h / 2)) / k};
}

void fitRinkSize(engine::Camera& camera, const engine::SpriteRenderer& rink) {
  engine::Vec2 e = rink.extents();
  camera.setOrthographicSize(safeOrthographicSize(2 * e.x, 2 * e.y));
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

void Rearrangement::place(engine::GameObject* point, engine::Vec3 at) {
  if (point) places_.emplace_back(point, at);
}

void Rearrangement::place(engine::GameObject* board, std::string_view spot, engine::Vec3 at) {
  place(board ? board->child(spot) : nullptr, at);
}

void Rearrangement::apply() {
  rests_.clear();
  for (auto& [point, at] : places_)
    if (engine::GameObject* g = point.get()) {
      rests_.emplace_back(point, g->transform().localPosition());
      g->transform().setLocalPosition(at);
    }
}

void Rearrangement::undo() {
  for (auto& [point, at] : rests_)
    if (engine::GameObject* g = point.get()) g->transform().setLocalPosition(at);
  rests_.clear();
}

void StandOn::onGUI() {
  auto* p = point.get();
  if (!p) return;
  engine::Vec3 want = p->transform().position(), at = transform().position();
  if (want.x != at.x || want.y != at.y) transform().setPosition({want.x, want.y, at.z});
}

}  // namespace game

namespace game {

void TableCameraFixer::onGUI() {
  fitRinkSize();
  fixWorldPointToScreenPoint();
}

void TableCameraFixer::arrange() {
  engine::SpriteRenderer* r = rink.get();
  if (!r) return;
  const bool wide = !landscape.picture.empty() && WideLayout::wideScreen();
  if (wide != wide_) {
    if (wide) {
      // From the portrait picture's own shape, so the points' rests are the builder's.
      layOut(0);
      portrait_ = r->sprite();
      landscape.moves.apply();
      r->setStretchBand(-1, -1);
      r->setSprite(landscape.picture);
      r->setSize(landscape.size);
      r->setOffset(landscape.centre);
    } else {
      landscape.moves.undo();
      r->setSprite(portrait_);
      r->clearSize();
      r->setOffset({});
    }
    wide_ = wide;
  }
  if (!wide_) stretchBoard();
}

void TableCameraFixer::stretchBoard() {
  engine::SpriteRenderer* r = rink.get();
  if (!r || mostStretch <= 1) return;
  engine::Vec2 natural = engine::Sprites::naturalSize(r->sprite()) * (1.0f / engine::Sprites::kPixelsPerUnit);
  if (natural.x <= 0 || natural.y <= 0 || engine::Screen::width() <= 0 || engine::Screen::height() <= 0)
    return;
  const engine::Rect safe = safeArea();
  layOut(std::clamp(natural.x * safe.h / safe.w, natural.y, natural.y * mostStretch));
}

// Grows the board to this height (0: the picture's own) and moves its points to match.
void TableCameraFixer::layOut(float height) {
  engine::SpriteRenderer* r = rink.get();
  if (!r || mostStretch <= 1) return;
  engine::Vec2 natural = engine::Sprites::naturalSize(r->sprite()) * (1.0f / engine::Sprites::kPixelsPerUnit);
  if (natural.x <= 0 || natural.y <= 0) return;
  if (height <= 0) height = natural.y;
  const float was = laidOut_ > 0 ? laidOut_ : natural.y;
  if (height == was) {
    laidOut_ = height;
    return;  // laid out for this screen already
  }
  if (bandFrom >= 0 && bandTo >= bandFrom) r->setStretchBand(bandFrom, bandTo);
  if (height == natural.y)
    r->clearSize();
  else
    r->setSize({natural.x, height});
  // Every point on the board moves from where the last height put it, so one made since (a reel's
  // stopped column) moves as well.
  auto inRow = [](const std::vector<engine::Ref<engine::GameObject>>& row, const engine::GameObject* g) {
    return std::any_of(row.begin(), row.end(), [g](const auto& p) { return p.get() == g; });
  };
  for (auto& child : r->gameObject().children()) {
    engine::GameObject* g = child.get();
    int row = inRow(topRow, g) ? 1 : inRow(bottomRow, g) ? -1 : 0;
    engine::Vec3 at = g->transform().localPosition();
    at.y = grownY(restY(at.y, row, was, natural), row, height, natural);
    g->transform().setLocalPosition(at);
  }
  laidOut_ = height;
}

float TableCameraFixer::grownY(float y, int row, float height, engine::Vec2 natural) const {
  const float grown = (height - natural.y) / 2;
  if (bandFrom >= 0 && bandTo >= bandFrom) {
    // The top edge's points above the band, the bottom edge's below it, the band between.
    const float top = natural.y * (0.5f - bandFrom), bottom = natural.y * (0.5f - bandTo);
    float k = top > bottom ? std::clamp((y - bottom) / (top - bottom), 0.0f, 1.0f) : 1;
    return y - grown + 2 * grown * k;
  }
  // The rows keep their distance from the board's top and bottom edges; the rest spreads half
  // as much as the board grows.
  return row == 1 ? y + grown : row == -1 ? y - grown : y * (1 + (height / natural.y - 1) / 2);
}

float TableCameraFixer::restY(float y, int row, float height, engine::Vec2 natural) const {
  const float grown = (height - natural.y) / 2;
  if (bandFrom >= 0 && bandTo >= bandFrom) {
    const float top = natural.y * (0.5f - bandFrom), bottom = natural.y * (0.5f - bandTo);
    if (y >= top + grown) return y - grown;
    if (y <= bottom - grown) return y + grown;
    return bottom + (y - (bottom - grown)) * (top - bottom) / (top - bottom + 2 * grown);
  }
  return row == 1 ? y - grown : row == -1 ? y + grown : y / (1 + (height / natural.y - 1) / 2);
}

void TableCameraFixer::fitRinkSize() {
  arrange();
  auto* cam = engine::Camera::main();
  if (!cam || !rink) return;
  game::fitRinkSize(*cam, *rink);
  // The camera looks at the landscape arrangement's centre, else where the scene put it, moved so
  // that point stands in the middle of the safe area.
  engine::Vec3 was = cam->transform().position();
  if (!cameraKnown_) sceneCamera_ = was;
  cameraKnown_ = true;
  engine::Vec3 at = wide_ ? rink->centre() : sceneCamera_;
  engine::Vec2 shift = safeShift(*cam);
  at = {at.x + shift.x, at.y + shift.y, was.z};
  if (was.x != at.x || was.y != at.y) cam->transform().setPosition(at);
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
  if (rest_.empty()) {
    for (auto& g : topRow)
      if (g) rest_.push_back({g, g->transform().localPosition(), 1});
    for (auto& g : bottomRow)
      if (g) rest_.push_back({g, g->transform().localPosition(), -1});
  }
  const bool wide = landscape.width > 0 && WideLayout::wideScreen();
  if (wide != wide_) arrange(wide);
  const float w = wide ? landscape.width : width, h = wide ? landscape.height : height;
  if (auto* cam = engine::Camera::main()) {
    cam->setOrthographicSize(safeOrthographicSize(w, h));
    // The area's middle in the middle of the safe area: along the camera's own right and up.
    engine::Vec2 s = safeShift(*cam);
    engine::Quat turn = transform().rotation();
    engine::Vec3 want = turn * engine::Vec3{1, 0, 0} * s.x + turn * engine::Vec3{0, 1, 0} * s.y;
    if (want != shifted_) {
      transform().setLocalPosition(transform().localPosition() - shifted_ + want);
      shifted_ = want;
    }
  }
  if (wide || rest_.empty()) return;
  const engine::Rect safe = safeArea();
  const float seen = std::max(height, width * safe.h / safe.w);
  const float out = (seen - height) / 2;
  if (out == movedOut_) return;  // the rows stand where this screen wants them already
  for (const Rest& p : rest_)
    if (engine::GameObject* g = p.point.get()) g->transform().setLocalPosition(p.at + up * (p.side * out));
  movedOut_ = out;
}

void AreaCameraFit::arrange(bool wide) {
  if (wide) {
    // The rows back where the builder put them, then the landscape's points.
    for (const Rest& p : rest_)
      if (engine::GameObject* g = p.point.get()) g->transform().setLocalPosition(p.at);
    movedOut_ = 0;
    landscape.moves.apply();
  } else {
    landscape.moves.undo();
  }
  // The camera looks along its own right (a tilted camera still has the world's x across).
  engine::Vec3 at = transform().localPosition();
  at.x += wide ? landscape.right : -landscape.right;
  transform().setLocalPosition(at);
  wide_ = wide;
}

}  // namespace game
