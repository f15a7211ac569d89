#pragma once
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/pieces/BoardFitting.hpp"

namespace game {

// Fits the gallery's board and keeps its anchored label on the board, every interface pass.
class Gallery_CameraFixer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> rink;
  std::vector<AnchorPair> anchors;

 protected:
  void onGUI() override;
};

}  // namespace game
