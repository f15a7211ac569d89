#pragma once
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

// Fits the main menu's backdrop to the screen, every frame.
class MainMenu_CameraFixer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> rink;

 protected:
  void update() override;
};

}  // namespace game
