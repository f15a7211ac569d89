/*
 * Turns records into lines of text and back, and keeps the newest kKept of them for each table. A
 * new turn is added by reading the table's stored text, appending the record and encoding the
 * whole list again. Ending a paid turn gathers that text, the cleared journal and the stats first,
 * then hands them to the wallet change, so all are saved together. A table without coins writes
 * its text straight to the store.
 */
#include "game/wallet/TurnHistory.hpp"

#include <climits>

#include "engine/services/LocalTime.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/StoredText.hpp"
#include "game/wallet/TurnJournal.hpp"
#include "game/wallet/TurnStats.hpp"

namespace game {

namespace {
// A turn is one line: time, stakes, faces, paying lines, coins, separated by spaces; lists are
// comma-separated, "-" when empty. The bank's stakes are each seat's, seats separated by "/".
constexpr std::string_view kNone = "-";
constexpr char kSeat = '/';
using storedText::number;

void list(std::string& out, const auto& values) {
  storedText::appendList(out, values, kNone);
}

template <class T>
bool parseList(std::string_view s, std::vector<T>& out) {
  return storedText::parseList(s, out, kNone);
}

// One set of six stakes, or each seat's with their sum.
bool parseStakes(std::string_view s, TurnRecord& t) {
  auto groups = storedText::fields(s, kSeat);
  std::vector<int64_t> stakes;
  for (std::string_view group : groups) {
    // Each group must hold exactly six numbers, or the whole line is refused. parseList clears the
    // vector first, so no stakes carry over from the seat before.
    if (!parseList(group, stakes) || stakes.size() != t.stakes.size()) return false;
    std::array<int64_t, 6> seat{};
    std::copy(stakes.begin(), stakes.end(), seat.begin());
    // A single group fills only the total, and seats stays empty, matching how encode writes it.
    if (groups.size() > 1) t.seats.push_back(seat);
    for (size_t f = 0; f < seat.size(); ++f)  // a damaged line's sum holds at the ends, never wraps
      if (__builtin_add_overflow(t.stakes[f], seat[f], &t.stakes[f]))
        t.stakes[f] = seat[f] < 0 ? INT64_MIN : INT64_MAX;
  }
  return true;
}

bool parseTurn(std::string_view line, TurnRecord& t) {
  auto f = storedText::fields(line, ' ');
  // Every separator counts, so a doubled space makes an empty sixth field and the line is refused.
  if (f.size() != 5) return false;
  return number(f[0], t.time) && parseStakes(f[1], t) && parseList(f[2], t.faces) &&
         parseList(f[3], t.payingLines) && number(f[4], t.coins);
}
}  // namespace

std::string TurnHistory::keyFor(std::string_view table) {
  return std::string(SettingsKeys::turnHistoryPrefix) + std::string(table);
}

std::string TurnHistory::encode(const std::vector<TurnRecord>& turns) {
  std::string out;
  for (const TurnRecord& t : turns) {
    out += std::to_string(t.time);
    out += ' ';
    if (t.seats.size() > 1) {
      for (size_t i = 0; i < t.seats.size(); ++i) {
        if (i) out += kSeat;
        list(out, t.seats[i]);
      }
    } else {
      list(out, t.stakes);
    }
    out += ' ';
    list(out, t.faces);
    out += ' ';
    list(out, t.payingLines);
    out += ' ';
    out += std::to_string(t.coins);
    out += '\n';
  }
  return out;
}

std::vector<TurnRecord> TurnHistory::decode(std::string_view text) {
  std::vector<TurnRecord> turns;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // A fresh record for each line, because a failed parse can leave one half filled.
    TurnRecord t;
    if (parseTurn(text.substr(0, end), t)) turns.push_back(std::move(t));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // Turns are oldest first, so the surplus goes from the front: of 12, the first 2 are dropped.
  if (turns.size() > kKept) turns.erase(turns.begin(), turns.end() - kKept);
  return turns;
}

std::vector<TurnRecord> TurnHistory::read(std::string_view table) {
  return decode(engine::SettingsStore::instance().getString(keyFor(table), ""));
}

std::pair<std::string, engine::SettingsStore::Value> TurnHistory::withTurn(std::string_view table,
                                                                           const TurnRecord& turn) {
  auto turns = read(table);
  turns.push_back(turn);
  if (turns.size() > kKept) turns.erase(turns.begin(), turns.end() - kKept);
  return {keyFor(table), encode(turns)};
}

std::vector<std::pair<std::string, engine::SettingsStore::Value>> TurnHistory::ending(std::string_view table,
                                                                                      TurnRecord turn) {
  turn.time = int64_t(engine::LocalTime::now());
  std::vector<std::pair<std::string, engine::SettingsStore::Value>> with{withTurn(table, turn)};
  // With no journal open there is nothing to clear, and no value is added for it.
  if (auto journal = TurnJournal::cleared(table)) with.push_back(*journal);  // the turn has ended
  return with;
}

int64_t TurnHistory::endTurn(std::string_view table, int64_t due, TurnRecord turn) {
  const int64_t paid = StaticVar_Global::roomFor(due);
  // Must come before the record is encoded. With 500 due and room for 200, paid is 200 and a gain
  // of 440 is recorded as 140.
  turn.coins -= due - paid;
  auto with = ending(table, turn);
  // The wallet has not changed yet, so paid is added here to give the stats the balance after the
  // turn.
  with.push_back(TurnStats::withTurn(table, turn, int64_t(StaticVar_Global::currentBalance()) + paid));
  StaticVar_Global::changeBalance(paid, with);
  return paid;
}

void TurnHistory::save(std::string_view table, TurnRecord turn) {
  turn.time = int64_t(engine::LocalTime::now());
  auto [key, value] = withTurn(table, turn);
  engine::SettingsStore::instance().setMany({{key, value}});
}

}  // namespace game
