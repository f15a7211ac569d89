#pragma once

namespace game {

// Registers "simulatescene", the dice roller.
void registerSimulateScene();

}  // namespace game
