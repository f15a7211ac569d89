/*
 * Tweens the object up to the position it has when start() runs, so it must already stand at its
 * seat, as addPlayers() arranges. Arrival is reported to MP_Player; without that component nothing
 * moves.
 */
#include "game/multiplayerscene/pieces/MP_WalkIn.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/multiplayerscene/pieces/MP_Player.hpp"

namespace game {

void MP_WalkIn::start() {
  auto* rt = gameObject().getComponent<engine::RectTransform>();
  auto* player = gameObject().getComponent<MP_Player>();
  if (!rt || !player) return;
  engine::Vec2 seat = rt->screenPosition();
  rt->setScreenPosition({seat.x, seat.y - rise});
  engine::Ref<MP_Player> ref(player);
  auto tween = engine::tween::screenMove(*rt, seat, duration);
  tween->setEase(engine::Ease::OutBack).link(lifeToken());
  tween->onComplete([ref] {
    if (auto* p = ref.get()) p->playerInFinalPosition();
  });
  if (auto* group = gameObject().getComponent<engine::CanvasGroup>()) {
    group->setAlpha(0);
    // The fade takes 0.36 of the default 0.6 seconds, so the player is opaque before it arrives.
    engine::tween::value(
        group, lifeToken(), [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 1,
        duration * 0.6);
  }
}

}  // namespace game
