#include "game/pieces/ColumnReveal.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace game {

void ColumnReveal::start() {
  engine::GameObject* c = NEED(cells);
  if (!c) {
    if (onEnd) onEnd();  // the turn must not wait for a reveal that cannot play
    return;
  }
  engine::Transform& t = c->transform();
  engine::Vec3 rest = t.localPosition();
  t.setLocalPosition({rest.x, rest.y + drop, rest.z});
  auto tween = engine::tween::localMoveY(t, rest.y, duration);
  tween->setEase(engine::Ease::OutBack).link(lifeToken());
  tween->onComplete([this] {
    if (onEnd) onEnd();
  });
}

}  // namespace game
