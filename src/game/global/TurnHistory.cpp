/*
 * Keeps the last turns of each table as text in the settings store, one key per table and one line
 * per turn, oldest first. Adding a turn decodes the stored text, appends the turn, drops the
 * oldest beyond kKept and encodes the whole list again. The two save methods stamp the time
 * themselves and differ in the write: one goes straight to the store, the other travels with the
 * wallet's balance.
 */
#include "game/global/TurnHistory.hpp"

#include <charconv>

#include "engine/services/LocalTime.hpp"
#include "game/global/SceneNames.hpp"
#include "game/global/SettingsKeys.hpp"
#include "game/global/StaticVar_Global.hpp"
#include "game/global/TurnJournal.hpp"

namespace game {

namespace {
// A turn is one line: time, stakes, faces, paying lines, coins, separated by spaces; lists are
// comma-separated, "-" when empty.
void list(std::string& out, const auto& values) {
  if (values.empty()) out += '-';
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
}

template <class T>
bool number(std::string_view s, T& v) {
  // The number must fill the whole field: "12x", an empty field and a value too large for T are
  // all refused.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

template <class T>
bool parseList(std::string_view s, std::vector<T>& out) {
  out.clear();
  if (s == "-") return true;
  while (true) {
    size_t comma = s.find(',');
    T v{};
    // With no comma left, substr takes the rest. "3,5" gives 3, then 5; "3," fails on the empty
    // piece after its comma.
    if (!number(s.substr(0, comma), v)) return false;
    out.push_back(v);
    if (comma == std::string_view::npos) return true;
    s.remove_prefix(comma + 1);
  }
}

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> f;
  size_t start = 0;
  // The <= lets a line ending in a space yield an empty last field, so the count of five stays
  // strict.
  while (start <= line.size()) {
    size_t space = line.find(' ', start);
    if (space == std::string_view::npos) space = line.size();
    f.push_back(line.substr(start, space - start));
    start = space + 1;
  }
  return f;
}

bool parseTurn(std::string_view line, TurnRecord& t) {
  auto f = fields(line);
  if (f.size() != 5) return false;
  std::vector<int64_t> stakes;
  // Stakes are parsed into a vector first because t.stakes has a fixed size, which the count must
  // match. On failure t may be partly filled, so the caller must drop it.
  if (!number(f[0], t.time) || !parseList(f[1], stakes) || stakes.size() != t.stakes.size() ||
      !parseList(f[2], t.faces) || !parseList(f[3], t.payingLines) || !number(f[4], t.coins))
    return false;
  std::copy(stakes.begin(), stakes.end(), t.stakes.begin());
  return true;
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
    list(out, t.stakes);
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
    TurnRecord t;
    // A line that doesn't parse is skipped and the other turns are kept.
    if (parseTurn(text.substr(0, end), t)) turns.push_back(std::move(t));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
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

void TurnHistory::saveWithWallet(std::string_view table, TurnRecord turn) {
  turn.time = int64_t(engine::LocalTime::now());
  std::vector<std::pair<std::string, engine::SettingsStore::Value>> with{withTurn(table, turn)};
  // Passed in the same call as the balance, so the journal entry is cleared along with the turn it
  // belongs to.
  if (auto journal = TurnJournal::cleared(table)) with.push_back(*journal);  // the turn has ended
  StaticVar_Global::saveCurrentBalance(with);
}

void TurnHistory::save(std::string_view table, TurnRecord turn) {
  turn.time = int64_t(engine::LocalTime::now());
  auto [key, value] = withTurn(table, turn);
  engine::SettingsStore::instance().setMany({{key, value}});
}

// Only builds the pairs; the caller has to store them. An empty text decodes to no turns.
std::vector<std::pair<std::string, engine::SettingsStore::Value>> TurnHistory::cleared() {
  std::vector<std::pair<std::string, engine::SettingsStore::Value>> values;
  for (auto table : SceneNames::tables)
    values.emplace_back(keyFor(table), std::string());
  return values;
}

}  // namespace game
