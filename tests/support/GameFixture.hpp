#pragma once
#include "game/Game.hpp"
#include "support/Fixture.hpp"

namespace testing_support {

// A fresh process state with the game's scenes registered.
class GameTest : public EngineTest {
 protected:
  GameTest() { game::registerScenes(); }
  void freshGame() {
    freshProcess();
    game::registerScenes();
  }
};

}  // namespace testing_support
