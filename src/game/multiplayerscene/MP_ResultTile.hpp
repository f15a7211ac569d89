#pragma once
#include <array>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"

namespace game {

class MP_SlotManager;

// A stopped reel's face, as the spin decided it; its reveal's end counts towards the end of the
// turn.
class MP_ResultTile : public engine::Component {
 public:
  engine::Ref<MP_SlotManager> mP_SlotManager;
  // 0: a symbol above the face, not counted; 1: the face revealed.
  std::array<engine::Ref<engine::SpriteRenderer>, 2> resultSprites;
  int reel = -1;  // which of the six reels it stops

  void show();
  void doneResultAnimation();

 protected:
  void awake() override;

 private:
  MP_GameStateManager* mP_GameStateManager = nullptr;
};

}  // namespace game
