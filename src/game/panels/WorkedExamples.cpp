/*
 * Writes the help's examples and odds as sentences and picks the faces drawn beside them. Fixed
 * turns go through the rules' own settle functions and the text takes its amounts from the
 * results. The classic, bank and slot turns each come from one helper that serves both the text
 * and the picture, which keeps the two in step. Much of the wording around the figures is fixed,
 * so a changed turn must still fit it.
 */
#include "game/panels/WorkedExamples.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "game/look/Amounts.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/rules/Turns.hpp"

namespace game {

namespace {
constexpr const char* kTimes = " \u00d7 ";
constexpr const char* kMinus = " \u2212 ";
// These numbers index kFaceWords, the stakes and the face counts alike, so they must keep the
// order of the rules' faces.
constexpr int kClub = 0, kCrown = 1, kSpade = 2, kDiamond = 3, kFlag = 4, kHeart = 5;

std::string word(int face) {
  return std::string(kFaceWords[size_t(face)]);
}

// Zero reads "none", as in "The heart is on none"; numbers outside 0 to 6 come out as digits.
std::string counted(int n) {
  static const char* const kWords[] = {"none", "one", "two", "three", "four", "five", "six"};
  return n >= 0 && n <= 6 ? kWords[n] : std::to_string(n);
}

std::string listed(const int* faces, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i)
    out += (i ? ", " : "") + word(faces[i]);
  return out;
}

// The parameters called n in counted and listed hide this function, so it cannot be called by that
// name inside them.
std::string n(int64_t v) {
  return std::to_string(v);
}

// The help's worked turns, one a table.
rules::ClassicThrow classicTurn() {
  // One staked face that pays and one that does not: 50 on the club, which shows three times, and
  // 10 on the heart, which does not show.
  return {{50, 0, 0, 0, 0, 10}, {kClub, kClub, kClub, kSpade, kFlag, kDiamond}};
}
struct Seat {
  const char* name;
  int face;
  int64_t stake;
};
// bankTurn seats these in the same order, and bank relies on it when it pairs kSeats[i] with
// turn.seats[i].
constexpr Seat kSeats[] = {{"Asha", kCrown, 20}, {"Bikram", kSpade, 10}};
rules::BankTurn bankTurn() {
  rules::BankTurn turn;
  for (const Seat& s : kSeats) {
    rules::Stakes stakes{};
    stakes[size_t(s.face)] = s.stake;
    turn.seats.push_back(stakes);
  }
  turn.reels = {kCrown, kCrown, kHeart, kSpade, kFlag, kClub};
  return turn;
}
rules::SlotSpin slotSpin() {
  rules::SlotSpin spin;
  spin.face = kClub;
  spin.stake = 10;
  // Clubs stand only in the top row. slot says so in fixed words, so a club in another row would
  // make its text false.
  spin.grid = {{{kClub, kClub, kClub, kHeart, kFlag},
                {kCrown, kSpade, kDiamond, kFlag, kHeart},
                {kSpade, kDiamond, kFlag, kHeart, kCrown}}};
  return spin;
}
// The roller's: it settles on these, sorted, and frames the faces on two or more dice.
constexpr rules::Dice kRolled = {kCrown, kSpade, kCrown, kSpade, kSpade, kHeart};

// Dice in a row, those of a face that pays (or, with no stakes, that shows enough) marked.
WorkedExamples::Shown shownDice(const rules::Dice& dice, const std::vector<rules::Stakes>& stakes) {
  const rules::FaceCounts counts = rules::countFaces(dice);
  WorkedExamples::Shown out;
  for (int f : dice) {
    // An empty list means that no stakes matter and the count alone decides. Otherwise one seat
    // whose stake pays is enough: in the bank's turn both crowns are marked and the lone spade is
    // not.
    bool pays = stakes.empty() && rules::showsEnough(counts[size_t(f)]);
    for (const rules::Stakes& s : stakes)
      pays = pays || rules::facePays(counts[size_t(f)], s[size_t(f)]);
    out.faces.push_back(f);
    out.paid.push_back(pays);
  }
  return out;
}
}  // namespace

WorkedExamples::Shown WorkedExamples::classicShown() {
  const rules::ClassicThrow turn = classicTurn();
  return shownDice(turn.dice, {turn.stakes});
}

WorkedExamples::Shown WorkedExamples::bankShown() {
  const rules::BankTurn turn = bankTurn();
  return shownDice(turn.reels, turn.seats);
}

WorkedExamples::Shown WorkedExamples::slotShown() {
  const rules::SlotSpin spin = slotSpin();
  const rules::SlotSettlement settled = rules::settle(spin);
  Shown out;
  for (size_t c = 0; c < size_t(PayLines::kColumns); ++c) {
    out.faces.push_back(spin.grid[0][c]);
    bool onPaidLine = false;
    // A top cell is marked when a paying line of any shape runs through it and it shows the staked
    // face. Here that marks the first three columns; the heart and the flag lie on the top line
    // too but stay unmarked.
    for (int line : settled.payingLines)
      for (const auto& [row, column] : PayLines::kCells[size_t(line)])
        onPaidLine = onPaidLine || (row == 0 && column == int(c) && spin.grid[0][c] == spin.face);
    out.paid.push_back(onPaidLine);
  }
  return out;
}

WorkedExamples::Shown WorkedExamples::rollerShown() {
  rules::Dice sorted = kRolled;
  // Sorting brings equal faces together: crown, crown, spade, spade, spade, heart, with all but
  // the heart marked.
  std::sort(sorted.begin(), sorted.end(), [](int a, int b) { return a < b; });
  return shownDice(sorted, {});
}

std::string WorkedExamples::classicCard() {
  // The card has a turn of its own, with 10 on the crown and three crowns thrown. Its sentence has
  // no wording for a loss or for a single die, so the crown must keep paying here.
  rules::ClassicThrow turn{{0, 10, 0, 0, 0, 0}, {kCrown, kCrown, kClub, kCrown, kFlag, kSpade}};
  const rules::Payout p = rules::settle(turn);
  const int shown = rules::countFaces(turn.dice)[kCrown];
  return "Example: " + n(turn.stakes[kCrown]) + " coins on the " + word(kCrown) + ", and the " +
         word(kCrown) + " shows on " + n(shown) + " dice: it wins " + n(p.win) + " and the " + n(p.back) +
         " come back, " + n(p.win + p.back) + " in all.";
}

std::string WorkedExamples::classicOdds() {
  const double chance = rules::facePaysChance();
  char figures[40];
  std::snprintf(figures, sizeof figures, "%.1f%%", chance * 100);
  // A chance of 0.263, for example, gives 1 / 0.263 = 3.8, which rounds to "four", with 26.3% in
  // brackets. The chance must not be zero.
  return "A face shows on two or more dice about one throw in " + counted(int(std::lround(1 / chance))) +
         " (" + figures + "); on average a stake returns " + n(std::lround(rules::faceReturn() * 100)) +
         "% of itself.";
}

std::string WorkedExamples::classic() {
  const rules::ClassicThrow turn = classicTurn();
  const rules::FaceCounts counts = rules::countFaces(turn.dice);
  const rules::Payout p = rules::settle(turn);
  std::string out = n(turn.stakes[kClub]) + " on the " + word(kClub) + " and " + n(turn.stakes[kHeart]) +
                    " on the " + word(kHeart) + ". The dice show " +
                    listed(turn.dice.data(), turn.dice.size()) + ".";
  // List here each face that classicTurn stakes on; one left out would count in the total without
  // being explained.
  for (int f : {kClub, kHeart}) {
    const int64_t stake = turn.stakes[size_t(f)];
    const int c = counts[size_t(f)];
    out += " The " + word(f) + " is on " + counted(c) + (c == 1 ? " die" : c >= 2 ? " dice" : "");
    // The product's factors come from the count and the stake, its result from the settlement, so
    // the equation holds only while a win is count times stake: 3 × 50 = 150. With the 50 back
    // that makes 200 for the 60 staked, a net of 140.
    if (rules::facePays(c, stake))
      out += ": " + n(c) + kTimes + n(stake) + " = " + n(p.winInEach[size_t(f)]) + ", and the " + n(stake) +
             " comes back.";
    else
      out += ": its " + n(stake) + " is lost.";
  }
  return out + " You get " + n(p.win + p.back) + " for the " + n(p.staked) + " staked: net " +
         signedAmount(p.net()) + ".";
}

std::string WorkedExamples::bank() {
  const auto& seats = kSeats;
  const rules::BankTurn turn = bankTurn();
  const rules::FaceCounts counts = rules::countFaces(turn.reels);
  const rules::BankSettlement settled = rules::settle(turn);
  std::string out = std::string(seats[0].name) + " stakes " + n(seats[0].stake) + " on the " +
                    word(seats[0].face) + ", " + seats[1].name + " " + n(seats[1].stake) + " on the " +
                    word(seats[1].face) + ". The reels show " + listed(turn.reels.data(), turn.reels.size()) +
                    ".";
  for (size_t i = 0; i < std::size(seats); ++i) {
    const Seat& s = seats[i];
    const int c = counts[size_t(s.face)];
    // Each seat is paid out from the shared counts, so the sentence gives that player's win alone:
    // Asha's two crowns make 2 × 20 = 40. The bank's totals come from settled.
    const rules::Payout p = rules::payout(counts, turn.seats[i]);
    out += " The " + word(s.face) + " is on " + counted(c) + (c >= 2 ? " reels" : "");
    if (p.win > 0)
      out += ": the bank pays " + std::string(s.name) + " " + n(c) + kTimes + n(s.stake) + " = " + n(p.win) +
             ".";
    else
      out += ": " + std::string(s.name) + "'s " + n(s.stake) + " is the bank's.";
  }
  return out + " The bank's net: " + n(settled.collected) + kMinus + n(settled.paid) + " = " +
         signedAmount(settled.net()) + ".";
}

std::string WorkedExamples::slot() {
  const rules::SlotSpin spin = slotSpin();
  const rules::SlotSettlement settled = rules::settle(spin);
  std::string out = "A stake of " + n(spin.stake) + " on the " + word(spin.face) + ". The top row stops " +
                    listed(spin.grid[0].data(), spin.grid[0].size()) + ", and no other cell shows a " +
                    word(spin.face) + ".";
  for (int line : settled.payingLines) {
    const int c = settled.counts[size_t(line)];
    // The names follow the line numbers: 0, 1 and 2 must be the straight lines from the top down,
    // and any other number reads as "bent".
    out += " The " +
           std::string(line == 0   ? "top"
                       : line == 1 ? "middle"
                       : line == 2 ? "bottom"
                                   : "bent") +
           " line has " + counted(c) + ": " + n(rules::lineValue(line, c)) + kTimes + n(spin.stake) + " = " +
           n(rules::lineValue(line, c) * spin.stake) + ".";
  }
  // Fits only while two of the face are enough for a line to pay; then a line missing from
  // payingLines has fewer than two.
  if (settled.payingLines.size() == 1) out += " No other line has two.";
  return out + " You win " + n(settled.win) + " for the " + n(settled.staked) + " staked: net " +
         signedAmount(settled.net()) + ".";
}

namespace {
// The tables are indexed by how many of the face a line has. Two of a face is left to the callers,
// which state it once for all the lines.
std::string linePays(const std::array<int, 6>& values) {
  return "three pay " + n(values[3]) + ", four " + n(values[4]) + ", five " + n(values[5]);
}
}  // namespace

std::string WorkedExamples::slotHelp() {
  // The maximum is a grid filled with the chosen face, where each line pays its five-of-a-face
  // value, so the sum over the lines is the most a spin can return per coin.
  int most = 0;  // every line full of the face
  for (int line = 0; line < PayLines::kLines; ++line)
    most += rules::lineValue(line, PayLines::kColumns);
  // The price for two is read from the straight table but stated for all five lines, so the bent
  // table must hold the same value at index 2. The numbers of lines, reels and rows are plain
  // words here and do not follow PayLines.
  return "Choose a face and a stake, then spin five reels of three rows. Five lines pay for your face: "
         "two on a line pay " +
         n(rules::kStraightLineValue[2]) + " times the stake; on the three straight lines " +
         linePays(rules::kStraightLineValue) + "; on the two bent lines " + linePays(rules::kBentLineValue) +
         ". The lines add up, to " + n(most) + " times at most.";
}

std::string WorkedExamples::slotSteps() {
  auto pays = linePays;
  // Shares its prices with slotHelp through linePays, so a changed value shows in both; the
  // wording is separate and has to be edited in each.
  return "Choose a stake and the face you bet on, then press Spin. Five reels stop with three rows. Five "
         "lines pay for your face: two on a line pay " +
         n(rules::kStraightLineValue[2]) + " times the stake; on a straight line " +
         pays(rules::kStraightLineValue) + "; on a bent line " + pays(rules::kBentLineValue) + ".";
}

}  // namespace game
