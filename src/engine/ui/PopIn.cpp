#include "engine/ui/PopIn.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

void PopIn::onEnable() {
  Transform& t = transform();
  tween::kill(t);
  t.setLocalScale({kFrom, kFrom, 1});
  tween::scale(t, 1, kSeconds)->setEase(Ease::OutBack);
}

void PopIn::onDisable() {
  // Hidden, not destroyed: a scene that ends takes its panels with it at once.
  if (!gameObject().destroyRequested() && !World::get().loadPending())
    showAfterimage(gameObject(), kOutSeconds);
}

}  // namespace engine
