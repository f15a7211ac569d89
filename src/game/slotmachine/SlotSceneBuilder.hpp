#pragma once

namespace game {

// Registers "slotmachinescene", the dice slot machine.
void registerSlotMachineScene();

}  // namespace game
