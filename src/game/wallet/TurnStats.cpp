/*
 * Sums a table's turns and keeps the sums as one text split by semicolons: the version, four
 * totals, then the list of wallet values. withTurn reads the stored text, adds the turn and
 * returns the new text, which the caller's wallet save has to store. encode and decode must agree
 * on the order of the fields.
 */
#include "game/wallet/TurnStats.hpp"

#include <algorithm>
#include <limits>

#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StoredText.hpp"

namespace game {

namespace {
constexpr std::string_view kVersion = "1";

// Sums held in range: the wallet is 32-bit, but many turns of large stakes add up.
int64_t plus(int64_t a, int64_t b) {
  constexpr int64_t top = std::numeric_limits<int64_t>::max(), bottom = std::numeric_limits<int64_t>::min();
  // Checked before adding, since signed overflow is undefined. With a at top - 5 and b at 10, a is
  // above top - 10, so top is returned.
  if (b > 0 && a > top - b) return top;
  if (b < 0 && a < bottom - b) return bottom;
  return a + b;
}
}  // namespace

std::string TurnStats::keyFor(std::string_view table) {
  return std::string(SettingsKeys::turnStatsPrefix) + std::string(table);
}

std::string TurnStats::encode(const TableStats& s) {
  std::string out = std::string(kVersion);
  for (int64_t v : {s.turns, s.staked, s.net, s.biggestWin}) {
    out += ';';
    out += std::to_string(v);
  }
  out += ';';
  storedText::appendList(out, s.wallets, "");
  return out;
}

TableStats TurnStats::decode(std::string_view text) {
  auto f = storedText::fields(text, ';');
  TableStats s;
  // An empty wallet list still gives a sixth field, because the text then ends with a semicolon.
  // net may be below 0, so its range is not checked.
  if (f.size() != 6 || f[0] != kVersion || !storedText::number(f[1], s.turns) ||
      !storedText::number(f[2], s.staked) || !storedText::number(f[3], s.net) ||
      !storedText::number(f[4], s.biggestWin) || !storedText::parseList(f[5], s.wallets, "") || s.turns < 0 ||
      s.staked < 0 || s.biggestWin < 0 || s.wallets.size() > kCharted + 1)
    return {};
  return s;
}

TableStats TurnStats::read(std::string_view table) {
  return decode(engine::SettingsStore::instance().getString(keyFor(table), ""));
}

TableStats TurnStats::add(TableStats s, const TurnRecord& turn, int64_t walletAfter) {
  int64_t staked = 0;
  for (int64_t stake : turn.stakes)
    staked = plus(staked, std::max<int64_t>(stake, 0));
  s.turns = plus(s.turns, 1);
  s.staked = plus(s.staked, staked);
  s.net = plus(s.net, turn.coins);
  s.biggestWin = std::max(s.biggestWin, turn.coins);
  // A first turn with coins at -40 that leaves 960 gives 960 + 40 = 1000, so the list starts as
  // 1000, 960.
  if (s.wallets.empty()) s.wallets.push_back(plus(walletAfter, -turn.coins));  // where it started
  s.wallets.push_back(walletAfter);
  // The 101st turn makes 102 values; the oldest goes and 101 stay.
  if (s.wallets.size() > kCharted + 1) s.wallets.erase(s.wallets.begin(), s.wallets.end() - (kCharted + 1));
  return s;
}

std::pair<std::string, engine::SettingsStore::Value> TurnStats::withTurn(std::string_view table,
                                                                         const TurnRecord& turn,
                                                                         int64_t walletAfter) {
  return {keyFor(table), encode(add(read(table), turn, walletAfter))};
}

}  // namespace game
