/*
 * Switches the image on in awake, fades it to 0 in start and disables it once the tween completes.
 */
#include "game/mainmenu/MainMenu_GameStartFadeAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiTweens.hpp"

namespace game {

void MainMenu_GameStartFadeAnimation::awake() {
  fadeImage = gameObject().getComponent<engine::Image>();
  if (auto* i = NEED(fadeImage)) i->setEnabled(true);
}

void MainMenu_GameStartFadeAnimation::start() {
  engine::Image* i = NEED(fadeImage);
  if (!i) return;
  // The callback captures the Ref rather than the raw pointer, so it checks for the image again
  // when the fade ends.
  engine::Ref<engine::Image> image = fadeImage;
  engine::tween::fade(*i, 0, 0.4)->onComplete([image] {
    if (auto* im = image.get()) im->setEnabled(false);
  });
}

}  // namespace game
