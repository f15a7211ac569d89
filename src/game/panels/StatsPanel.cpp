/*
 * Lays out a table's figures and wallet chart once, with empty texts, and fills them from
 * TurnStats each time the panel opens. Nothing is refreshed while it stays open. The same fields
 * serve players' tables and the bank's: isBank() picks other captions when the panel is built and
 * other sums when it is opened, and the two choices must agree. With no turns stored, the chart
 * gives way to a "No turns yet" text.
 */
#include "game/panels/StatsPanel.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/rules/FacePays.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/wallet/TurnStats.hpp"

namespace game {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::HAlign;

namespace {
// Every text of the panel is one size: the chart's scale reads as well as the figures.
constexpr float kText = 42;
constexpr Color kCaption{0.9f, 0.85f, 0.7f, 1}, kDim{0.92f, 0.93f, 0.9f, 0.65f};
constexpr Color kStartColor{0.55f, 0.8f, 1, 1};  // the dashed start and its label
// The chart's centre and size on the card: it spans x from -320 to 440 and y from -420 to -40. The
// labels of its scale are placed from these edges.
constexpr float kChartX = 60, kChartY = -230, kChartW = 760, kChartH = 380;

// Takes a fraction, not a percentage: 0.25 gives "25.0%".
std::string percent(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", fraction * 100);
  return text;
}

bool isBank(std::string_view table) {
  return table == SceneNames::bank;
}

// Adds a row with a fixed caption on the left and an empty value on the right, and returns the
// value for open() to fill.
engine::Text* figure(GameObject* card, const std::string& name, float y, const std::string& caption) {
  w::label(card, name + "Caption", at(-170, y, 560, 70), caption, kText, kCaption, HAlign::Left)
      ->raycastTarget = false;
  auto* v = w::label(card, name, at(290, y, 300, 70), "", kText, kPaper, HAlign::Right);
  v->bold = true;
  v->raycastTarget = false;
  return v;
}

engine::Text* scale(GameObject* card, const std::string& name, float x, float y, HAlign h, Color c) {
  auto* t = w::label(card, name, at(x, y, 220, 60), "", kText, c, h);
  t->raycastTarget = false;
  t->richText = false;
  return t;
}
}  // namespace

// The slot's return comes from its line odds, the other tables' from the face pays. The bank keeps
// what the seats do not get back, so its edge is the rest: a return of 0.95 would make an edge of
// 0.05.
double StatsPanel::exactReturn(std::string_view table) {
  if (table == SceneNames::slot) return rules::slotOdds().meanFactor;
  const double back = rules::faceReturn();
  return isBank(table) ? 1 - back : back;
}

StatsPanel* StatsPanel::placeOnTable(GameObject* canvas, GameObject* board, std::string_view table,
                                     engine::Vec3 where) {
  GameObject* p = modalPanel(canvas, "StatsPanel", 1000, 1340, "Statistics");
  GameObject* card = p->child("Card");
  auto* s = p->addComponent<StatsPanel>();
  s->panel = p;
  // Copied into a string, because open() needs the name long after the caller's view may have
  // ended.
  s->table = std::string(table);
  const bool bank = isBank(table);
  s->turns = figure(card, "Turns", 490, "Turns played");
  s->staked = figure(card, "Staked", 415, bank ? "Seats' stakes" : "Coins staked");
  s->won = figure(card, "Won", 340, bank ? "The bank's net" : "Coins won");
  s->biggest = figure(card, "Biggest", 265, bank ? "Best turn" : "Biggest win");
  s->returned = figure(card, "Return", 190, bank ? "Bank's edge so far" : "Return so far");
  auto* exact = w::label(card, "Exact", at(0, 115, 900, 70), "", kText, kDim);
  exact->raycastTarget = false;
  s->exact = exact;
  w::label(card, "ChartCaption", at(0, 30, 900, 70), "Your wallet after each turn", kText, kCaption)
      ->raycastTarget = false;

  GameObject* chartObject = w::element(card, "Chart", at(kChartX, kChartY, kChartW, kChartH));
  auto* chart = chartObject->addComponent<engine::LineChart>();
  chart->raycastTarget = false;
  chart->lineColor = kGold;
  chart->axisColor = kPaper;
  chart->levelColor = kStartColor;
  s->chart = chart;
  const float left = kChartX - kChartW / 2, top = kChartY + kChartH / 2, bottom = kChartY - kChartH / 2;
  // Each label is 220 wide and placed by its centre. At left - 120 the high and low end 10 short
  // of the chart, while the 110 below sets "Start" and "Now" flush with its left and right edges.
  s->chartHigh = scale(card, "ChartHigh", left - 120, top - 25, HAlign::Right, kPaper);
  s->chartLow = scale(card, "ChartLow", left - 120, bottom + 25, HAlign::Right, kPaper);
  s->chartStart = scale(card, "ChartStart", left + 110, bottom - 50, HAlign::Left, kStartColor);
  s->chartNow = scale(card, "ChartNow", left + kChartW - 110, bottom - 50, HAlign::Right, kGold);
  auto* none = w::label(card, "Empty", at(kChartX, kChartY, 700, 100), "No turns yet", kText, kDim);
  none->raycastTarget = false;
  // Lies over the chart's middle; open() shows either this text or the chart.
  s->empty = &none->gameObject();

  auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 80}, {300, 100}}, "Close", kGold, kInk);
  close->addListener(s, &StatsPanel::close);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Escape});

  auto* button = roundButton(canvas, "StatsButton", "stats");
  button->gameObject().addComponent<BoardAnchor>()->world = point(board, "StatsButtonSpot", where);
  button->addListener(s, &StatsPanel::open);
  return s;
}

// Built active and closed here; the round button opens it.
void StatsPanel::awake() {
  if (auto* p = NEED(panel)) p->setActive(false);
}

void StatsPanel::open() {
  // Read afresh on every opening, so turns played since the last one are counted.
  const TableStats st = TurnStats::read(table);
  const bool bank = isBank(table);
  auto set = [](engine::Ref<engine::Text>& t, const std::string& s) {
    if (auto* text = t.get()) text->setText(s);
  };
  set(turns, std::to_string(st.turns));
  set(staked, std::to_string(st.staked));
  set(won, bank ? signedAmount(st.net) : std::to_string(st.net + st.staked));
  set(biggest, st.biggestWin > 0 ? "+" + std::to_string(st.biggestWin) : "0");
  // `net` leaves the stakes out, so a player's return adds them back: 200 staked with a net of -20
  // gives 180 / 200, or 90.0%. The bank's edge is its net alone over the seats' stakes: 10 on 200
  // is 5.0%. With nothing staked there is no division, and a dash is shown in place of a
  // percentage.
  const double so = st.staked > 0 ? double(bank ? st.net : st.net + st.staked) / double(st.staked) : 0;
  set(returned, st.staked > 0 ? percent(so) : "\u2013");
  set(exact, (bank ? "The bank's own edge: " : "The table's own return: ") + percent(exactReturn(table)));

  std::vector<double> values(st.wallets.begin(), st.wallets.end());
  if (auto* c = chart.get()) {
    c->setValues(values);
    // The dashed level stands at the first stored wallet, the same value the "Start" label gives;
    // without turns there is none.
    c->setLevel(values.empty() ? std::nullopt : std::optional<double>(values.front()));
    c->gameObject().setActive(!values.empty());
    // With no wallets both iterators are the end and must not be read, hence the test for empty
    // before each use, as for front() and back() below.
    auto [lo, hi] = std::minmax_element(st.wallets.begin(), st.wallets.end());
    set(chartHigh, values.empty() ? "" : compactAmount(*hi));
    set(chartLow, values.empty() ? "" : compactAmount(*lo));
  }
  set(chartStart, values.empty() ? "" : "Start " + compactAmount(st.wallets.front()));
  set(chartNow, values.empty() ? "" : "Now " + compactAmount(st.wallets.back()));
  if (auto* e = NEED(empty)) e->setActive(values.empty());
  if (auto* p = NEED(panel)) {
    p->setActive(true);
    // Drawn over its siblings on the canvas, including panels and buttons added after it.
    p->setAsLastSibling();
  }
}

void StatsPanel::close() {
  if (auto* p = NEED(panel)) p->setActive(false);
}

}  // namespace game
