// The dice roller's scene: a tray seen from above at a slight angle, six dice resting in six
// slots across its middle, the roll button under it, home and settings over it, and the settings
// panel. The dice are made last, when the manager starts, so they are the hub's last subscribers.
#include "game/simulatescene/SimulateSceneBuilder.hpp"

#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraShake.hpp"
#include "engine/render/CubeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/global/GameOptions.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Palette.hpp"
#include "game/panels/SettingsPanel.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/FillView.hpp"
#include "game/pieces/FirstVisitHint.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/simulatescene/Simulate_AudioManager.hpp"
#include "game/simulatescene/Simulate_CameraFixer.hpp"
#include "game/simulatescene/Simulate_Debug.hpp"
#include "game/simulatescene/Simulate_DiceBorderManager.hpp"
#include "game/simulatescene/Simulate_DiceScript.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"
#include "game/simulatescene/Simulate_LabelBlink.hpp"
#include "game/simulatescene/Simulate_Manager.hpp"
#include "game/simulatescene/Simulate_SettingsPanel.hpp"
#include "game/simulatescene/Simulate_SortDice.hpp"
#include "game/simulatescene/Simulate_Tray.hpp"
#include "game/sound/GameSounds.hpp"

namespace game {

using Key = engine::EventSystem::Key;
namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// The camera looks down 80 degrees from level, so the dice show a sliver of their near sides.
constexpr float kTilt = 80, kCameraHeight = 20;
// What must fit the screen: the tray with its rim, the buttons over and under it.
constexpr float kViewWidth = 12.4f, kViewHeight = 20.2f;
constexpr float kSlotStep = 1.45f;  // six dice side by side across the tray, a little apart
constexpr Vec3 kHomeAt{-5, 0, 8.9f}, kSettingsAt{5, 0, 8.9f}, kGuideAt{0, 0, 8.9f}, kRollAt{0, 0, -8.9f};
// The game's settings (sound, music, history): below the dice settings, beside the roll button.
constexpr Vec3 kGameSettingsAt{5, 0, -8.9f}, kHistoryAt{-5, 0, -8.9f};

struct DiceSet {
  const char* name;    // shown in the settings panel
  const char* prefix;  // of its face pictures
};
constexpr DiceSet kDiceSets[] = {{"Ivory", ""}, {"Ruby", "ruby_"}, {"Midnight", "night_"}};

struct Background {
  const char* name;
  const char* sprite;
};
constexpr Background kBackgrounds[] = {{"Green felt", "roller_green"},
                                       {"Blue felt", "roller_blue"},
                                       {"Red velvet", "roller_red"},
                                       {"Maple", "roller_wood"}};

// A die of one set. The pictures lie on its axes as the face reading expects: +z itta, -z paan,
// +y jhanda, -y burja, +x chidi, -x hukkum. Between throws it floats in its slot: no gravity, no
// contacts.
engine::Template dieTemplate(const DiceSet& set) {
  std::string p = set.prefix;
  return {"Die", [p](GameObject& g) {
            auto* cube = g.addComponent<engine::CubeRenderer>();
            cube->size = Simulate_Tray::kDieSize;
            cube->faceSprites = {p + "jhanda", p + "burja", p + "chidi",
                                 p + "hukkum", p + "itta",  p + "paan"};
            cube->lightDirection =
                engine::normalized(Vec3{-0.3f, -0.85f, 0.4f});  // from above, over the shoulder
            auto* box = g.addComponent<engine::BoxCollider>();
            box->size = {Simulate_Tray::kDieSize, Simulate_Tray::kDieSize, Simulate_Tray::kDieSize};
            box->setEnabled(false);
            auto* body = g.addComponent<engine::Rigidbody>();
            Simulate_Tray::setUpDie(*body);
            body->useGravity = false;
            g.addComponent<Simulate_DiceScript>();
            g.addComponent<Simulate_SortDice>()->setEnabled(false);
          }};
}

engine::Template borderTemplate() {
  return {"DiceBorder", [](GameObject& g) {
            g.transform().setLocalScale({0.72f, 0.72f, 1});  // round a die in its slot
            g.addComponent<engine::SpriteRenderer>("die_frame", -5);
          }};
}

struct Roller {
  Simulate_Manager* manager = nullptr;
  Simulate_CameraFixer* fixer = nullptr;
  GameObject* board = nullptr;
  GameObject* canvas = nullptr;
  AreaCameraFit* fit = nullptr;
};

void camera(engine::Scene& s, Roller& r) {
  GameObject* cam = s.create("Main Camera");
  cam->tag = "MainCamera";
  float back = kCameraHeight * std::tan((90 - kTilt) * float(M_PI) / 180);
  cam->transform().setPosition({0, kCameraHeight, -back});  // looking at the tray's centre
  cam->transform().setEulerAngles({kTilt, 0, 0});
  cam->addComponent<engine::Camera>()->backgroundColor = {0.2f, 0.12f, 0.06f, 1};
  auto* fit = cam->addComponent<AreaCameraFit>();  // before the fixer, which anchors through it
  fit->width = kViewWidth;
  fit->height = kViewHeight;
  r.fit = fit;
  r.fixer = cam->addComponent<Simulate_CameraFixer>();
  auto* shake = cam->addComponent<engine::CameraShake>();
  // Six dice a volley shake at once: each only a little.
  shake->positionInfluence = {0.012f, 0.012f, 0.012f};
  shake->rotationInfluence = {0.05f, 0.05f, 0.05f};
  GameObject* surround = s.create("TableSurround");
  surround->addComponent<engine::SpriteRenderer>("table_surround", -20);
  surround->addComponent<FillView>();

  r.manager = s.create("Simulate_Manager")->addComponent<Simulate_Manager>();
  r.manager->cameraShake = shake;
}

void tray(engine::Scene& s, Roller& r) {
  r.board = s.create("Board");
  Simulate_Tray::build(point(r.board, "Tray", {}));
  GameObject* bg = point(r.board, "Background", {});
  // Drawn facing the screen: squashed as the tilted camera sees the board.
  bg->transform().setLocalScale({1, std::sin(kTilt * float(M_PI) / 180), 1});
  auto* m = r.manager;
  m->background = bg->addComponent<engine::SpriteRenderer>(kBackgrounds[0].sprite, -10);
  for (auto& b : kBackgrounds)
    m->backgroundMaterials.push_back(b.sprite);
  GameObject* slots = point(r.board, "Slots", {});
  for (int i = 0; i < 6; ++i)
    m->diceSortingPosition[size_t(i)] = point(
        slots, "Slot" + std::to_string(i), {kSlotStep * (float(i) - 2.5f), Simulate_Tray::kDieSize / 2, 0});
  m->diceContainer = point(r.board, "Dice", {});
  for (auto& set : kDiceSets)
    m->diceTemplate.push_back(dieTemplate(set));

  auto* borders = s.create("Simulate_DiceBorderManager")->addComponent<Simulate_DiceBorderManager>();
  borders->diceBorderTemplate = borderTemplate();
  borders->simulate_Manager = m;

  GameObject* sound = s.create("Simulate_AudioManager");
  sound->addComponent<engine::AudioSource>();
  auto* audio = sound->addComponent<Simulate_AudioManager>();
  audio->add_force_sound = GameSounds::dieFling();
  audio->sorted_sound = GameSounds::doublesChime();
  audio->lost_sound = GameSounds::lost();
  m->simulate_AudioManager = audio;
}

// An element kept on a board point by the fixer.
void anchor(Roller& r, GameObject* element, const std::string& name, Vec3 at, engine::Ref<GameObject>& world,
            engine::Ref<GameObject>& go) {
  world = point(r.board, name + "Spot", at);
  go = element;
}

void controls(Roller& r) {
  auto* m = r.manager;
  auto* f = r.fixer;
  auto* roll = w::button(r.canvas, "RollButton", at(0, 0, 480, 140), "ROLL", kGold, kInk);
  roll->addListener(m, &Simulate_Manager::rollButton_OnClick);
  roll->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Space, Key::Return});
  m->rollButton = &roll->gameObject();
  anchor(r, &roll->gameObject(), "RollButton", kRollAt, f->world_SpinButton, f->GO_SpinButton);

  // Their pictures fade while a throw is under way, so they do not dim on their own as well.
  auto* home =
      w::button(r.canvas, "HomeButton", at(0, 0, 120, 120), "", Color{1, 1, 1, 0.8f}, kInk, "round_home");
  home->dimWhenDisabled = false;
  home->addListener(m, &Simulate_Manager::homeButton_OnClick);
  home->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape});
  m->homeButtonParent = home;
  m->homeButtonImage = home->gameObject().getComponent<engine::Image>();
  anchor(r, &home->gameObject(), "HomeButton", kHomeAt, f->world_HomeButton, f->GO_HomeButton);

  // The dice and background choice, under a dice of its own; the gear is the game's settings.
  auto* settings =
      w::button(r.canvas, "SettingsButton", at(0, 0, 120, 120), "", Color{1, 1, 1, 0.8f}, kInk, "round_dice");
  settings->dimWhenDisabled = false;
  settings->addListener(m, &Simulate_Manager::settingsButton_OnClick);
  m->settingsButtonParent = settings;
  m->settingsButtonImage = settings->gameObject().getComponent<engine::Image>();
  anchor(r, &settings->gameObject(), "SettingsButton", kSettingsAt, f->world_settingsButton,
         f->GO_settingsButton);

  auto* guide = w::label(r.canvas, "GuidingText", at(0, 0, 520, 90), "", 64, kGold);
  guide->bold = true;
  guide->outline = kInk;
  guide->raycastTarget = false;
  m->pressToPlayText = guide;
  m->pressToPlayTextAnim = guide->gameObject().addComponent<Simulate_LabelBlink>();
  // In the guide's place once it has gone, in two lines where it needs them: it follows the guide
  // in every arrangement.
  auto* thrown = w::label(&guide->gameObject(), "Thrown", at(0, 0, 520, 120), "", 44, kPaper);
  thrown->bold = true;
  thrown->outline = kInk;
  thrown->raycastTarget = false;
  thrown->gameObject().setActive(false);
  m->thrownText = thrown;
  anchor(r, &guide->gameObject(), "GuidingText", kGuideAt, f->world_guidingText, f->GO_guidingText);
}

// A choice on a settings page: its picture (the frame that marks the choice), a preview and a name.
engine::Button* option(GameObject* page, const std::string& name, w::Place place, const std::string& preview,
                       engine::Vec2 previewSize, const std::string& caption,
                       engine::Ref<engine::Image>& frame, engine::Ref<engine::Image>& previewImage) {
  auto* b = w::button(page, name, place, "", Color::white(), kInk, "tile_frame");
  b->dimWhenDisabled = false;
  frame = b->gameObject().getComponent<engine::Image>();
  auto* p = w::image(&b->gameObject(), "Preview", {{0.5f, 0.5f}, {0, 30}, previewSize}, preview);
  p->raycastTarget = false;
  previewImage = p;
  auto* label =
      w::label(&b->gameObject(), "Name", {{0.5f, 0}, {0, 56}, {place.size.x - 60, 52}}, caption, 42, kPaper);
  label->raycastTarget = false;
  return b;
}

void settingsPanel(Roller& r) {
  // Named for what it holds: the gear's panel beside it holds the sound.
  GameObject* panel = modalPanel(r.canvas, "SettingsPanel", 960, 1460, "Dice and table");
  GameObject* card = panel->child("Card");
  auto* mgr = panel->addComponent<Simulate_SettingsPanelManager>();
  mgr->settingsMainBackground = panel;
  r.manager->simulate_SettingsPanelManager = mgr;

  auto tab = [&](const char* name, const char* caption, float x, engine::Ref<engine::Button>& button,
                 engine::Ref<engine::Text>& text, engine::Ref<engine::Image>& image) {
    // A dark pill: drawn white when current, grey when not, its caption likewise.
    auto* b = w::button(card, name, {{0.5f, 1}, {x, -210}, {400, 110}}, caption, Color::white(),
                        Color::white(), "pill");
    b->dimWhenDisabled = false;  // the current tab shows itself by its colour
    button = b;
    text = b->gameObject().child("Label")->getComponent<engine::Text>();
    image = b->gameObject().getComponent<engine::Image>();
    return b;
  };
  tab("DiceTab", "Dice", -210, mgr->diceSelectButton, mgr->diceSelectionText, mgr->diceSelectionButtonImage)
      ->addListener(mgr, &Simulate_SettingsPanelManager::diceSelectButton_Clicked);
  tab("BackgroundTab", "Background", 210, mgr->backgroundSelectButton, mgr->backgroundSelectionText,
      mgr->backgroundSelectionButtonImage)
      ->addListener(mgr, &Simulate_SettingsPanelManager::backgroundSelectButton_Clicked);

  const w::Place pageArea{{0.5f, 0.5f}, {0, -60}, {880, 1000}};
  GameObject* dicePage = w::element(card, "DicePage", pageArea);
  mgr->diceSelectParent = dicePage;
  auto* dice = dicePage->addComponent<Simulate_SettingsPanelSelectDice>();
  for (int i = 0; i < 3; ++i) {
    std::string face = std::string(kDiceSets[i].prefix) + "itta";
    option(dicePage, "Dice" + std::to_string(i), {{0.5f, 0.5f}, {0, 330 - 330 * float(i)}, {520, 300}}, face,
           {170, 170}, kDiceSets[i].name, dice->diceChooseButtonsImage[size_t(i)], dice->diceImage[size_t(i)])
        ->addListener(dice, &Simulate_SettingsPanelSelectDice::onClick_choosedDiceButton, i);
  }

  GameObject* bgPage = w::element(card, "BackgroundPage", pageArea);
  mgr->backgroundSelectParent = bgPage;
  auto* bgs = bgPage->addComponent<Simulate_SettingsPanelSelectBackground>();
  constexpr int kCount = int(std::size(kBackgrounds));
  bgs->backgroundChooseButtonsImage.resize(kCount);
  bgs->backgroundImage.resize(kCount);
  for (int i = 0; i < kCount; ++i) {
    float x = i % 2 ? 215 : -215, y = i / 2 ? -250 : 250;
    option(bgPage, "Background" + std::to_string(i), {{0.5f, 0.5f}, {x, y}, {400, 480}},
           kBackgrounds[i].sprite, {250, 338}, kBackgrounds[i].name,
           bgs->backgroundChooseButtonsImage[size_t(i)], bgs->backgroundImage[size_t(i)])
        ->addListener(bgs, &Simulate_SettingsPanelSelectBackground::onClick_chooseBackgroundButton, i);
  }
  bgPage->setActive(false);

  auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 90}, {360, 110}}, "Close", kGold, kInk);
  close->addListener(mgr, &Simulate_SettingsPanelManager::closeButton_Clicked);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape, Key::Return});
}

void debugOverlay(Roller& r) {
  auto* text = w::label(r.canvas, "Debug", {{0, 1}, {20, -20}, {900, 330}, {0, 1}}, "", 26,
                        {0.8f, 1, 0.8f, 1}, engine::HAlign::Left);
  text->vAlign = engine::VAlign::Top;
  text->raycastTarget = false;
  auto* d = text->gameObject().addComponent<Simulate_Debug>();
  d->simulate_Manager = r.manager;
  d->gameState = text;
  text->gameObject().setActive(GameOptions::debug());
}

void build(engine::Scene& s) {
  Roller r;
  camera(s, r);
  tray(s, r);
  r.canvas = canvasOverBoard(r.manager->background, kViewWidth);
  controls(r);
  debugOverlay(r);
  settingsPanel(r);
  auto* settings = SettingsPanel::placeOnTable(r.canvas, r.board, SceneNames::roller, kGameSettingsAt,
                                               "GameSettingsButton", "settings", "GameSettingsPanel");
  settings->turnUnderWay = [] {
    auto s = Simulate_GameStateManager::Instance().gameState();
    return s != Simulate_GameState::START && s != Simulate_GameState::SORTED;
  };
  settings->addHistoryButton(r.canvas, r.board, kHistoryAt);
  // On a phone taller than the view, the bars move out to the screen's edges; the tray, which
  // the dice are thrown in, keeps its size.
  if (auto* fit = r.fit) {
    for (const char* spot : {"HomeButtonSpot", "SettingsButtonSpot", "GuidingTextSpot"})
      if (GameObject* g = r.board->child(spot)) fit->topRow.emplace_back(g);
    for (const char* spot : {"RollButtonSpot", "GameSettingsButtonSpot", "HistoryButtonSpot"})
      if (GameObject* g = r.board->child(spot)) fit->bottomRow.emplace_back(g);
    fit->up = {0, 0, 1 / std::sin(kTilt * float(M_PI) / 180)};
    // On a screen wider than tall, the bars gather in a column right of the tray.
    auto& l = fit->landscape;
    l.width = 19.8f;
    l.height = 16.4f;
    l.right = 3.7f;
    constexpr float x = 9.7f;
    l.moves.place(r.board, "HomeButtonSpot", {x - 1.5f, 0, 7.0f});
    l.moves.place(r.board, "SettingsButtonSpot", {x + 1.5f, 0, 7.0f});
    l.moves.place(r.board, "GuidingTextSpot", {x, 0, 4.9f});
    l.moves.place(r.board, "HistoryButtonSpot", {x - 1.5f, 0, -4.6f});
    l.moves.place(r.board, "GameSettingsButtonSpot", {x + 1.5f, 0, -4.6f});
    l.moves.place(r.board, "RollButtonSpot", {x, 0, -6.8f});
  }
  FirstVisitHint::placeIn(r.canvas, SceneNames::roller, "Canvas/RollButton", "Press Roll");
}

}  // namespace

void registerSimulateScene() {
  engine::World::get().registerScene(std::string(SceneNames::roller), build);
}

}  // namespace game
