#pragma once
#include <array>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"

namespace game {

class Slot_Manager;
class Slot_ResultManager;

// A stopped reel's column: it shows its column of the spin decided at the press, and its
// reveal's end counts towards the end of the spin.
class Slot_ResultTile : public engine::Component {
 public:
  int resultTileId = 0;
  engine::Ref<Slot_Manager> slot_Manager;
  engine::Ref<Slot_ResultManager> slot_ResultManager;
  // 0: a symbol above the column, not scored; 1 to 3: rows 0 to 2.
  std::array<engine::Ref<engine::SpriteRenderer>, 4> resultSprites;

  // The column's symbols, as the spin decided them.
  void show();
  // Called once by the column's reveal when it ends; the fifth call ends the spin.
  void doneResultAnimation();

 protected:
  void awake() override;

 private:
  SlotScene_GameStateManager* slotScene_GameStateManager = nullptr;
};

}  // namespace game
