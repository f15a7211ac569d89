/*
 * Keeps the player's choices in the settings store and checks their range on reading, not on
 * writing, so a bad stored index does no harm to getChoosenDice's callers.
 */
#include "game/simulatescene/Simulate_StaticVar.hpp"

#include <algorithm>

#include "engine/store/SettingsStore.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

// Meaningful once all dice are counted: {0, 2, 1, 1, 1, 1} gives true, and counts just cleared
// give false.
bool Simulate_StaticVar::isAtleaseOneDouble() {
  const auto& counts = totalDiceOccurances();
  return std::any_of(counts.begin(), counts.end(), [](int n) { return n > 1; });
}

int Simulate_StaticVar::getChoosenDice() {
  int v =
      engine::SettingsStore::instance().getInt(SettingsKeys::choosenDice, SettingsKeys::choosenDiceDefault);
  return v >= 0 && v < kDiceSets ? v : 0;
}

// A count of 0 also returns 0, so a caller must test for an empty list before indexing.
int Simulate_StaticVar::getChoosenBackground(int count) {
  int v = engine::SettingsStore::instance().getInt(SettingsKeys::choosenBackground,
                                                   SettingsKeys::choosenBackgroundDefault);
  return v >= 0 && v < count ? v : 0;
}

void Simulate_StaticVar::setChoosenDice(int i) {
  engine::SettingsStore::instance().setInt(SettingsKeys::choosenDice, i);
}

void Simulate_StaticVar::setChoosenBackground(int i) {
  engine::SettingsStore::instance().setInt(SettingsKeys::choosenBackground, i);
}

}  // namespace game
