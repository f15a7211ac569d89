/*
 * Two independent switches kept as integers in the settings store, with no copy held here, so each
 * read asks the store again.
 */
#include "game/pieces/QuickPlay.hpp"

#include "engine/store/SettingsStore.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

bool QuickPlay::on() {
  // Only exactly 1 counts as on; a stored 2 would read as off.
  return engine::SettingsStore::instance().getInt(SettingsKeys::quickPlay, SettingsKeys::quickPlayDefault) ==
         1;
}

void QuickPlay::setOn(bool on) {
  engine::SettingsStore::instance().setInt(SettingsKeys::quickPlay, on ? 1 : 0);
}

bool QuickRoll::on() {
  return engine::SettingsStore::instance().getInt(SettingsKeys::quickRoll, SettingsKeys::quickRollDefault) ==
         1;
}

void QuickRoll::setOn(bool on) {
  engine::SettingsStore::instance().setInt(SettingsKeys::quickRoll, on ? 1 : 0);
}

}  // namespace game
