#include "game/panels/HistoryPanel.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/services/LocalTime.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/rules/FacePays.hpp"
#include "game/rules/PayLines.hpp"

namespace game {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;

namespace {
constexpr float kRowWidth = 900, kRowHeight = 96, kRowStep = 102, kFirstRowY = 472;
constexpr float kOutcomeX = 125, kCoinsX = 360;
// The lower line of stakes, and the dice above it: a stake's face, its amount by the character
// (26 px digits) and the gap before the next.
constexpr float kStakesY = -28, kDiceY = 14, kStakeFace = 36, kAmountCharacter = 16, kStakeGap = 16;
constexpr Color kWon = kGainColor, kLost = kLossColor, kDim{0.92f, 0.93f, 0.9f, 0.65f};

void face(GameObject* parent, const std::string& name, float x, float y, float size, int f) {
  if (f < 0 || f >= int(kFaceCount)) return;  // a picture that is no face shows blank
  w::image(parent, name, at(x, y, size, size), faceSprites()[size_t(f)])->raycastTarget = false;
}

// The slot machine's grid: small faces, gold behind the cells of the lines that paid.
void grid(GameObject* row, const TurnRecord& turn) {
  constexpr int kRows = PayLines::kRows, kColumns = PayLines::kColumns;
  constexpr float kStepX = 32, kStepY = 30, kSize = 28;
  // Marked first and drawn afterwards, so a cell shared by two paying lines gets one gold backing,
  // not two layers of it.
  bool onPaidLine[kRows][kColumns] = {};
  for (int line : turn.payingLines)
    if (line >= 0 && line < PayLines::kLines)
      for (const auto& [r, c] : PayLines::kCells[size_t(line)])
        onPaidLine[r][c] = true;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Column 2 and row 1 are the middle: column 0 lies at 125 - 64 = 61, and row 0 at +30, since
      // y grows upwards.
      float x = kOutcomeX + (float(c) - 2) * kStepX, y = (1 - float(r)) * kStepY;
      std::string cell = "Cell" + std::to_string(r) + std::to_string(c);
      // Made before the face, so that the face is drawn over the gold.
      if (onPaidLine[r][c])
        w::image(row, cell + "Paid", at(x, y, kStepX - 1, kStepY - 1), "", {kGold.r, kGold.g, kGold.b, 0.7f})
            ->raycastTarget = false;
      size_t i = size_t(r * kColumns + c);
      if (i < turn.faces.size()) face(row, cell, x, y, kSize, turn.faces[i]);
    }
}
}  // namespace

HistoryPanel* HistoryPanel::placeIn(GameObject* canvas, std::string_view table) {
  GameObject* p = modalPanel(canvas, "HistoryPanel", 1000, 1340, "Last ten turns");
  GameObject* card = p->child("Card");
  auto* h = p->addComponent<HistoryPanel>();
  h->panel = p;
  h->table = std::string(table);
  auto* none = w::label(card, "Empty", at(0, 100, 800, 100), "No turns yet", 46, kDim);
  none->raycastTarget = false;
  h->empty = &none->gameObject();
  auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 80}, {300, 100}}, "Close", kGold, kInk);
  close->addListener(h, &HistoryPanel::close);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Escape});
  return h;
}

void HistoryPanel::awake() {
  if (auto* p = NEED(panel)) p->setActive(false);
}

void HistoryPanel::open() {
  GameObject* p = NEED(panel);
  GameObject* card = p ? p->child("Card") : nullptr;
  // Leaves before anything is touched: without a card the old rows stay.
  if (!card) return;
  // Rows are made afresh from the store at each opening: the old ones renamed first, as they go
  // at the frame's end.
  if (auto* old = rows.get()) {
    old->name = "OldRows";
    engine::World::get().destroy(old);
  }
  GameObject* list = w::filler(card, "Rows");
  rows = list;
  auto turns = TurnHistory::read(table);
  std::reverse(turns.begin(), turns.end());  // newest first
  for (size_t i = 0; i < turns.size(); ++i) {
    GameObject* row = w::element(list, "Turn" + std::to_string(i),
                                 at(0, kFirstRowY - float(i) * kRowStep, kRowWidth, kRowHeight));
    // Alternate rows get a fainter backing, which helps the eye follow a line.
    row->addComponent<engine::Image>("", Color{1, 1, 1, i % 2 ? 0.04f : 0.09f})->raycastTarget = false;
    fillRow(row, turns[i]);
  }
  // The "No turns yet" label and the rows exclude each other.
  if (auto* e = NEED(empty)) e->setActive(turns.empty());
  p->setActive(true);
  p->setAsLastSibling();
}

void HistoryPanel::close() {
  if (auto* p = NEED(panel)) p->setActive(false);
}

void HistoryPanel::fillRow(GameObject* row, const TurnRecord& turn) const {
  auto text = [row](const char* name, engine::widgets::Place place, const std::string& s, float size, Color c,
                    engine::HAlign h) {
    auto* t = w::label(row, name, place, s, size, c, h);
    t->raycastTarget = false;
    t->richText = false;
    return t;
  };
  // Centred when nothing is staked (the roller): there is no second line.
  bool staked = std::any_of(turn.stakes.begin(), turn.stakes.end(), [](int64_t s) { return s > 0; });
  text("Time", at(-215, staked ? 24 : 0, 420, 40), engine::LocalTime::format(double(turn.time)), 26, kDim,
       engine::HAlign::Left);

  // The stakes on the lower line, each beside its face and as wide as its amount, so a long one
  // never runs into the next face; the slot machine's paying lines after them. Under the dice
  // they may reach the coins; beside the slot's grid they stop short of it.
  const bool slotGrid = turn.faces.size() == size_t(PayLines::kRows * PayLines::kColumns);
  const float room = slotGrid ? kOutcomeX - 2.5f * 32 - 10 : kCoinsX - 90;
  std::vector<std::pair<size_t, std::string>> amounts;
  float needed = 0;
  for (size_t f = 0; f < turn.stakes.size(); ++f)
    if (turn.stakes[f] > 0) {
      amounts.emplace_back(f, compactAmount(turn.stakes[f]));
      needed += kStakeFace + kAmountCharacter * float(amounts.back().second.size()) + kStakeGap;
    }
  // Too many long amounts for the line: each is given its share, and shrinks into it.
  const float share = needed > room + 450 ? (room + 450) / needed : 1;
  float x = -450;
  for (const auto& [f, amount] : amounts) {
    std::string n = "Stake" + std::to_string(f);
    face(row, n + "Face", x + 16, kStakesY, 32, int(f));
    const float width = (kAmountCharacter * float(amount.size())) * share + 4;
    text((n + "Amount").c_str(), at(x + kStakeFace + width / 2, kStakesY, width, 36), amount, 26, kPaper,
         engine::HAlign::Left);
    x += (kStakeFace + kAmountCharacter * float(amount.size()) + kStakeGap) * share;
  }
  if (!turn.payingLines.empty()) {
    std::string lines = turn.payingLines.size() == 1 ? "Line" : "Lines";
    for (size_t i = 0; i < turn.payingLines.size(); ++i)
      lines += (i ? ", " : " ") + std::to_string(turn.payingLines[i] + 1);
    text("Lines", at(x + 110, kStakesY, 220, 36), lines, 26, kGold, engine::HAlign::Left);
  }

  if (slotGrid) {
    grid(row, turn);
  } else {
    // The dice, those of a face that paid on a gold ground, as the slot's paying cells.
    const rules::FaceCounts counts = rules::countFaces(turn.faces.data(), turn.faces.size());
    const bool coins = table != SceneNames::roller;
    for (size_t i = 0; i < turn.faces.size() && i < 6; ++i) {
      const float fx = kOutcomeX + (float(i) - 2.5f) * 46;
      const int f = turn.faces[i];
      if (coins && f >= 0 && f < rules::kFaces && rules::facePays(counts[size_t(f)], turn.stakes[size_t(f)]))
        w::image(row, "Face" + std::to_string(i) + "Paid", at(fx, kDiceY, 46, 46), "",
                 {kGold.r, kGold.g, kGold.b, 0.7f})
            ->raycastTarget = false;
      face(row, "Face" + std::to_string(i), fx, kDiceY, 42, f);
    }
  }

  if (table == SceneNames::roller) return;  // the roller plays for no coins
  std::string coins = signedAmount(turn.coins);
  auto* c = text("Coins", at(kCoinsX, 0, 150, 60), coins, 38,
                 turn.coins > 0   ? kWon
                 : turn.coins < 0 ? kLost
                                  : kDim,
                 engine::HAlign::Right);
  c->bold = true;
}

}  // namespace game
