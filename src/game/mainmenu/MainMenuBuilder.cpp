// The main menu: wallet, profile, logo, the way to every table, help, links, the timed reward
// and the interstitial controller, which lives on from here for the whole game.
#include "game/mainmenu/MainMenuBuilder.hpp"

#include <algorithm>
#include <tuple>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Platform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/PopIn.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/ads/AdManager.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/look/Palette.hpp"
#include "game/mainmenu/MainMenu_BalanceUpdate.hpp"
#include "game/mainmenu/MainMenu_CameraFixer.hpp"
#include "game/mainmenu/MainMenu_DailyReward.hpp"
#include "game/mainmenu/MainMenu_GameStartFadeAnimation.hpp"
#include "game/mainmenu/MainMenu_Manager.hpp"
#include "game/panels/ClassicRules.hpp"
#include "game/panels/HowToPlay.hpp"
#include "game/panels/SettingsPanel.hpp"
#include "game/panels/WorkedExamples.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/pieces/WideLayout.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

using Key = engine::EventSystem::Key;

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;

namespace {

// The help panel's sections after the classic table's card: a heading and what to know.
constexpr const char* kHelpFivePlayers =
    "You are the bank. Five players stake on one or two faces each and six reels show a face each. "
    "Stakes on faces seen on fewer than two reels are yours; a face on two or more reels pays each "
    "stake on it count times, and its stake goes back.";
constexpr const char* kHelpRoller =
    "Throw six real dice and watch them settle, sorted, with the doubles framed. No coins.";
constexpr const char* kHelpKeys =
    "Space or Enter spins and replays, keys 1 to 6 stake on the faces, Escape closes a panel or goes "
    "home, F11 toggles full screen, Ctrl+Q quits.";

engine::Button* gameButton(GameObject* canvas, const char* name, float y, const char* caption,
                           const char* scene, void (MainMenu_Manager::*go)(), MainMenu_Manager* manager) {
  auto* b = w::button(canvas, name, at(0, y, 660, 130), caption, kGold, kInk);
  b->addListener(manager, go);
  // A table that is not in the game yet is shown, but takes no taps.
  b->setInteractable(engine::World::get().hasScene(scene));
  return b;
}

engine::Button* iconButton(GameObject* canvas, const char* name, float x, float y, const char* icon) {
  auto* b = w::button(canvas, name, at(x, y, 130, 130), "", Color::white(), kInk, "round_button");
  w::image(&b->gameObject(), "Icon", {{0.5f, 0.5f}, {0, 3}, {100, 100}}, icon)->raycastTarget = false;
  return b;
}

// What the parts of the menu are wired to, filled in as the builder goes.
struct Menu {
  MainMenu_Manager* manager = nullptr;
  GameObject* canvas = nullptr;
  MainMenu_BalanceUpdate* balance = nullptr;
};

void cameraAndBackdrop(engine::Scene& s) {
  GameObject* cam = s.create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition({0, 0, -10});
  cam->addComponent<engine::Camera>()->backgroundColor = {5 / 255.0f, 38 / 255.0f, 20 / 255.0f,
                                                          1};  // #052614
  GameObject* backdrop = s.create("Backdrop");
  cam->addComponent<MainMenu_CameraFixer>()->rink =
      backdrop->addComponent<engine::SpriteRenderer>("menu_backdrop", -10);
}

// The wallet, top left.
void wallet(Menu& m) {
  GameObject* wallet = w::element(m.canvas, "Wallet", {{0, 1}, {30, -30}, {400, 110}, {0, 1}});
  wallet->addComponent<engine::Image>("pill");
  auto* coin = w::image(wallet, "Coin", {{0, 0.5f}, {60, 0}, {86, 86}}, "gold_coin");
  coin->raycastTarget = false;
  auto* balanceText = w::label(wallet, "Value", {{0, 0.5f}, {120, 0}, {260, 90}, {0, 0.5f}}, "", 58,
                               Color::white(), engine::HAlign::Left);
  balanceText->bold = true;
  m.balance = wallet->addComponent<MainMenu_BalanceUpdate>();
  m.balance->coin = &coin->gameObject();
  m.balance->balanceText = balanceText;
  m.balance->balanceTextTransform = &balanceText->gameObject();
}

// The name and flag, top right.
void nameFlagButton(Menu& m) {
  auto* nameButton = w::button(m.canvas, "NameFlagButton", {{1, 1}, {-30, -30}, {440, 110}, {1, 1}}, "",
                               Color{0.95f, 0.95f, 0.95f, 1}, kInk);
  auto* flag = w::image(&nameButton->gameObject(), "Flag", {{0, 0.5f}, {75, 0}, {96, 64}}, "flag0");
  flag->raycastTarget = false;
  auto* nameText = w::label(&nameButton->gameObject(), "Name", {{0, 0.5f}, {140, 0}, {280, 80}, {0, 0.5f}},
                            "", 44, kInk, engine::HAlign::Left);
  nameText->raycastTarget = false;
  nameText->wrap = false;
  nameText->fit = engine::Fit::Ellipsis;  // a long name ends in "…" on the button
  nameText->richText = false;             // the name is shown as typed
  nameButton->addListener(m.manager, &MainMenu_Manager::onClick_nameFlag_Button);
  m.manager->playersCountryImage = flag;
  m.manager->playerNameButtonText = nameText;
}

// The logo, the version and the four tables.
void logoAndTables(Menu& m) {
  m.manager->tolvanaLogo = w::image(m.canvas, "Logo", at(0, 590, 860, 322), "logo");
  m.manager->tolvanaLogo->raycastTarget = false;
  m.manager->versionText =
      w::label(m.canvas, "Version", at(0, 410, 400, 50), "", 38, {0.85f, 0.9f, 0.85f, 0.8f});
  gameButton(m.canvas, "PlayButton", 250, "Classic Table", "playscene", &MainMenu_Manager::goToPlayScene,
             m.manager);
  gameButton(m.canvas, "MultiPlayerButton", 95, "Five Players", "multiplayerscene",
             &MainMenu_Manager::goToMultiPlayerScene, m.manager);
  gameButton(m.canvas, "SlotMachineButton", -60, "Dice Slot Machine", "slotmachinescene",
             &MainMenu_Manager::goToSlotMachineScene, m.manager);
  gameButton(m.canvas, "SimulateButton", -215, "Dice Roller", "simulatescene",
             &MainMenu_Manager::goToSimulateScene, m.manager);
}

// The reward button with its two text groups; returns the button.
engine::Button* rewardButton(Menu& m, GameObject*& eligible, GameObject*& waiting, engine::Text*& remaining) {
  auto* button =
      w::button(m.canvas, "RewardButton", at(0, -440, 460, 160), "", {0.45f, 0.85f, 0.5f, 1}, kInk);
  eligible = w::filler(&button->gameObject(), "Eligible");
  auto* free = w::filler(eligible, "Label", 10)->addComponent<engine::Text>("Free coins!", 64, kInk);
  free->bold = true;
  free->raycastTarget = false;
  waiting = w::filler(&button->gameObject(), "NotEligible");
  w::label(waiting, "Caption", {{0.5f, 1}, {0, -42}, {420, 50}}, "Next free coins in", 36, kInk)
      ->raycastTarget = false;
  remaining = w::label(waiting, "TimeRemaining", {{0.5f, 0}, {0, 50}, {420, 70}}, "", 58, kInk);
  remaining->bold = true;
  remaining->raycastTarget = false;
  return button;
}

// Five coins around the reward button, hidden until they fly.
GameObject* rewardCoins(Menu& m) {
  GameObject* pile = w::element(m.canvas, "PileOfCoins", at(0, -440, 10, 10));
  const float spots[5][2] = {{-250, 40}, {-200, -70}, {230, 60}, {260, -50}, {0, 110}};
  for (int i = 0; i < 5; ++i) {
    auto* c = w::image(pile, "Coin" + std::to_string(i),
                       {{0.5f, 0.5f}, {spots[i][0], spots[i][1]}, {100, 100}}, "gold_coin");
    c->raycastTarget = false;
    c->transform().setLocalEulerAngles({0, 0, float(i * 23 % 50 - 25)});
    c->transform().setLocalScale({0, 0, 0});
  }
  return pile;
}

void dailyReward(engine::Scene& s, Menu& m) {
  GameObject* rewardRoot = s.create("DailyReward");
  rewardRoot->addComponent<engine::AudioSource>()->clip = GameSounds::coin();
  GameObject *eligible = nullptr, *waiting = nullptr;
  engine::Text* remaining = nullptr;
  engine::Button* button = rewardButton(m, eligible, waiting, remaining);
  GameObject* pile = rewardCoins(m);
  auto* reward = rewardRoot->addComponent<MainMenu_DailyReward>();
  reward->canvas = m.canvas;
  reward->mainMenu_BalanceUpdate = m.balance;
  reward->button = &button->gameObject();
  reward->notEligibleTextParent = waiting;
  reward->eligibleTextParent = eligible;
  reward->timeRemainingText = remaining;
  reward->pileOfCoinParent = pile;
  button->addListener(reward, &MainMenu_DailyReward::onClick_TakeRewardButton);
}

// Help, rating, the website and the settings.
void linkButtons(Menu& m) {
  iconButton(m.canvas, "HelpButton", -300, -660, "help")
      ->addListener(m.manager, &MainMenu_Manager::goToHelpScene);
  iconButton(m.canvas, "RateButton", -100, -660, "star_icon")
      ->addListener(m.manager, &MainMenu_Manager::goToRateScene);
  iconButton(m.canvas, "WebsiteButton", 100, -660, "globe")
      ->addListener(m.manager, &MainMenu_Manager::onClick_WebsiteButton);
  SettingsPanel* settings = SettingsPanel::placeIn(m.canvas);
  iconButton(m.canvas, "SettingsButton", 300, -660, "settings")->addListener(settings, &SettingsPanel::open);
}

// The name and country panel.
void profilePanel(Menu& m) {
  GameObject* profile = modalPanel(m.canvas, "NameCountryPanel", 880, 860, "Your name and flag");
  GameObject* card = profile->child("Card");
  auto* field = w::inputField(card, "NameField", at(0, 170, 700, 120), "Your name", 44);
  // Long enough for any name, short enough for the name button to show it whole.
  field->characterLimit = int(SettingsKeys::playersNameMostCharacters);
  m.manager->inputFieldName = field;
  auto* cut = w::label(
      card, "NameLimit", at(0, 78, 760, 44),
      "A name holds up to " + std::to_string(SettingsKeys::playersNameMostCharacters) + " characters", 30,
      kGold);
  cut->gameObject().setActive(false);
  m.manager->nameLimitText = cut;
  field->onCut = [manager = engine::Ref<MainMenu_Manager>(m.manager)] {
    if (auto* mm = manager.get()) mm->onNameCut();
  };
  for (int i = 0; i < 4; ++i) {
    auto* b = w::button(card, "Flag" + std::to_string(i), at(-270 + 180 * float(i), -20, 160, 110), "",
                        Color::white(), kInk, "flag" + std::to_string(i));
    b->addListener(m.manager, &MainMenu_Manager::onClick_countryFlag_Panel, i);
    // The chosen flag takes no taps but keeps its colours, framed and ticked.
    b->dimWhenDisabled = false;
    chosenMark(&b->gameObject(), {176, 126}, true);
    m.manager->countryFlagsButton[size_t(i)] = b;
  }
  w::label(card, "Hint", at(0, -120, 760, 50), "Your flag is the one with the tick", 34, kPaper);
  auto* ok = w::button(card, "OkButton", {{0.5f, 0}, {0, 110}, {320, 130}}, "OK", kGold, kInk);
  ok->addListener(m.manager, &MainMenu_Manager::onClick_okButton_PanelNameAvatar);
  ok->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape, Key::Return});
  m.manager->panel_nameCountry = profile;
}

// A heading and its text, from the top of the help card down; returns where the next one starts.
float helpSection(GameObject* card, const std::string& name, const char* heading, const char* body, float y,
                  float bodyHeight) {
  auto* h = w::label(card, name + "Heading", at(0, y, 860, 50), heading, 40, kGold, engine::HAlign::Left);
  h->bold = true;
  auto* t = w::label(card, name, at(0, y - 30 - bodyHeight / 2, 860, bodyHeight), body, 28, kPaper,
                     engine::HAlign::Left);
  t->vAlign = engine::VAlign::Top;
  t->lineSpacing = 1.2f;
  return y - 30 - bodyHeight - 28;
}

void helpPanel(Menu& m) {
  GameObject* help = modalPanel(m.canvas, "HelpPanel", 960, 1790, "How to play");
  GameObject* card = help->child("Card");
  float y = ClassicRules::placeIn(card, 735);
  HowToPlay::exampleButton(card, "Classic", 735);  // over its heading's free right end
  // Where it must, the other tables' sections stand beside the classic table's, or follow it.
  foldCard(card, 895 - (y + 25) - 1);
  const std::string slotHelp = WorkedExamples::slotHelp();  // what the lines pay, from the rules
  for (auto [table, name, heading, body, height] :
       {std::tuple{"FivePlayers", "FivePlayers", "Five Players", kHelpFivePlayers, 175.0f},
        std::tuple{"Slot", "SlotMachine", "Dice Slot Machine", slotHelp.c_str(), 175.0f},
        std::tuple{"Roller", "Roller", "Dice Roller", kHelpRoller, 72.0f}}) {
    const float top = y;
    y = helpSection(card, name, heading, body, y, height);
    HowToPlay::exampleButton(card, table, top);
  }
  // The keys help a player with a keyboard; on a touch screen they would only be words.
  if (!engine::Platform::touchScreen()) helpSection(card, "Keys", "Keys", kHelpKeys, y, 105);
  auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 70}, {300, 100}}, "Close", kGold, kInk);
  close->addListener(m.manager, &MainMenu_Manager::onClick_CloseButton_PanelHelp);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape, Key::Return});
  m.manager->panel_Help = help;
  HowToPlay::placeCards(m.canvas);
}

// On a screen wider than tall the logo, with the link buttons under it, stands beside the tables
// and the reward button, and the menu is drawn as large as that lets it be.
void sideBySide(Menu& m) {
  auto* layout = m.canvas->addComponent<WideLayout>();
  auto place = [&](const char* name, float x, float y) { layout->place(m.canvas->child(name), {x, y}); };
  place("Logo", -470, 150);
  place("Version", -470, -30);
  const char* links[] = {"HelpButton", "RateButton", "WebsiteButton", "SettingsButton"};
  for (int i = 0; i < 4; ++i)
    place(links[i], -770 + 200 * float(i), -250);
  const char* tables[] = {"PlayButton", "MultiPlayerButton", "SlotMachineButton", "SimulateButton"};
  for (int i = 0; i < 4; ++i)
    place(tables[i], 460, 330 - 155 * float(i));
  place("RewardButton", 460, -330);
  place("PileOfCoins", 460, -330);
  m.canvas->getComponent<engine::Canvas>()->customScale = [] {
    if (!WideLayout::wideScreen()) return 0.0f;  // the canvas's own
    return std::min(float(engine::Screen::width()) / 2000, float(engine::Screen::height()) / 1150);
  };
}

void build(engine::Scene& s) {
  // The interstitial controller: the first scene holds it, later visits' copies remove themselves.
  s.create("AdManager")->addComponent<AdManager>();
  cameraAndBackdrop(s);
  Menu m;
  m.manager = s.create("MainMenu_Manager")->addComponent<MainMenu_Manager>();
  m.manager->countryFlags = {"flag0", "flag1", "flag2", "flag3"};
  m.manager->logos = {"logo", "logo_alt"};
  m.canvas = w::canvas("Canvas");
  wallet(m);
  nameFlagButton(m);
  logoAndTables(m);
  dailyReward(s, m);
  linkButtons(m);
  profilePanel(m);
  helpPanel(m);
  sideBySide(m);
  // The fade over everything as the menu opens.
  GameObject* fade = w::filler(m.canvas, "Fade");
  fade->addComponent<engine::Image>("", Color{0, 0, 0, 1});
  fade->addComponent<MainMenu_GameStartFadeAnimation>();
}

}  // namespace

void registerMainMenuScene() {
  engine::World::get().registerScene("mainmenuscene", build);
}

}  // namespace game
