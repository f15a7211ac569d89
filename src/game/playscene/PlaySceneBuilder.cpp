// The classic table's scene: the board, the dice and every control, wired as the table needs.
// Components are made in the order their hub subscriptions must run: the controller, the sound
// player, the coin-pile manager and the confetti before the result calculator.
#include "game/playscene/PlaySceneBuilder.hpp"

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/FitOnScreen.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/PopIn.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/global/GameOptions.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/look/Palette.hpp"
#include "game/panels/ClassicRules.hpp"
#include "game/panels/SettingsPanel.hpp"
#include "game/panels/StatsPanel.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/FillView.hpp"
#include "game/pieces/FirstVisitHint.hpp"
#include "game/pieces/LosingBeat.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/playscene/PlayScene_AudioPlayer.hpp"
#include "game/playscene/PlayScene_CUSTOM_WVGAR.hpp"
#include "game/playscene/PlayScene_CalculateResult.hpp"
#include "game/playscene/PlayScene_CameraFixer.hpp"
#include "game/playscene/PlayScene_DebugScript.hpp"
#include "game/playscene/PlayScene_Manager.hpp"
#include "game/playscene/balance/PlayScene_Balance.hpp"
#include "game/playscene/betamountbutton/PlayScene_PlaceYourBetDialogBox.hpp"
#include "game/playscene/buttons/PlayScene_Bet2XButton.hpp"
#include "game/playscene/buttons/PlayScene_DiceButton.hpp"
#include "game/playscene/buttons/PlayScene_DiceButtonBorder.hpp"
#include "game/playscene/buttons/PlayScene_DiceButtonManager.hpp"
#include "game/playscene/buttons/PlayScene_DiceButton_WinAmount.hpp"
#include "game/playscene/buttons/PlayScene_ResetButton.hpp"
#include "game/playscene/buttons/PlayScene_SpinButton.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPile.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPileManager.hpp"
#include "game/playscene/coinpile/PlayScene_ConfettiCelebrationManager.hpp"
#include "game/playscene/coinpile/PlayScene_TotalWin.hpp"
#include "game/playscene/coinpile/PlayScene_TurnNet.hpp"
#include "game/playscene/dice/PlayScene_DiceBorder.hpp"
#include "game/playscene/dice/PlayScene_DiceScript.hpp"
#include "game/sound/GameSounds.hpp"

namespace game {

using Key = engine::EventSystem::Key;

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kBoardWidth = 7.5f;  // world units: felt.svg at 100 pixels a unit

// Board points (world units) where things sit.
// The top bar, evenly spaced: home, settings, the wallet, the statistics, exit.
constexpr Vec3 kHomeAt{-3.0f, 4.38f, 0}, kExitAt{3.0f, 4.38f, 0}, kBalanceAt{0.02f, 4.38f, 0};
constexpr Vec3 kSettingsAt{-1.975f, 4.38f, 0}, kStatsAt{2.02f, 4.38f, 0};
constexpr float kFaceColumns[3] = {-2.35f, 0, 2.35f};
// The rows stand apart enough for a win label above each tile, clear of the stake pill above.
constexpr float kFaceRows[2] = {2.65f, 0.2f};
constexpr float kDiceY = -1.78f, kTotalWinY = -2.95f, kButtonsY = -4.1f;
// Dice close enough that the outer ones' frames stay inside the felt's border.
constexpr float kFirstDieX = -2.7f, kDiePitch = 1.08f;
// The rules and the history on either side of the total win.
constexpr Vec3 kRulesAt{-3.0f, kTotalWinY, 0}, kHistoryAt{3.0f, kTotalWinY, 0};

// A face button: the face picture, its frame, the stake label under it and the win label over it.
engine::Template faceButtonTemplate() {
  return {"FaceButton", [](GameObject& g) {
            auto* rt = g.addComponent<engine::RectTransform>();
            rt->sizeDelta = {200, 200};
            g.addComponent<engine::Image>("chidi");
            auto* button = g.addComponent<engine::Button>();
            button->dimWhenDisabled = false;  // the face button greys itself by its stake
            auto* frame = w::element(&g, "Frame", {{0.5f, 0.5f}, {}, {228, 228}})
                              ->addComponent<engine::Image>("tile_frame");
            frame->raycastTarget = false;
            frame->gameObject().setActive(false);
            GameObject* stake = w::element(&g, "Stake", {{0.5f, 0}, {0, -42}, {230, 72}});
            stake->addComponent<engine::Image>("stake_pill")->raycastTarget = false;
            auto* stakeText = w::filler(stake, "Value", 4)->addComponent<engine::Text>("", 44);
            stakeText->raycastTarget = false;
            stakeText->bold = true;
            // The win label's holder stays active, so it hears the hub; the label shows and hides.
            // Just above the face's own tile: the symbol it pays for stays in sight.
            GameObject* winSpot = w::element(&g, "Win", {{0.5f, 1}, {0, 44}, {220, 56}});
            auto* win = w::filler(winSpot, "Value")->addComponent<engine::Text>("", 50, kGold);
            win->bold = true;
            win->outline = kInk;
            win->raycastTarget = false;

            auto* b = g.addComponent<PlayScene_DiceButton>();
            b->betAmountTextGO = stake;
            b->betAmountValue = stakeText;
            b->button = button;
            b->buttonImages = faceSprites();
            g.addComponent<PlayScene_DiceButtonBorder>()->diceBorderImage = frame;
            auto* wa = winSpot->addComponent<PlayScene_DiceButton_WinAmount>();
            wa->winAmountValue_Text = win;
            wa->playScene_DiceButton = b;
          }};
}

GameObject* die(GameObject* board, int i, PlayScene_Manager* manager) {
  GameObject* d = point(board, "Die" + std::to_string(i), {kFirstDieX + kDiePitch * float(i), kDiceY, 0});
  GameObject* border = point(d, "Border", {});
  border->transform().setLocalScale({0.5f, 0.5f, 1});
  auto* borderSprite = border->addComponent<engine::SpriteRenderer>("die_frame", 2);
  border->setActive(false);
  GameObject* what = point(d, "Covered", {});
  what->transform().setLocalScale({0.47f, 0.47f, 1});
  what->addComponent<engine::SpriteRenderer>("dice_back", 1);
  GameObject* face = point(d, "Face", {});
  face->transform().setLocalScale({0.47f, 0.47f, 1});
  auto* faceSprite = face->addComponent<engine::SpriteRenderer>("chidi", 1);
  auto* script = d->addComponent<PlayScene_DiceScript>();
  script->faceSprite = faceSprite;
  script->diceFaces = faceSprites();
  script->diceWhat = what;
  script->diceFace = face;
  d->addComponent<PlayScene_DiceBorder>()->diceBorderSprite = borderSprite;
  manager->dices.push_back(script);
  return d;
}

// The stake dialog, closed until a face button opens it.
PlayScene_PlaceYourBetDialogBox* stakeDialog(GameObject* canvas, GameObject* board) {
  GameObject* dialog = w::filler(canvas, "PlaceYourBet");
  GameObject* shade = w::filler(dialog, "Shade");
  shade->addComponent<engine::Image>("", Color{0, 0, 0, 0.6f});
  auto* outside = shade->addComponent<engine::Button>();  // a tap outside the card closes it
  outside->dimWhenDisabled = false;
  GameObject* card = w::element(dialog, "Card", {{0.5f, 0.5f}, {0, 30}, {880, 900}});
  card->addComponent<engine::Image>("card");
  card->addComponent<engine::FitOnScreen>();
  card->addComponent<engine::PopIn>();
  // Over the faces, so the wallet beside them on a wide screen stays in sight.
  card->addComponent<BoardAnchor>()->world = point(board, "StakeDialogSpot", {0, 0.2f, 0});
  auto* title = w::label(card, "Title", {{0.5f, 1}, {0, -85}, {800, 100}}, "Place your bet", 64, kGold);
  title->bold = true;
  auto* box = dialog->addComponent<PlayScene_PlaceYourBetDialogBox>();
  box->stakedFace = w::image(card, "Face", {{0.5f, 1}, {-330, -85}, {96, 96}}, "chidi");
  box->stakedFace->raycastTarget = false;
  outside->addListener(box, &PlayScene_PlaceYourBetDialogBox::closeAsEmptyOk);
  auto* close = w::button(card, "CloseButton", {{1, 1}, {-20, -20}, {100, 100}, {1, 1}}, "", Color::white(),
                          kInk, "close");
  close->addListener(box, &PlayScene_PlaceYourBetDialogBox::closeAsEmptyOk);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Escape});
  for (size_t i = 0; i < 8; ++i) {
    int value = PlayScene_PlaceYourBetDialogBox::betButtonValues[i];
    float x = -300 + 200 * float(i % 4), y = 170 - 150 * float(i / 4);
    auto* b = w::button(card, "Bet" + std::to_string(value), {{0.5f, 0.5f}, {x, y}, {180, 120}},
                        std::to_string(value), kGold, kInk);
    b->addListener(box, &PlayScene_PlaceYourBetDialogBox::betValueButtonClicked, value);
    box->betButtons[i] = b;
  }
  w::label(card, "CustomLabel", {{0.5f, 0.5f}, {0, -90}, {760, 60}}, "or type an amount", 40,
           {0.85f, 0.88f, 0.9f, 1});
  auto* field = w::inputField(card, "CustomAmount", {{0.5f, 0.5f}, {-110, -190}, {520, 120}}, "Amount", 52);
  field->characterLimit = 12;
  field->numeric = true;
  box->customBalanceInputField = field;
  auto* ok = w::button(card, "OkButton", {{0.5f, 0.5f}, {270, -190}, {200, 120}}, "OK", kGold, kInk);
  ok->addListener(box, &PlayScene_PlaceYourBetDialogBox::onClick_OkButton_customBetAmount);
  ok->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Return});
  auto* error = w::label(card, "ErrorMessage", {{0.5f, 0}, {0, 90}, {820, 70}}, "", 40, {1, 0.42f, 0.4f, 1});
  error->gameObject().setActive(false);
  box->errorMessage = &error->gameObject();
  dialog->setActive(false);
  return box;
}

// What the parts of the table are wired to, filled in as the builder goes.
struct Table {
  PlayScene_CameraFixer* fixer = nullptr;
  PlayScene_Manager* manager = nullptr;
  PlayScene_CoinPileManager* piles = nullptr;
  GameObject* board = nullptr;
  GameObject* canvas = nullptr;
  PlayScene_DiceButtonManager* buttons = nullptr;
  engine::Text* totalText = nullptr;
  PlayScene_Balance* balance = nullptr;
  engine::Text* walletValue = nullptr;
  GameObject* confetti = nullptr;  // where the confetti rises from
};

void camera(engine::Scene& s, Table& t) {
  t.fixer = tableCamera(s)->addComponent<PlayScene_CameraFixer>();
}

// The controller, sounds, coin piles and confetti hear each state before the calculator, so they
// are made first.
void turnListeners(engine::Scene& s, Table& t) {
  t.manager = s.create("PlayScene_Manager")->addComponent<PlayScene_Manager>();
  GameObject* audio = s.create("AudioPlayer");
  audio->tag = PlayScene_AudioPlayer::kTag;
  audio->addComponent<engine::AudioSource>();
  auto* player = audio->addComponent<PlayScene_AudioPlayer>();
  player->winSound = GameSounds::win();
  player->lostSound = GameSounds::lost();
  player->diceThrow = GameSounds::diceThrow();
  t.manager->playScene_AudioPlayer = player;
  t.piles = s.create("CoinPileManager")->addComponent<PlayScene_CoinPileManager>();
  GameObject* confettiRoot = t.confetti = s.create("Confetti");
  auto* confetti = confettiRoot->addComponent<PlayScene_ConfettiCelebrationManager>();
  confetti->coneConfetti = engine::effects::confetti();
  confetti->instantiatePosition1 = point(confettiRoot, "Left", {-2.6f, -5.2f, -1});
  confetti->instantiatePosition2 = point(confettiRoot, "Middle", {0, -5.4f, -1});
  confetti->instantiatePosition3 = point(confettiRoot, "Right", {2.6f, -5.2f, -1});
  s.create("CalculateResult")->addComponent<PlayScene_CalculateResult>();
}

void boardAndDice(engine::Scene& s, Table& t) {
  t.board = s.create("Board");
  auto* rink = t.board->addComponent<engine::SpriteRenderer>("felt", -10);
  t.fixer->rink = rink;
  for (int i = 0; i < 6; ++i)
    die(t.board, i, t.manager);
}

void faceButtons(engine::Scene& s, Table& t) {
  GameObject* faces = w::filler(t.canvas, "FaceButtons");
  t.buttons = s.create("DiceButtonManager")->addComponent<PlayScene_DiceButtonManager>();
  t.buttons->betAmountButtonTemplate = faceButtonTemplate();
  t.buttons->canvas = faces;
  t.buttons->playScene_CoinPileManager = t.piles;
  for (size_t i = 0; i < 6; ++i)
    t.buttons->betAmountPositions[i] =
        point(t.board, "FaceSpot" + std::to_string(i), {kFaceColumns[i % 3], kFaceRows[i / 3], 0});
}

// The total win, with the turn's net for the wallet at its right end, and the losing beat over both.
void totalWin(Table& t) {
  GameObject* totalWin = w::element(t.canvas, "TotalWin", {{0.5f, 0.5f}, {}, {700, 110}});
  totalWin->addComponent<engine::Image>("pill");
  w::label(totalWin, "Caption", {{0, 0.5f}, {30, 0}, {224, 70}, {0, 0.5f}}, "TOTAL WIN", 38,
           {0.9f, 0.85f, 0.7f, 1}, engine::HAlign::Left);
  t.totalText = w::label(totalWin, "Value", {{0, 0.5f}, {450, 0}, {196, 80}, {1, 0.5f}}, "$0", 56, kGold,
                         engine::HAlign::Right);
  t.totalText->bold = true;
  auto* net = w::label(totalWin, "Net", {{1, 0.5f}, {-30, 0}, {210, 70}, {1, 0.5f}}, "", 40, kPaper,
                       engine::HAlign::Right);
  net->bold = true;
  net->raycastTarget = false;
  totalWin->addComponent<PlayScene_TurnNet>()->netText = net;
  auto* total = totalWin->addComponent<PlayScene_TotalWin>();
  total->winAmountText = t.totalText;
  total->winParticleSystem = engine::effects::sparkle();
  t.piles->playScene_TotalWin = total;
  t.piles->finalCoinTransform = &t.totalText->gameObject();
  t.fixer->world_NetWinText = point(t.board, "TotalWinSpot", {0, kTotalWinY, 0});
  t.fixer->GO_NetWinText = totalWin;
  t.piles->losingBeat = LosingBeat::placeIn(totalWin, {{0.5f, 0.5f}, {}, {700, 130}}, 60);
}

// Three piles of five coins that fly to the total win.
void coinPiles(Table& t) {
  for (int p = 0; p < 3; ++p) {
    GameObject* pileObject =
        w::element(t.canvas, "CoinPile" + std::to_string(p), {{0.5f, 0.5f}, {}, {10, 10}});
    auto* pile = pileObject->addComponent<PlayScene_CoinPile>();
    for (int c = 0; c < 5; ++c) {
      auto* coin =
          w::image(pileObject, "Coin" + std::to_string(c), {{0.5f, 0.5f}, {}, {90, 90}}, "gold_coin");
      coin->raycastTarget = false;
      coin->transform().setLocalScale({0, 0, 0});
      pile->coins.push_back(&coin->gameObject());
    }
    pile->finalPosition = &t.totalText->gameObject();
    pile->playScene_CoinPileManager = t.piles;
    t.piles->playSceneCoinPile.push_back(pile);
  }
}

// Reset, spin and 2X along the bottom of the board.
void turnButtons(Table& t) {
  auto* reset = w::button(t.canvas, "ResetButton", {{0.5f, 0.5f}, {}, {290, 120}}, "Reset", kResetBlue, kInk);
  auto* resetScript = reset->gameObject().addComponent<PlayScene_ResetButton>();
  resetScript->resetButton = reset;
  resetScript->buttonText = reset->gameObject().child("Label")->getComponent<engine::Text>();
  reset->addListener(resetScript, &PlayScene_ResetButton::onResetButtonClicked);
  auto* spin = w::button(t.canvas, "SpinButton", {{0.5f, 0.5f}, {}, {360, 140}}, "Spin", kGold, kInk);
  auto* spinScript = spin->gameObject().addComponent<PlayScene_SpinButton>();
  spinScript->spinButton = spin;
  spinScript->playScene_Manager = t.manager;
  spinScript->buttonText = spin->gameObject().child("Label")->getComponent<engine::Text>();
  spin->addListener(spinScript, &PlayScene_SpinButton::spinButton_OnClick);
  spin->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Space, Key::Return});
  auto* doubleX =
      w::button(t.canvas, "Bet2XButton", {{0.5f, 0.5f}, {}, {290, 120}}, "2X", {1, 0.62f, 0.35f, 1}, kInk);
  auto* doubleScript = doubleX->gameObject().addComponent<PlayScene_Bet2XButton>();
  doubleX->addListener(doubleScript, &PlayScene_Bet2XButton::doubleButton_OnClick);
  t.fixer->world_ResetBetButton = point(t.board, "ResetSpot", {-2.45f, kButtonsY, 0});
  t.fixer->GO_ResetBetButton = &reset->gameObject();
  t.fixer->world_SpinButton = point(t.board, "SpinSpot", {0, kButtonsY, 0});
  t.fixer->GO_SpinButton = &spin->gameObject();
  t.fixer->world_2XBetButton = point(t.board, "DoubleSpot", {2.45f, kButtonsY, 0});
  t.fixer->GO_2XBetButton = &doubleX->gameObject();
  t.fixer->bottomRow = {t.fixer->world_ResetBetButton, t.fixer->world_SpinButton, t.fixer->world_2XBetButton};
}

void homeButtons(Table& t) {
  auto* homeMain = roundButton(t.canvas, "HomeButton", "home");
  homeMain->addListener(t.manager, &PlayScene_Manager::backButtonPressed);
  homeMain->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape});
  auto* homeSub = roundButton(t.canvas, "HomeButtonSub", "exit");
  homeSub->addListener(t.manager, &PlayScene_Manager::backButtonPressed);
  t.manager->homeButtonMain = homeMain;
  t.manager->homeButtonSub = homeSub;
  t.fixer->world_HomeButton = point(t.board, "HomeSpot", kHomeAt);
  t.fixer->GO_HomeButton = &homeMain->gameObject();
  homeSub->gameObject().addComponent<BoardAnchor>()->world = point(t.board, "ExitSpot", kExitAt);
}

// The wallet display with its plus button and popups.
void walletDisplay(Table& t) {
  GameObject* wallet = w::element(t.canvas, "Balance", {{0.5f, 0.5f}, {}, {410, 110}});
  wallet->addComponent<engine::Image>("pill");
  w::image(wallet, "Coin", {{0, 0.5f}, {60, 0}, {84, 84}}, "gold_coin")->raycastTarget = false;
  t.walletValue = w::label(wallet, "Value", {{0.5f, 0.5f}, {}, {100, 90}}, "0", 60, Color::white());
  // Between the coin and the plus button, whatever the pill's width: a long amount shrinks there.
  auto* valueRect = t.walletValue->rectTransform();
  valueRect->setAnchors({0, 0.5f}, {1, 0.5f});
  valueRect->setSize({-215, 90});
  valueRect->setAnchoredPosition({2.5f, 0});
  t.walletValue->bold = true;
  auto* plus =
      w::button(wallet, "PlusButton", {{1, 0.5f}, {-55, 0}, {90, 90}}, "", Color::white(), kInk, "plus");
  auto popup = [wallet](const char* name, Color c) {
    auto* l = w::label(wallet, name, {{0.5f, 0}, {0, -40}, {300, 70}}, "", 52, c);
    l->outline = kInk;  // legible on the felt
    l->transform().setLocalPosition({0, -60, 0});
    l->raycastTarget = false;
    return l;
  };
  auto* gained = popup("Gained", kGainColor);
  auto* lost = popup("Lost", kLossColor);
  t.balance = wallet->addComponent<PlayScene_Balance>();
  t.balance->balanceValue = t.walletValue;
  t.balance->plusButton = plus;
  t.balance->gainedText = gained;
  t.balance->lostText = lost;
  plus->addListener(t.balance, &PlayScene_Balance::onPlusButonClicked);
  t.fixer->world_BalanceText = point(t.board, "BalanceSpot", kBalanceAt);
  t.fixer->GO_BalanceText = wallet;
  t.buttons->playSceneBalance = wallet->getComponent<engine::RectTransform>();
}

// The developer overlay, only with --debug.
void debugOverlay(Table& t) {
  auto* debugText = w::label(t.canvas, "Debug", {{0, 1}, {20, -170}, {760, 420}, {0, 1}}, "", 28,
                             {0.8f, 1, 0.8f, 1}, engine::HAlign::Left);
  debugText->vAlign = engine::VAlign::Top;
  debugText->raycastTarget = false;
  debugText->gameObject().addComponent<PlayScene_DebugScript>()->debugText = debugText;
  debugText->gameObject().setActive(GameOptions::debug());
}

// The reward window over everything, paid through the wallet display.
void rewardWindow(engine::Scene& s, Table& t) {
  WVAGR_AdManager::placeIn(t.canvas, &t.walletValue->gameObject());
  s.create("RewardAdapter")->addComponent<PlayScene_CUSTOM_WVGAR>()->playScene_Balance = t.balance;
}

// On a screen wider than tall the faces and dice keep their places and the felt widens to the
// right, where the bars gather in a column: the round buttons, the wallet, the total win, spin,
// then reset and 2X. The confetti rises from the felt's lower edge.
void landscape(Table& t) {
  auto& l = t.fixer->landscape;
  l.picture = "felt_wide";
  l.size = {13.6f, 7.2f};
  l.centre = {2.9f, 0.75f};
  constexpr float x = 6.46f;
  const char* round[] = {"HomeSpot",          "SettingsButtonSpot", "RulesButtonSpot",
                         "HistoryButtonSpot", "StatsButtonSpot",    "ExitSpot"};
  for (int i = 0; i < 6; ++i)
    l.moves.place(t.board, round[i], {x + 0.9f * (float(i) - 2.5f), 3.3f, 0});
  l.moves.place(t.board, "BalanceSpot", {x, 2.2f, 0});
  l.moves.place(t.board, "TotalWinSpot", {x, 1.0f, 0});
  l.moves.place(t.board, "SpinSpot", {x, -0.3f, 0});
  l.moves.place(t.board, "ResetSpot", {x - 1.1f, -1.75f, 0});
  l.moves.place(t.board, "DoubleSpot", {x + 1.1f, -1.75f, 0});
  l.moves.place(t.board, "StakeDialogSpot", {0, 0.75f, 0});
  for (auto& c : t.confetti->children())
    l.moves.place(c.get(), {c->transform().localPosition().x, -3.3f, -1});
}

void build(engine::Scene& s) {
  Table t;
  camera(s, t);
  turnListeners(s, t);
  boardAndDice(s, t);
  t.canvas = canvasOverBoard(t.fixer->rink, kBoardWidth);
  faceButtons(s, t);
  totalWin(t);
  coinPiles(t);
  turnButtons(t);
  homeButtons(t);
  walletDisplay(t);
  auto* settings = SettingsPanel::placeOnTable(t.canvas, t.board, SceneNames::classic, kSettingsAt);
  settings->turnUnderWay = [] {
    auto s = PlayScene_GameStateManager::Instance().gameState();
    return s >= PlaySceneGameState::SPINNING && s < PlaySceneGameState::GAMEOVER;
  };
  settings->addHistoryButton(t.canvas, t.board, kHistoryAt);
  ClassicRules::placeOnTable(t.canvas, t.board, kRulesAt);
  StatsPanel::placeOnTable(t.canvas, t.board, SceneNames::classic, kStatsAt);
  // On a phone taller than the felt, the felt grows: the top bar hangs from its top edge, the
  // action bar stands on its bottom edge, the faces, dice and total win spread between them.
  t.fixer->mostStretch = 1.7f;
  for (const char* spot : {"HomeSpot", "ExitSpot", "BalanceSpot", "SettingsButtonSpot", "StatsButtonSpot"})
    t.fixer->topRow.emplace_back(t.board->child(spot));
  t.buttons->placeYourBet = &stakeDialog(t.canvas, t.board)->gameObject();
  landscape(t);
  FirstVisitHint::placeIn(t.canvas, SceneNames::classic, "Canvas/FaceButtons/FaceButton4/Stake",
                          "Tap a symbol to stake on it", true);
  debugOverlay(t);
  rewardWindow(s, t);
}

}  // namespace

void registerPlayScene() {
  engine::World::get().registerScene(std::string(SceneNames::classic), build);
}

}  // namespace game
