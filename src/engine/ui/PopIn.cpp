#include "engine/ui/PopIn.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

void PopIn::onEnable() {
  Transform& t = transform();
  tween::kill(t);
  t.setLocalScale({kFrom, kFrom, 1});
  tween::scale(t, 1, kSeconds)->setEase(Ease::OutBack);
}

}  // namespace engine
