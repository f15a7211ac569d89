#include "game/wallet/TurnJournal.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Random.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Amounts.hpp"
#include "game/panels/SaveTroubleNotice.hpp"
#include "game/rules/BankSettlement.hpp"
#include "game/rules/FacePays.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/StoredText.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

namespace {
constexpr std::string_view kVersion = "1";
constexpr size_t kDice = 6;

engine::SettingsStore& store() {
  return engine::SettingsStore::instance();
}

// "+90", "−60" (a real minus sign) or "no win", as the player is told.
std::string told(int64_t win, int64_t net) {
  if (win == 0) return "no win";
  return net == 0 ? "+0" : signedAmount(net);
}

// A value drawn before the stop, or drawn now as the table draws it.
int drawn(const TurnJournalEntry& entry, size_t i) {
  return i < entry.draws.size() && entry.draws[i] >= 0 && entry.draws[i] < rules::kFaces
             ? entry.draws[i]
             : engine::Random::range(0, rules::kFaces);
}

void finish(std::string_view table, const TurnRecord& turn, int64_t paid, int64_t win) {
  // As recorded: what the wallet really gained.
  const int64_t coins = turn.coins - (paid - TurnHistory::endTurn(table, paid, turn));
  SaveTroubleNotice::tell("Your last turn was completed: " + told(win, coins));
  engine::DevLog::info("Completed the turn a stopped game left open on " + std::string(table) + ": " +
                       told(win, coins));
}

// The classic table: the dice not yet thrown are thrown now, and the payout rule settles it.
void completeClassic(const TurnJournalEntry& entry) {
  rules::Stakes stakes{};
  for (size_t f = 0; f < stakes.size() && f < entry.stakes.size(); ++f)
    stakes[f] = entry.stakes[f];
  TurnRecord turn;
  for (size_t i = 0; i < kDice; ++i)
    turn.faces.push_back(drawn(entry, i));
  const rules::Payout payout = rules::payout(rules::countFaces(turn.faces.data(), turn.faces.size()), stakes);
  turn.stakes = stakes;
  turn.coins = payout.net();
  finish(SceneNames::classic, turn, payout.win + payout.back, payout.win);
}

// The slot machine (stakes: the face bet on, the stake): the cells of the columns not yet stopped
// are drawn now, column by column as the reels stop, and its lines settle it.
void completeSlot(const TurnJournalEntry& entry) {
  int face = entry.stakes.size() == 2 ? int(entry.stakes[0]) : -1;
  int64_t stake = entry.stakes.size() == 2 ? std::max<int64_t>(0, entry.stakes[1]) : 0;
  rules::SlotGrid grid{};
  for (size_t k = 0; k < size_t(PayLines::kRows * PayLines::kColumns); ++k)
    grid[k % PayLines::kRows][k / PayLines::kRows] = drawn(entry, k);
  const rules::LineCounts counts = rules::lineCounts(grid, face);
  const int64_t win = StaticVar_Global::saturate(rules::slotWin(rules::slotFactor(counts), stake));
  TurnRecord turn;
  if (face >= 0 && face < rules::kFaces) turn.stakes[size_t(face)] = stake;
  for (const auto& row : grid)
    turn.faces.insert(turn.faces.end(), row.begin(), row.end());
  for (int line = 0; line < PayLines::kLines; ++line)
    if (rules::lineValue(line, counts[size_t(line)]) > 0) turn.payingLines.push_back(line);
  turn.coins = win - stake;  // the stake left the wallet when the spin began
  finish(SceneNames::slot, turn, win, win);
}

// The computer-player table (stakes: six for each seat): the reels not yet stopped are drawn now,
// and the bank settles with the seats.
void completeBank(const TurnJournalEntry& entry) {
  std::vector<rules::Stakes> seats(entry.stakes.size() / rules::kFaces);
  TurnRecord turn;
  for (size_t i = 0; i < seats.size() * rules::kFaces; ++i) {
    seats[i / rules::kFaces][i % rules::kFaces] = entry.stakes[i];
    turn.stakes[i % rules::kFaces] += entry.stakes[i];
  }
  for (size_t i = 0; i < kDice; ++i)
    turn.faces.push_back(drawn(entry, i));
  const rules::BankSettlement settled =
      rules::settleBank(rules::countFaces(turn.faces.data(), turn.faces.size()), seats);
  turn.coins = settled.net();
  finish(SceneNames::bank, turn, settled.net(), settled.collected + settled.paid);
}

// Each betting table: how its open turn is completed, and what a void one gives back.
struct Table {
  std::string_view name;
  void (*complete)(const TurnJournalEntry&);
  int64_t (*stakesBack)(const std::vector<int64_t>& stakes);
};
int64_t everyStake(const std::vector<int64_t>& stakes) {
  int64_t back = 0;
  for (int64_t s : stakes)
    back += std::max<int64_t>(0, s);
  return back;
}
int64_t theSlotStake(const std::vector<int64_t>& stakes) {
  return stakes.size() == 2 ? std::max<int64_t>(0, stakes[1]) : 0;
}
int64_t nothingOfTheBanks(const std::vector<int64_t>&) {
  return 0;  // the seats' stakes are their own
}
constexpr Table kTables[] = {
    {SceneNames::classic, completeClassic, everyStake},
    {SceneNames::slot, completeSlot, theSlotStake},
    {SceneNames::bank, completeBank, nothingOfTheBanks},
};
}  // namespace

std::string TurnJournal::keyFor(std::string_view table) {
  return SettingsKeys::turnJournalPrefix + std::string(table);
}

std::string TurnJournal::encode(const TurnJournalEntry& e) {
  std::string out = std::string(kVersion) + ";" + std::to_string(e.walletBefore) + ";";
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
  if (fields.size() != 4 || fields[0] != kVersion || !storedText::number(fields[1], e.walletBefore) ||
      !storedText::parseList(fields[2], e.stakes, "") || !storedText::parseList(fields[3], e.draws, ""))
    return std::nullopt;
  return e;
}

void TurnJournal::open(std::string_view table, TurnJournalEntry entry) {
  StaticVar_Global::saveCurrentBalance({{keyFor(table), encode(entry)}});
}

void TurnJournal::drew(std::string_view table, int value) {
  std::string key = keyFor(table);
  auto entry = decode(store().getString(key, ""));
  if (!entry) return;  // no turn open: nothing to keep
  entry->draws.push_back(value);
  store().setString(key, encode(*entry));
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
    if (auto entry = decode(text, &stakes)) {
      table.complete(*entry);
      continue;
    }
    // Damaged: the turn is void and its stakes, where they still read, go back to the wallet.
    int64_t back = table.stakesBack(stakes);
    engine::DevLog::error("the open turn on " + std::string(table.name) + " cannot be read (\"" + text +
                          "\"); it is void and " + std::to_string(back) +
                          " staked coins go back to the wallet");
    StaticVar_Global::changeBalance(back, {{key, std::string()}});
    SaveTroubleNotice::tell("Your last turn was void: its stakes were given back");
  }
}

}  // namespace game
