#include "game/wallet/TurnJournal.hpp"

#include <algorithm>
#include <climits>

#include "engine/services/DevLog.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Amounts.hpp"
#include "game/wallet/SaveTrouble.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/StoredText.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnValues.hpp"

namespace game {

namespace {
// "2": the whole outcome; "1": an earlier version's, the values drawn before the stop.
constexpr std::string_view kWhole = "2", kSoFar = "1";

engine::SettingsStore& store() {
  return engine::SettingsStore::instance();
}

// "+90", "−60" (a real minus sign) or "no win", as the player is told.
std::string told(bool moved, int64_t net) {
  if (!moved) return "no win";
  return net == 0 ? "+0" : signedAmount(net);
}

// A stake as the tables hold them: 32 bits, so no rule's sum can wrap on a stored one.
int64_t stakeAt(const std::vector<int64_t>& stakes, size_t i) {
  return i < stakes.size() ? std::clamp<int64_t>(stakes[i], INT32_MIN, INT32_MAX) : 0;
}

// The journal's outcome, value by value: a journal of an earlier version drew the rest as its
// table did; a whole one that lacks a value, or holds one that is not a face, cannot be read.
struct Outcome {
  const TurnJournalEntry& entry;
  rules::Draw more = gameDraw();
  bool damaged = false;
  int operator()(int) {
    size_t i = next++;
    if (i < entry.draws.size() && entry.draws[i] >= 0 && entry.draws[i] < rules::kFaces)
      return entry.draws[i];
    if (entry.whole) damaged = true;
    return more(rules::kFaces);
  }
  size_t next = 0;
};

std::vector<int> drawsOf(const rules::Dice& dice) {
  return {dice.begin(), dice.end()};
}

// The slot's cells column by column, top to bottom, as its reels stop.
std::vector<int> drawsOf(const rules::SlotGrid& grid) {
  std::vector<int> out;
  for (size_t c = 0; c < size_t(PayLines::kColumns); ++c)
    for (size_t r = 0; r < size_t(PayLines::kRows); ++r)
      out.push_back(grid[r][c]);
  return out;
}

// Each table's turn as its journal holds it, or nothing when the journal cannot be read as one.
std::optional<rules::ClassicThrow> classicOf(const TurnJournalEntry& entry) {
  rules::ClassicThrow turn;
  for (size_t f = 0; f < turn.stakes.size(); ++f)
    turn.stakes[f] = stakeAt(entry.stakes, f);
  Outcome outcome{entry};
  for (int& die : turn.dice)
    die = outcome(rules::kFaces);
  if (outcome.damaged) return std::nullopt;
  return turn;
}

std::optional<rules::SlotSpin> slotOf(const TurnJournalEntry& entry) {
  rules::SlotSpin spin;
  spin.face = entry.stakes.size() == 2 ? int(std::clamp<int64_t>(entry.stakes[0], -1, rules::kFaces)) : -1;
  spin.stake = entry.stakes.size() == 2 ? std::max<int64_t>(0, stakeAt(entry.stakes, 1)) : 0;
  Outcome outcome{entry};
  for (size_t c = 0; c < size_t(PayLines::kColumns); ++c)
    for (size_t r = 0; r < size_t(PayLines::kRows); ++r)
      spin.grid[r][c] = outcome(rules::kFaces);
  if (outcome.damaged) return std::nullopt;
  return spin;
}

std::optional<rules::BankTurn> bankOf(const TurnJournalEntry& entry) {
  rules::BankTurn turn;
  turn.seats.resize(entry.stakes.size() / rules::kFaces);
  for (size_t i = 0; i < turn.seats.size() * rules::kFaces; ++i)
    turn.seats[i / rules::kFaces][i % rules::kFaces] = stakeAt(entry.stakes, i);
  Outcome outcome{entry};
  for (int& reel : turn.reels)
    reel = outcome(rules::kFaces);
  if (outcome.damaged) return std::nullopt;
  return turn;
}

void finish(std::string_view table, const TurnEnding& ending) {
  // As recorded: what the wallet really gained.
  const int64_t paid = TurnHistory::endTurn(table, ending.due, ending.record);
  const int64_t coins = ending.record.coins - (ending.due - paid);
  SaveTrouble::tell("Your last turn was completed: " + told(ending.moved, coins));
  engine::DevLog::info("Completed the turn a stopped game left open on " + std::string(table) + ": " +
                       told(ending.moved, coins));
}

// Each betting table: how its open turn is completed, and what a void one gives back.
struct Table {
  std::string_view name;
  bool (*complete)(std::string_view table, const TurnJournalEntry&);
  int64_t (*stakesBack)(const std::vector<int64_t>& stakes);
};
template <auto turnOf>
bool complete(std::string_view table, const TurnJournalEntry& entry) {
  auto turn = turnOf(entry);
  if (turn) finish(table, endingOf(*turn));
  return bool(turn);
}
int64_t everyStake(const std::vector<int64_t>& stakes) {
  int64_t back = 0;
  for (size_t i = 0; i < stakes.size(); ++i)
    back += std::max<int64_t>(0, stakeAt(stakes, i));  // at most a few thousand of them: no wrap
  return back;
}
int64_t theSlotStake(const std::vector<int64_t>& stakes) {
  return stakes.size() == 2 ? std::max<int64_t>(0, stakeAt(stakes, 1)) : 0;
}
int64_t nothingOfTheBanks(const std::vector<int64_t>&) {
  return 0;  // the seats' stakes are their own
}
constexpr Table kTables[] = {
    {SceneNames::classic, complete<classicOf>, everyStake},
    {SceneNames::slot, complete<slotOf>, theSlotStake},
    {SceneNames::bank, complete<bankOf>, nothingOfTheBanks},
};
}  // namespace

std::string TurnJournal::keyFor(std::string_view table) {
  return SettingsKeys::turnJournalPrefix + std::string(table);
}

std::string TurnJournal::encode(const TurnJournalEntry& e) {
  std::string out = std::string(e.whole ? kWhole : kSoFar) + ";" + std::to_string(e.walletBefore) + ";";
  storedText::appendList(out, e.stakes, "");
  out += ';';
  storedText::appendList(out, e.draws, "");
  return out;
}

std::optional<TurnJournalEntry> TurnJournal::decode(std::string_view text, std::vector<int64_t>* stakesOnly) {
  auto fields = storedText::fields(text, ';');
  if (fields.size() == 4 && stakesOnly) {
    std::vector<int64_t> stakes;
    if (storedText::parseList(fields[2], stakes, "")) *stakesOnly = stakes;
  }
  TurnJournalEntry e;
  if (fields.size() != 4 || (fields[0] != kWhole && fields[0] != kSoFar) ||
      !storedText::number(fields[1], e.walletBefore) || !storedText::parseList(fields[2], e.stakes, "") ||
      !storedText::parseList(fields[3], e.draws, ""))
    return std::nullopt;
  e.whole = fields[0] == kWhole;
  return e;
}

uint64_t TurnJournal::open(std::string_view table, TurnJournalEntry entry) {
  StaticVar_Global::saveCurrentBalance({{keyFor(table), encode(entry)}});
  return store().lastTicket();
}

uint64_t TurnJournal::open(const rules::ClassicThrow& turn, int64_t walletBefore) {
  return open(SceneNames::classic,
              {walletBefore, {turn.stakes.begin(), turn.stakes.end()}, drawsOf(turn.dice)});
}

uint64_t TurnJournal::open(const rules::SlotSpin& turn, int64_t walletBefore) {
  return open(SceneNames::slot, {walletBefore, {turn.face, turn.stake}, drawsOf(turn.grid)});
}

uint64_t TurnJournal::open(const rules::BankTurn& turn, int64_t walletBefore) {
  TurnJournalEntry entry{walletBefore, {}, drawsOf(turn.reels)};
  for (const rules::Stakes& seat : turn.seats)
    entry.stakes.insert(entry.stakes.end(), seat.begin(), seat.end());
  return open(SceneNames::bank, entry);
}

std::optional<std::pair<std::string, engine::SettingsStore::Value>> TurnJournal::cleared(
    std::string_view table) {
  std::string key = keyFor(table);
  if (store().getString(key, "").empty()) return std::nullopt;
  return std::pair<std::string, engine::SettingsStore::Value>(key, std::string());
}

void TurnJournal::completeOpenTurns() {
  for (const Table& table : kTables) {
    std::string key = keyFor(table.name);
    std::string text = store().getString(key, "");
    if (text.empty()) continue;
    std::vector<int64_t> stakes;
    auto entry = decode(text, &stakes);
    if (entry && table.complete(table.name, *entry)) continue;
    // Damaged: the turn is void and its stakes, where they still read, go back to the wallet.
    int64_t back = table.stakesBack(stakes);
    engine::DevLog::error("the open turn on " + std::string(table.name) + " cannot be read (\"" + text +
                          "\"); it is void and " + std::to_string(back) +
                          " staked coins go back to the wallet");
    StaticVar_Global::changeBalance(back, {{key, std::string()}});
    SaveTrouble::tell("Your last turn was void: its stakes were given back");
  }
}

}  // namespace game
