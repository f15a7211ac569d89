// The slot machine's scene: a cabinet with five reel windows of three rows, its readouts and
// controls, the choice windows, the information panel and the reward window.
// Hub subscriptions run in the order components are enabled, which is the order their objects
// are made here: the credit label first, so a turn's win is paid and saved before the manager
// tries an interstitial at the end of the turn, then the win label, the manager and the
// evaluation.
#include "game/slotmachine/SlotSceneBuilder.hpp"

#include <cstdio>

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Palette.hpp"
#include "game/panels/SettingsPanel.hpp"
#include "game/panels/StatsPanel.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/ColumnReveal.hpp"
#include "game/pieces/FillView.hpp"
#include "game/pieces/FirstVisitHint.hpp"
#include "game/pieces/LosingBeat.hpp"
#include "game/pieces/ReelWindowClip.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"
#include "game/slotmachine/Slot_AutoSpin.hpp"
#include "game/slotmachine/Slot_CUSTOM_WVAGR.hpp"
#include "game/slotmachine/Slot_CameraFixer.hpp"
#include "game/slotmachine/Slot_ChooseBetButtons.hpp"
#include "game/slotmachine/Slot_CreditBalance.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/slotmachine/Slot_ResultTile.hpp"
#include "game/slotmachine/Slot_RewardLinesManager.hpp"
#include "game/slotmachine/Slot_RollingStrip.hpp"
#include "game/slotmachine/Slot_TotalWin.hpp"
#include "game/sound/GameSounds.hpp"

namespace game {

using Key = engine::EventSystem::Key;

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// The cabinet (slot_back.svg and slot_front.svg): 15 by 22 world units, large enough that the reels'
// speeds (in world units a second) look like a real machine's.
constexpr float kBoardWidth = 15;
// Reel windows: five columns, three rows of cells a spacing apart, centred on the middle row.
constexpr float kColumnX[Slot_Manager::kColumns] = {-5.28f, -2.64f, 0, 2.64f, 5.28f};
constexpr float kReelY = 2.0f;
constexpr float kCell = 2.4f;
constexpr float kSymbolScale = 1;                // the face art is 2 units square
constexpr engine::Vec2 kWindowHalf{1.2f, 3.6f};  // a reel window about its centre
// Layers: the drums, the symbols, the cabinet's face over them, the pay lines over the face.
constexpr int kDrumOrder = -10, kSymbolOrder = 1, kFaceOrder = 5, kLineOrder = 6, kEffectOrder = 60;
// Board points (world units) where the interface sits.
constexpr Vec3 kHomeAt{-6.0f, 9.6f, 0}, kInfoAt{6.0f, 9.6f, 0}, kStatusAt{0, 7.08f, 0};
// The statistics beside the information, the machine's name moved over for them.
constexpr Vec3 kStatsAt{4.3f, 9.6f, 0}, kTitleAt{-0.85f, 9.6f, 0};
constexpr float kReadoutY = -3.2f, kChoiceY = -6.1f, kSpinY = -8.9f;
constexpr Vec3 kSettingsAt{-5.65f, kSpinY, 0}, kHistoryAt{5.65f, kSpinY, 0};  // either side of spin
// Spin a little left of the middle, auto-spin beside it on the right.
constexpr Vec3 kSpinAt{-1.5f, kSpinY, 0}, kAutoAt{3.05f, kSpinY, 0};

constexpr Color kLcd{1, 0.36f, 0.25f, 1};         // the readouts' amounts
constexpr Color kCaption{0.95f, 0.8f, 0.55f, 1};  // small captions on the dark panels

GameObject* symbol(GameObject* parent, const std::string& name, float y, const std::string& face) {
  GameObject* g = point(parent, name, {0, y, 0});
  g->transform().setLocalScale({kSymbolScale, kSymbolScale, 1});
  g->addComponent<engine::SpriteRenderer>(face, kSymbolOrder);
  return g;
}

// A column's cells: a symbol above the window (never scored), then rows 0 to 2 top to bottom.
std::array<engine::SpriteRenderer*, 4> columnCells(GameObject* column,
                                                   const std::array<std::string, 4>& faces) {
  column->addComponent<ReelWindowClip>()->halfSize = kWindowHalf;
  GameObject* cells = point(column, "Cells", {});
  const char* names[4] = {"Above", "Row0", "Row1", "Row2"};
  std::array<engine::SpriteRenderer*, 4> r{};
  for (size_t i = 0; i < 4; ++i)
    r[i] = symbol(cells, names[i], kCell * (2 - float(i)), faces[i])->getComponent<engine::SpriteRenderer>();
  return r;
}

// A stopped reel: draws its symbols, drops them into place and counts towards the spin's end.
engine::Template resultTemplate() {
  return {"Column", [](GameObject& g) {
            auto cells = columnCells(&g, {"chidi", "chidi", "chidi", "chidi"});
            auto* tile = g.addComponent<Slot_ResultTile>();
            for (size_t i = 0; i < 4; ++i)
              tile->resultSprites[i] = cells[i];
            auto* reveal = g.addComponent<ColumnReveal>();
            reveal->cells = g.child("Cells");
            reveal->drop = 0.9f;
            reveal->duration = 0.3;
            engine::Ref<Slot_ResultTile> ref(tile);
            reveal->onEnd = [ref] {
              if (auto* t = ref.get()) t->doneResultAnimation();
            };
          }};
}

// A celebration that plays where its board point stands when it starts, so it follows the board's
// arrangement.
engine::Template effect(const char* name, GameObject* spot,
                        std::vector<engine::ParticleSystem::Settings> layers) {
  return {name, [at = engine::Ref<GameObject>(spot), layers](GameObject& g) {
            if (at) g.transform().setPosition(at->transform().position());
            for (size_t i = 0; i < layers.size(); ++i) {
              GameObject* layer = point(&g, "Layer" + std::to_string(i), {});
              layer->addComponent<engine::ParticleSystem>(layers[i])->sortingOrder = kEffectOrder;
            }
          }};
}

// Small: a burst of gold sparks. Medium: a fountain of coins as well. Large: coins raining with
// confetti. All of them below the reels (see readouts), the sparks and confetti flying down.
engine::ParticleSystem::Settings fallingSparks() {
  engine::ParticleSystem::Settings s;
  s.sprites = {"spark", "star"};
  s.colors = {kGold, {1, 1, 0.85f, 1}, {1, 0.65f, 0.2f, 1}};
  s.burst = 45;
  s.lifetime = 0.9f;
  s.directionDegrees = -90;
  s.spreadDegrees = 140;
  s.speedMin = 3;
  s.speedMax = 6;
  s.sizeMin = 0.24f;
  s.sizeMax = 0.6f;
  s.spinMax = 200;
  s.spawnWidth = 3;
  return s;
}
engine::ParticleSystem::Settings coinFountain() {
  engine::ParticleSystem::Settings s;
  s.sprites = {"gold_coin"};
  s.burst = 18;
  s.emitPerSecond = 30;
  s.emitFor = 0.6f;
  s.lifetime = 1.5f;
  s.speedMin = 10;
  s.speedMax = 16;
  s.spreadDegrees = 50;
  s.gravity = 22;
  s.sizeMin = 0.6f;
  s.sizeMax = 0.9f;
  s.spinMax = 300;
  s.fadeOut = false;
  return s;
}
engine::ParticleSystem::Settings coinRain() {
  engine::ParticleSystem::Settings s = coinFountain();
  s.burst = 20;
  s.emitPerSecond = 45;
  s.emitFor = 1.6f;
  s.lifetime = 2.4f;
  s.directionDegrees = -90;
  s.spreadDegrees = 20;
  s.speedMin = 2;
  s.speedMax = 6;
  s.gravity = 8;
  s.spawnWidth = 14;
  return s;
}
engine::ParticleSystem::Settings fallingConfetti() {
  engine::ParticleSystem::Settings s;
  s.sprites = {"confetti"};
  s.colors = {{1, 0.3f, 0.35f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}, {0.5f, 1, 0.4f, 1}};
  s.burst = 50;
  s.emitPerSecond = 50;
  s.emitFor = 0.8f;
  s.lifetime = 2.4f;
  s.directionDegrees = -90;
  s.spreadDegrees = 60;
  s.speedMin = 2;
  s.speedMax = 6;
  s.gravity = 4;
  s.sizeMin = 0.24f;
  s.sizeMax = 0.48f;
  s.spinMax = 400;
  s.spawnWidth = 14;
  return s;
}

// What the parts of the machine are wired to, filled in as the builder goes.
struct Machine {
  Slot_CameraFixer* fixer = nullptr;
  Slot_Manager* manager = nullptr;
  Slot_ResultManager* results = nullptr;
  GameObject* board = nullptr;
  GameObject* canvas = nullptr;
  Slot_CreditBalance* credit = nullptr;
  engine::Text* creditValue = nullptr;
  engine::Text* betValue = nullptr;  // the stake beside the credit
};

void camera(engine::Scene& s, Machine& m) {
  m.fixer = tableCamera(s)->addComponent<Slot_CameraFixer>();
}

// The board is the cabinet's face, drawn over the reels; the drums behind it show only through
// its windows, so they are drawn no larger than the reel area.
void board(engine::Scene& s, Machine& m) {
  m.board = s.create("Board");
  m.fixer->rink = m.board->addComponent<engine::SpriteRenderer>("slot_front", kFaceOrder);
  // On a phone taller than the cabinet, the plain stretch of body between the readouts and the
  // lower panel grows (slot_front.svg, y 764 to 772 of 1100): the reels and readouts keep to the
  // top, the controls stand at the bottom.
  m.fixer->mostStretch = 1.5f;
  m.fixer->bandFrom = 764.0f / 1100;
  m.fixer->bandTo = 772.0f / 1100;
  point(m.board, "Drums", {0, kReelY, 0})->addComponent<engine::SpriteRenderer>("slot_back", kDrumOrder);
}

// The conductor and the evaluation share the object the result columns find by its tag.
void conductor(engine::Scene& s, Machine& m) {
  GameObject* g = s.create("Slot_Manager");
  g->tag = Slot_Manager::kTag;
  g->addComponent<engine::AudioSource>()->clip = GameSounds::reelStop();
  m.manager = g->addComponent<Slot_Manager>();
  m.results = g->addComponent<Slot_ResultManager>();
  auto faces = faceSprites();
  m.manager->iconsSpriteCollection.assign(faces.begin(), faces.end());
  m.manager->boardObject = m.board;
  m.manager->resultTemplate = resultTemplate();
}

// Five reel windows, each with its strip (hidden until a spin) and a first column of symbols so
// the machine is never empty.
void reels(Machine& m) {
  for (int c = 0; c < Slot_Manager::kColumns; ++c) {
    std::string n = std::to_string(c);
    float x = kColumnX[c];
    m.manager->slotMaskTemplate.push_back(point(m.board, "Window" + n, {x, kReelY, 0}));
    GameObject* stripObject = point(m.board, "Strip" + n, {x, kReelY, 0});
    stripObject->addComponent<ReelWindowClip>()->halfSize = kWindowHalf;
    auto* strip = stripObject->addComponent<Slot_RollingStrip>();
    strip->rollingStripId = c;
    for (int i = 0; i < 5; ++i)
      strip->spriteIcons.push_back(symbol(stripObject, "Picture" + std::to_string(i), kCell * (2 - float(i)),
                                          std::string(kFaceNames[size_t((c + i) % kFaceCount)])));
    stripObject->setActive(false);
    m.manager->rollingStrips.push_back(strip);
    // The first look: every face on the board, nothing lined up.
    GameObject* column = point(m.board, "Column" + n, {x, kReelY, 0});
    std::array<std::string, 4> faces;
    for (size_t i = 0; i < 4; ++i)
      faces[i] = std::string(kFaceNames[(size_t(c) * 2 + i * 3 + size_t(c / 3)) % kFaceCount]);
    columnCells(column, faces);
    m.manager->resultsObjectCollection.push_back(column);
  }
}

// The five pay-line drawings over the windows, hidden until a line pays.
void payLines(Machine& m) {
  GameObject* root = point(m.board, "PayLines", {});
  auto* lines = m.manager->gameObject().addComponent<Slot_RewardLinesManager>();
  for (int l = 0; l < Slot_ResultManager::kLines; ++l) {
    GameObject* line = point(root, "Line" + std::to_string(l), {0, kReelY, 0});
    line->addComponent<engine::SpriteRenderer>("payline" + std::to_string(l), kLineOrder);
    line->setActive(false);
    lines->rewardLines[size_t(l)] = line;
  }
  // What the line shown pays, on a dark band across the foot of the reel window.
  GameObject* band = w::element(m.canvas, "LineText", at(0, 0, 860, 76));
  band->addComponent<engine::Image>("beat_pill_dark")->raycastTarget = false;
  auto* told = band->addComponent<engine::Text>("", 42, kGold);
  told->bold = true;
  told->raycastTarget = false;
  band->addComponent<BoardAnchor>()->world =
      point(m.board, "LineTextSpot", {0, kReelY - kWindowHalf.y - 0.25f, 0});
  band->setActive(false);
  lines->lineText = told;
  m.results->slot_RewardLinesManager = lines;
}

// A readout on the cabinet's dark panel: a caption over an amount, at a board point.
GameObject* readout(Machine& m, const std::string& name, const std::string& caption, float x, float width,
                    engine::Text** value) {
  GameObject* r = w::element(m.canvas, name, at(0, 0, width, 104));
  auto* c = w::label(r, "Caption", {{0.5f, 1}, {0, -8}, {width - 20, 36}, {0.5f, 1}}, caption, 34, kCaption);
  c->bold = true;
  auto* v = w::label(r, "Value", {{0.5f, 0}, {0, 8}, {width - 24, 62}, {0.5f, 0}}, "$0", 50, kLcd);
  v->bold = true;
  v->raycastTarget = false;
  *value = v;
  (void)point(m.board, name + "Spot", {x, kReadoutY, 0});
  return r;
}

void readouts(Machine& m) {
  engine::Text* value = nullptr;
  GameObject* credit = readout(m, "CreditText", "CREDIT", -4.46f, 310, &value);
  m.credit = credit->addComponent<Slot_CreditBalance>();
  m.credit->creditValue_Text = value;
  m.credit->slot_ResultManager = m.results;
  m.creditValue = value;
  m.fixer->world_CreditText = m.board->child("CreditTextSpot");
  m.fixer->GO_CreditText = credit;
  GameObject* win = readout(m, "TotalWinText", "WIN", 4.46f, 310, &value);
  auto* total = win->addComponent<engine::AudioSource>()->gameObject().addComponent<Slot_TotalWin>();
  total->winAmountCredit_Text = value;
  total->winSoundCollection = {GameSounds::winSmall(), GameSounds::winMedium(), GameSounds::winLarge()};
  // Every celebration plays below the reels, so the grid that won stays in sight.
  total->vfxMultiplyingFactor0to3 =
      effect("SmallWin", point(m.board, "SmallWinSpot", {4.46f, kReadoutY, -1}), {fallingSparks()});
  total->vfxMultiplyingFactor4to6 =
      effect("MediumWin", point(m.board, "MediumWinSpot", {0, kSpinY - 0.3f, -1}),
             {fallingSparks(), coinFountain()});
  total->vfxMultiplyingFactor7plus =
      effect("LargeWin", point(m.board, "LargeWinSpot", {0, kReelY - kWindowHalf.y - 0.3f, -1}),
             {coinRain(), fallingConfetti()});
  m.fixer->world_TotalWinText = m.board->child("TotalWinTextSpot");
  m.fixer->GO_TotalWinText = win;
  GameObject* bet = readout(m, "BetText", "BET", 0, 280, &value);
  m.fixer->world_BetText = m.board->child("BetTextSpot");
  m.fixer->GO_BetText = bet;
  m.betValue = value;
  // A spin that paid nothing: the losing beat over all three readouts.
  GameObject* beatHolder = w::element(m.canvas, "LosingBeat", at(0, 0, 900, 120));
  beatHolder->addComponent<BoardAnchor>()->world = point(m.board, "LosingBeatSpot", {0, kReadoutY, 0});
  total->losingBeat = LosingBeat::placeIn(beatHolder, {{0.5f, 0.5f}, {}, {900, 120}}, 56);
}

// The status line on the marquee, under the machine's name.
void statusLine(Machine& m) {
  auto* name = w::label(m.canvas, "Title", at(0, 0, 600, 90), "Dice Slot Machine", 52, kGold);
  name->bold = true;
  name->outline = kInk;
  name->raycastTarget = false;
  name->gameObject().addComponent<BoardAnchor>()->world = point(m.board, "TitleSpot", kTitleAt);
  GameObject* holder = w::element(m.canvas, "GameOverText", at(0, 0, 740, 84));
  auto* t = w::label(holder, "Value", {{0.5f, 0.5f}, {}, {740, 84}}, "Press Spin to Play!", 46, kGold);
  t->bold = true;
  t->raycastTarget = false;
  m.manager->gameOverText = t;
  m.fixer->world_GameOverText = point(m.board, "GameOverSpot", kStatusAt);
  m.fixer->GO_GameOverText = holder;
}

// A window of choices: a shade that closes it, a card with a title and a close button.
GameObject* choiceWindow(Machine& m, const std::string& name, float width, float height,
                         const std::string& title, std::function<void(engine::Button*)> wireClose) {
  GameObject* window = modalPanel(m.canvas, name, width, height, title);
  auto* shade = window->child("Shade")->addComponent<engine::Button>();
  shade->dimWhenDisabled = false;
  wireClose(shade);
  auto* close = w::button(window->child("Card"), "CloseButton", {{1, 1}, {-20, -20}, {100, 100}, {1, 1}}, "",
                          Color::white(), kInk, "close");
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape});
  wireClose(close);
  window->setActive(false);
  return window;
}

// The stake per spin: the button under the readouts and its window of sizes.
void betSize(Machine& m) {
  auto* button = w::button(m.canvas, "BetSizeButton", at(0, 0, 430, 130), "", kGold, kInk);
  auto* caption = w::label(&button->gameObject(), "Caption", {{0, 0.5f}, {34, 0}, {170, 60}, {0, 0.5f}},
                           "STAKE", 34, kInk, engine::HAlign::Left);
  caption->bold = true;
  caption->raycastTarget = false;
  auto* value = w::label(&button->gameObject(), "Value", {{1, 0.5f}, {-30, 0}, {200, 80}, {1, 0.5f}}, "$1",
                         56, kInk, engine::HAlign::Right);
  value->bold = true;
  value->raycastTarget = false;
  auto* chooser = button->gameObject().addComponent<Slot_ChooseBetSizeButton>();
  chooser->betSizeText = value;
  chooser->betSizeCredit_Text = m.betValue;
  button->addListener(chooser, &Slot_ChooseBetSizeButton::betSizeButton_OnClick);
  m.manager->betSizeButton = button;
  m.fixer->world_BetTextParent = point(m.board, "BetSizeSpot", {-3.44f, kChoiceY, 0});
  m.fixer->GO_BetTextParent = &button->gameObject();

  GameObject* window = choiceWindow(
      m, "BetSizeWindow", 900, 560, "Stake per spin",
      [chooser](engine::Button* b) { b->addListener(chooser, &Slot_ChooseBetSizeButton::closeWindow); });
  GameObject* card = window->child("Card");
  const auto& sizes = Slot_Manager::kBetSizes;
  for (size_t i = 0; i < sizes.size(); ++i) {
    int size = sizes[i];
    size_t row = i / 4, inRow = row == 0 ? 4 : sizes.size() - 4;
    float x = (float(i % 4) - float(inRow - 1) / 2) * 200, y = 30 - 170 * float(row);
    auto* b = w::button(card, "Bet" + std::to_string(size), at(x, y, 180, 130), "$" + std::to_string(size),
                        kGold, kInk);
    b->addListener(chooser, &Slot_ChooseBetSizeButton::betAmountButton_OnClick, size);
    chooser->sizeMarks.push_back(chosenMark(&b->gameObject(), {204, 154}));
  }
  chooser->chooseBetSizeWindow = window;
}

// The face bet on: the button beside the stake and its window of faces.
void betOn(Machine& m) {
  auto* button = w::button(m.canvas, "BetOnButton", at(0, 0, 430, 130), "", kGold, kInk);
  auto* caption = w::label(&button->gameObject(), "Caption", {{0, 0.5f}, {34, 0}, {200, 60}, {0, 0.5f}},
                           "BET ON", 34, kInk, engine::HAlign::Left);
  caption->bold = true;
  caption->raycastTarget = false;
  auto* face = w::image(&button->gameObject(), "Face", {{1, 0.5f}, {-24, 0}, {104, 104}, {1, 0.5f}}, "chidi");
  face->raycastTarget = false;
  auto* chooser = button->gameObject().addComponent<Slot_ChooseBetOnDiceButton>();
  chooser->betOnSize_ButtonSprite = face;
  chooser->betOnSize_Gotti = faceSprites();
  button->addListener(chooser, &Slot_ChooseBetOnDiceButton::betOnButton_OnClick);
  m.manager->betOnButton = button;
  m.fixer->world_BetOnButton = point(m.board, "BetOnSpot", {3.44f, kChoiceY, 0});
  m.fixer->GO_BetOnButton = &button->gameObject();

  GameObject* window = choiceWindow(
      m, "BetOnWindow", 900, 640, "Bet on a face",
      [chooser](engine::Button* b) { b->addListener(chooser, &Slot_ChooseBetOnDiceButton::closeWindow); });
  GameObject* card = window->child("Card");
  for (int i = 0; i < kFaceCount; ++i) {
    float x = (float(i % 3) - 1) * 230, y = 60 - 210 * float(i / 3);
    auto* b = w::button(card, "Face" + std::to_string(i), at(x, y, 190, 190), "", Color::white(), kInk,
                        std::string(kFaceNames[size_t(i)]));
    b->addListener(chooser, &Slot_ChooseBetOnDiceButton::setBetOnDice_OnClick, i);
    chooser->faceMarks[size_t(i)] = chosenMark(&b->gameObject(), {214, 214});
    b->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key(int(Key::Digit1) + i)});
  }
  chooser->chooseBetOnWindow = window;
}

// Auto-spin beside Spin, and its window of counts.
void autoSpin(Machine& m) {
  auto* button = w::button(m.canvas, "AutoButton", at(0, 0, 180, 130), "Auto", kGold, kInk);
  button->gameObject().addComponent<BoardAnchor>()->world = point(m.board, "AutoSpot", kAutoAt);
  auto* run = m.canvas->addComponent<Slot_AutoSpin>();
  run->manager = m.manager;
  m.manager->autoSpin = run;
  run->button = button;
  run->spinButton = m.manager->spinButton;
  run->betSizeButton = m.manager->betSizeButton;
  run->betOnButton = m.manager->betOnButton;
  auto* label = button->gameObject().child("Label")->getComponent<engine::Text>();
  label->setFontSize(Slot_AutoSpin::kWordSize);
  run->label = label;
  button->addListener(run, &Slot_AutoSpin::autoButton_OnClick);
  GameObject* window = choiceWindow(m, "AutoSpinWindow", 900, 520, "Auto-spin", [run](engine::Button* b) {
    b->addListener(run, &Slot_AutoSpin::closeWindow);
  });
  GameObject* card = window->child("Card");
  const auto& counts = Slot_AutoSpin::kCounts;
  for (size_t i = 0; i < counts.size(); ++i) {
    const int n = counts[i];
    auto* b = w::button(card, "Spins" + std::to_string(n), at((float(i) - 1.5f) * 200, 20, 180, 130),
                        std::to_string(n), kGold, kInk);
    b->addListener(run, &Slot_AutoSpin::run, n);
  }
  w::button(card, "UntilStopped", at(0, -140, 780, 110), "Until I stop", kGold, kInk)
      ->addListener(run, &Slot_AutoSpin::run, Slot_AutoSpin::kUntilStopped);
  run->window = window;
}

void spinAndRoundButtons(Machine& m) {
  auto* spin = w::button(m.canvas, "SpinButton", at(0, 0, 430, 150), "Spin", kGold, kInk);
  spin->addListener(m.manager, &Slot_Manager::spinButton_OnClick);
  spin->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Space, Key::Return});
  m.manager->spinButton = spin;
  m.fixer->world_SpinButton = point(m.board, "SpinSpot", kSpinAt);
  m.fixer->GO_SpinButton = &spin->gameObject();

  auto* home = roundButton(m.canvas, "HomeButton", "home");
  home->addListener(m.manager, &Slot_Manager::homeButton_OnClick);
  home->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape});
  m.manager->homeButton = home;
  m.fixer->world_HomeButton = point(m.board, "HomeSpot", kHomeAt);
  m.fixer->GO_HomeButton = &home->gameObject();

  auto* info = roundButton(m.canvas, "InformationButton", "info");
  info->addListener(m.manager, &Slot_Manager::informationButton_OnClick);
  m.manager->informationButton = info;
  m.fixer->world_InformationButton = point(m.board, "InformationSpot", kInfoAt);
  m.fixer->GO_InformationButton = &info->gameObject();
}

std::string informationText() {
  const auto& odds = rules::slotOdds();
  char figures[200];
  std::snprintf(figures, sizeof figures,
                "On average a spin pays back %.2f times its stake, and %.0f spins in 100 win something: "
                "this machine gives back more than it takes.",
                odds.meanFactor, odds.winChance * 100);
  return figures;
}

constexpr const char* kRules =
    "Choose a stake and one face, then spin: the spin costs the stake. Five lines run across the reels. "
    "On each line your face counts wherever it shows; with two or more, the line adds to the factor. "
    "The win is the factor times the stake, paid when the reels stop.";

// The rules, the five pay-line shapes, what a line adds and the honest odds.
void informationPanel(Machine& m) {
  GameObject* panel = modalPanel(m.canvas, "InformationPanel", 960, 1500, "How the machine pays");
  GameObject* card = panel->child("Card");
  // Where it must, what a line adds and the odds stand beside the rules and the lines, or follow them.
  foldCard(card, 750 - (-115 + 25) - 1);
  auto* rules = w::label(card, "Rules", at(0, 470, 860, 230), kRules, 30, kPaper, engine::HAlign::Left);
  rules->vAlign = engine::VAlign::Top;
  rules->lineSpacing = 1.2f;
  auto* heading =
      w::label(card, "LinesHeading", at(0, 330, 860, 50), "The five lines", 38, kGold, engine::HAlign::Left);
  heading->bold = true;
  for (int l = 0; l < Slot_ResultManager::kLines; ++l) {
    float x = (float(l % 3) - 1) * 290 + (l >= 3 ? 145 : 0), y = 225 - 190 * float(l / 3);
    GameObject* shape = w::element(card, "Line" + std::to_string(l), at(x, y, 268, 152));
    shape->addComponent<engine::Image>("slot_minigrid")->raycastTarget = false;
    w::image(shape, "Drawing", {{0.5f, 0.5f}, {}, {268, 152}}, "payline" + std::to_string(l))->raycastTarget =
        false;
    w::label(card, "LineName" + std::to_string(l), at(x, y - 96, 268, 34), "Line " + std::to_string(l + 1),
             30, kPaper);
  }
  auto* values = w::label(card, "ValuesHeading", at(0, -115, 860, 50), "What a line adds, by your face on it",
                          38, kGold, engine::HAlign::Left);
  values->bold = true;
  const char* rowNames[3] = {"Faces on the line", "Lines 1, 2 and 3", "Lines 4 and 5"};
  for (int r = 0; r < 3; ++r) {
    float y = -180 - 58 * float(r);
    w::label(card, "ValuesRow" + std::to_string(r), at(-200, y, 440, 50), rowNames[r], 30, kPaper,
             engine::HAlign::Left);
    for (int n = 2; n <= 5; ++n) {
      std::string cell =
          r == 0 ? std::to_string(n) : "x" + std::to_string(rules::lineValue(r == 1 ? 0 : 3, n));
      auto* t = w::label(card, "Value" + std::to_string(r) + std::to_string(n),
                         at(90 + 95 * float(n - 2), y, 90, 50), cell, 32, r == 0 ? kGold : kPaper);
      t->bold = r == 0;
    }
  }
  auto* odds = w::label(card, "Odds", at(0, -465, 860, 170),
                        informationText() + " All fifteen cells on your face pay 52 times the stake.", 30,
                        kPaper, engine::HAlign::Left);
  odds->vAlign = engine::VAlign::Top;
  odds->lineSpacing = 1.2f;
  auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 70}, {300, 100}}, "Close", kGold, kInk);
  close->addListener(m.manager, &Slot_Manager::closeInformationButton_OnClick);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape, Key::Return});
  panel->setActive(false);
  m.manager->informationPanel = panel;
}

// The reward window over everything, paid through the credit label.
void rewardWindow(engine::Scene& s, Machine& m) {
  WVAGR_AdManager::placeIn(m.canvas, &m.creditValue->gameObject());
  s.create("RewardAdapter")->addComponent<Slot_CUSTOM_WVAGR>()->slot_CreditBalance = m.credit;
}

// On a screen wider than tall the marquee and reels keep their places and the cabinet widens to
// the right, where a column holds the readouts stacked, then stake, bet on, spin, and settings and
// history under it (slot_front_wide.svg). What paid nothing is told under the reels.
void landscape(Machine& m) {
  auto& l = m.fixer->landscape;
  l.picture = "slot_front_wide";
  l.size = {24.4f, 15};
  l.centre = {4.7f, 3.5f};
  constexpr float x = 12.1f;
  l.moves.place(m.board, "CreditTextSpot", {x, 9.24f, 0});
  l.moves.place(m.board, "BetTextSpot", {x, 7.52f, 0});
  l.moves.place(m.board, "TotalWinTextSpot", {x, 5.8f, 0});
  l.moves.place(m.board, "SmallWinSpot", {x, 5.8f, -1});
  l.moves.place(m.board, "LosingBeatSpot", {0, -2.95f, 0});
  l.moves.place(m.board, "BetSizeSpot", {x, 3.5f, 0});
  l.moves.place(m.board, "BetOnSpot", {x, 1.6f, 0});
  l.moves.place(m.board, "SpinSpot", {x, -0.4f, 0});
  l.moves.place(m.board, "MediumWinSpot", {0, -2.7f, -1});
  l.moves.place(m.board, "SettingsButtonSpot", {x - 2.2f, -2.3f, 0});
  l.moves.place(m.board, "HistoryButtonSpot", {x + 2.2f, -2.3f, 0});
  l.moves.place(m.board, "AutoSpot", {x, -2.5f, 0});
}

void build(engine::Scene& s) {
  Machine m;
  camera(s, m);
  board(s, m);
  m.canvas = canvasOverBoard(m.fixer->rink, kBoardWidth);
  conductor(s, m);  // after the canvas: the labels there hear each state before it
  reels(m);
  payLines(m);
  readouts(m);
  statusLine(m);
  betSize(m);
  betOn(m);
  spinAndRoundButtons(m);
  autoSpin(m);
  informationPanel(m);
  auto* settings = SettingsPanel::placeOnTable(m.canvas, m.board, SceneNames::slot, kSettingsAt);
  settings->turnUnderWay = [] {
    return SlotScene_GameStateManager::Instance().gameState() == Slot_GameState::SPINNING;
  };
  settings->addHistoryButton(m.canvas, m.board, kHistoryAt);
  StatsPanel::placeOnTable(m.canvas, m.board, SceneNames::slot, kStatsAt);
  landscape(m);
  FirstVisitHint::placeIn(m.canvas, SceneNames::slot, "Canvas/BetSizeButton", "Choose your stake, then Spin");
  rewardWindow(s, m);
}

}  // namespace

void registerSlotMachineScene() {
  engine::World::get().registerScene(std::string(SceneNames::slot), build);
}

}  // namespace game
