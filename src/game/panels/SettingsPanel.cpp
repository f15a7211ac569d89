/*
 * Builds a screen's settings panel in code and answers its buttons. placeIn lays out the rows,
 * ties each button to the component and stores the parts later calls need; awake then hides the
 * panel and its question until open shows the panel. The switches keep no state of their own: a
 * toggle flips the value in GameAudio, QuickPlay or QuickRoll, and showSwitches reads it back into
 * the labels. A reset goes from askReset to confirmReset, and turnUnderWay, when set, holds it off
 * while a turn runs.
 */
#include "game/panels/SettingsPanel.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/sound/GameAudio.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace w = engine::widgets;
using Key = engine::EventSystem::Key;
using engine::Color;
using engine::GameObject;

namespace {
// A row of the panel: a caption and a switch showing "On" or "Off".
engine::Button* switchRow(GameObject* card, const char* name, const char* caption, float y,
                          engine::Text*& state) {
  w::label(card, std::string(name) + "Caption", at(-170, y, 460, 90), caption, 46, kPaper,
           engine::HAlign::Left);
  // Built as "On" whatever the setting is; open calls showSwitches before the panel appears, and
  // that puts in the real state.
  auto* b = w::button(card, name, at(260, y, 220, 100), "On", Color::white(), kInk, "switch_on");
  state = b->gameObject().child("Label")->getComponent<engine::Text>();
  return b;
}

// A switch as switches look: on, lit gold with its knob to the right and "On" beside it; off, a
// grey track with the knob to the left and "Off" dimmed.
void showSwitch(engine::Text* state, bool on) {
  // The menu has no third switch, so showSwitches passes null for it.
  if (!state) return;
  state->setText(on ? "On" : "Off");
  state->setColor(on ? kInk : Color{0.85f, 0.86f, 0.88f, 1});
  if (auto* rt = state->rectTransform()) {
    // The word stands clear of the knob: 40 to the left when on, 40 to the right when off.
    rt->setAnchoredPosition({on ? -40.0f : 40.0f, 0});
    rt->setSize({-80, 0});
  }
  // The text is the button's "Label" child, so its parent carries the track's picture. Keeping the
  // text alone is therefore enough to redraw the whole switch.
  if (GameObject* track = state->gameObject().parent())
    if (auto* image = track->getComponent<engine::Image>()) image->setSprite(on ? "switch_on" : "switch_off");
}
}  // namespace

SettingsPanel* SettingsPanel::placeIn(GameObject* canvas, std::string_view table, const std::string& name) {
  // Rows from the top, 140 apart: the switches, a table's history, the reset. Every table can be
  // quicker: the betting tables' reveals (quick play), the roller's throw (quick roll).
  const bool hasTable = !table.empty();
  const bool quick = hasTable;
  const bool roller = table == SceneNames::roller;
  // Sound, music and reset are on every panel; a table adds the pace switch and the history, which
  // makes five rows. The first row then rises from 150 to 290, the rows stand at 290, 150, 10,
  // -130 and -270, and the height asked for grows from 820 to 1100.
  const int rows = 3 + int(hasTable) + int(quick);
  const float first = 150 + 70 * float(rows - 3);
  auto y = [first](int row) { return first - 140 * float(row); };
  // On the roller, beside its panel of dice and tables, this one holds the sound and the throw's pace.
  GameObject* p = modalPanel(canvas, name, 900, 820 + 140 * float(rows - 3),
                             table == SceneNames::roller ? "Sound and play" : "Settings");
  GameObject* card = p->child("Card");
  auto* s = p->addComponent<SettingsPanel>();
  s->panel = p;
  engine::Text* sound = nullptr;
  engine::Text* music = nullptr;
  engine::Text* quickState = nullptr;
  // Each row takes the next number as it is built, so the order of the blocks below is the order
  // on the card. The reset comes last: row 2 on the menu, row 4 on a table.
  int row = 0;
  switchRow(card, "SoundSwitch", "Sound effects", y(row++), sound)
      ->addListener(s, &SettingsPanel::toggleSound);
  switchRow(card, "MusicSwitch", "Music", y(row++), music)->addListener(s, &SettingsPanel::toggleMusic);
  if (quick && roller)
    switchRow(card, "QuickRollSwitch", "Quick roll", y(row++), quickState)
        ->addListener(s, &SettingsPanel::toggleQuickRoll);
  else if (quick)
    switchRow(card, "QuickPlaySwitch", "Quick play", y(row++), quickState)
        ->addListener(s, &SettingsPanel::toggleQuickPlay);
  // Must agree with the switch built above, because showSwitches chooses between QuickRoll and
  // QuickPlay by this flag.
  s->quickRoll = roller;
  s->soundState = sound;
  s->musicState = music;
  s->quickPlayState = quickState;
  if (hasTable) {
    // Placed on the canvas and not inside this panel: openHistory closes the panel first, and a
    // child would vanish with it.
    s->history = HistoryPanel::placeIn(canvas, table);
    w::button(card, "HistoryButton", at(0, y(row++), 560, 110), "Last ten turns", kGold, kInk)
        ->addListener(s, &SettingsPanel::openHistory);
  }
  s->resetButton = w::button(card, "ResetButton", at(0, y(row), 560, 110), "Reset progress",
                             Color{0.85f, 0.35f, 0.3f, 1}, kInk);
  s->resetButton->addListener(s, &SettingsPanel::askReset);
  auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 80}, {300, 100}}, "Close", kGold, kInk);
  close->addListener(s, &SettingsPanel::close);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape});

  // Asked first: a card over the panel.
  GameObject* ask = modalPanel(p, "Confirmation", 820, 620, "Reset progress?");
  auto* body = w::label(ask->child("Card"), "Body", at(0, 40, 720, 200),
                        "Your wallet goes back to 1000 coins and your name and flag to the first start's. "
                        "This cannot be undone.",
                        38, kPaper);
  body->raycastTarget = false;
  auto* yes = w::button(ask->child("Card"), "YesButton", {{0.5f, 0}, {-180, 90}, {320, 100}}, "Reset",
                        Color{0.85f, 0.35f, 0.3f, 1}, kInk);
  yes->addListener(s, &SettingsPanel::confirmReset);
  auto* no =
      w::button(ask->child("Card"), "NoButton", {{0.5f, 0}, {180, 90}, {320, 100}}, "Keep", kGold, kInk);
  no->addListener(s, &SettingsPanel::cancelReset);
  no->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape});
  // The question is a child of the panel. Closing the panel hides it but leaves its own active
  // flag as it was, which is why open switches it off again.
  s->confirmation = ask;
  return s;
}

SettingsPanel* SettingsPanel::placeOnTable(GameObject* canvas, GameObject* board, std::string_view table,
                                           engine::Vec3 where, const std::string& buttonName,
                                           const std::string& icon, const std::string& panelName) {
  auto* gear = roundButton(canvas, buttonName, icon);
  // The point is named after the button, as in "SettingsButtonSpot". BoardAnchor puts the button
  // at that point's place on the screen in each onGUI, so it follows the board when the camera is
  // fitted anew.
  gear->gameObject().addComponent<BoardAnchor>()->world = point(board, buttonName + "Spot", where);
  SettingsPanel* s = placeIn(canvas, table, panelName);
  gear->addListener(s, &SettingsPanel::open);
  // turnUnderWay is still empty here; a table that wants resets held back during a turn sets it on
  // the returned panel.
  return s;
}

// Call it on a panel that was built with a table's name, since placeIn sets history only then.
GameObject* SettingsPanel::addHistoryButton(GameObject* canvas, GameObject* board, engine::Vec3 where) {
  auto* clock = roundButton(canvas, "HistoryButton", "history");
  clock->gameObject().addComponent<BoardAnchor>()->world = point(board, "HistoryButtonSpot", where);
  clock->addListener(this, &SettingsPanel::openHistory);
  return &clock->gameObject();
}

void SettingsPanel::awake() {
  if (auto* c = NEED(confirmation)) c->setActive(false);
  if (auto* p = NEED(panel)) p->setActive(false);
}

void SettingsPanel::update() {
  GameObject* p = panel.get();
  if (!p || !p->activeSelf()) return;
  // Asked in each update, as a turn may begin or end while the panel is open. Calling an empty
  // std::function throws, so it is tested first; with none set, no turn counts as under way.
  const bool busy = turnUnderWay && turnUnderWay();
  if (auto* b = resetButton.get()) b->setInteractable(!busy);
  // A question asked before the turn began goes away too; disabling the panel's button alone would
  // leave "Reset" within reach.
  if (busy) cancelReset();
}

void SettingsPanel::open() {
  showSwitches();
  if (auto* b = resetButton.get()) b->setInteractable(!(turnUnderWay && turnUnderWay()));
  if (auto* c = NEED(confirmation)) c->setActive(false);
  if (auto* p = NEED(panel)) {
    p->setActive(true);
    p->setAsLastSibling();  // over the rest of the screen
  }
}

void SettingsPanel::close() {
  if (auto* p = NEED(panel)) p->setActive(false);
}

void SettingsPanel::showSwitches() {
  showSwitch(NEED(soundState), GameAudio::soundOn());
  showSwitch(NEED(musicState), GameAudio::musicOn());
  showSwitch(quickPlayState.get(), quickRoll ? QuickRoll::on() : QuickPlay::on());
}

void SettingsPanel::toggleQuickRoll() {
  QuickRoll::setOn(!QuickRoll::on());
  showSwitches();
}

void SettingsPanel::toggleQuickPlay() {
  QuickPlay::setOn(!QuickPlay::on());
  showSwitches();
}

void SettingsPanel::toggleSound() {
  GameAudio::setSoundOn(!GameAudio::soundOn());
  showSwitches();
}

void SettingsPanel::toggleMusic() {
  GameAudio::setMusicOn(!GameAudio::musicOn());
  showSwitches();
}

void SettingsPanel::openHistory() {
  close();  // the history's own close goes back to the table
  if (auto* h = NEED(history)) h->open();
}

void SettingsPanel::askReset() {
  if (auto* c = NEED(confirmation)) c->setActive(true);
}

void SettingsPanel::cancelReset() {
  if (auto* c = NEED(confirmation)) c->setActive(false);
}

void SettingsPanel::confirmReset() {
  // Checked again at the tap, because a turn may have begun since the last update; the question is
  // then withdrawn and nothing is reset.
  if (turnUnderWay && turnUnderWay()) return cancelReset();
  // Reset before the load, so that the scene is built from the fresh values.
  StaticVar_Global::resetProgress();
  engine::SceneManager::load(engine::SceneManager::activeSceneName());  // every label afresh
}

}  // namespace game
