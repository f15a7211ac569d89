#pragma once
#include "engine/base/ProcessState.hpp"

namespace game {

// Switches set from the command line, read by the scenes.
class GameOptions {
 public:
  GameOptions() = delete;
  // Show the developer overlays.
  static bool& debug() { return engine::processWide<Data>().debug; }

 private:
  struct Data {
    bool debug = false;
  };
};

}  // namespace game
