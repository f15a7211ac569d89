#pragma once
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"

namespace game {

// A full-screen image that covers the menu as it opens and fades out.
class MainMenu_GameStartFadeAnimation : public engine::Component {
 protected:
  void awake() override;
  void start() override;

 private:
  engine::Ref<engine::Image> fadeImage;
};

}  // namespace game
