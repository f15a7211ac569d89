#pragma once

namespace game {

// Registers "multiplayerscene", the table where the player is the bank for five computer players.
void registerMultiplayerScene();

}  // namespace game
