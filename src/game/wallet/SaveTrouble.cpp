/*
 * Queues sentences for the player in one list shared through processWide: they are added at the
 * back and taken from the front, so they come out in the order they were told. The check for store
 * damage adds its message to the same list.
 */
#include "game/wallet/SaveTrouble.hpp"

#include "engine/base/ProcessState.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

namespace {
struct Told {
  std::vector<std::string> waiting;  // oldest first
};

// 4848 as "4,848", as a wallet is read aloud.
std::string grouped(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in "4848" at i = 1, three are
    // left, giving "4,848". Without i > 0, "100" would start with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "\u2212" + out : out;
}
}  // namespace

void SaveTrouble::tell(std::string text) {
  engine::processWide<Told>().waiting.push_back(std::move(text));
}

bool SaveTrouble::waiting() {
  return !engine::processWide<Told>().waiting.empty();
}

std::string SaveTrouble::take() {
  auto& w = engine::processWide<Told>().waiting;
  // An empty list gives an empty string, since front() needs an element.
  if (w.empty()) return {};
  std::string text = std::move(w.front());
  w.erase(w.begin());
  return text;
}

void SaveTrouble::tellWhatTheStoreFound() {
  auto& store = engine::SettingsStore::instance();
  if (!store.foundDamage()) return;
  if (store.hasKey(SettingsKeys::savedBalance))
    tell("Saved progress was damaged: your wallet of " +
         grouped(store.getInt(SettingsKeys::savedBalance, SettingsKeys::savedBalanceDefault)) +
         " was recovered");
  else
    tell("Saved progress was damaged and could not be recovered; a fresh wallet of " +
         std::to_string(SettingsKeys::savedBalanceDefault) + " was started");
}

}  // namespace game
