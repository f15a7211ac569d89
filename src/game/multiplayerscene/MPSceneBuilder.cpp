// The computer-player table's scene: five seats along the top of the felt, six face areas with
// their chip spots, six reels in a tray, the bank's labels and the spin button with its lever.
// Hub subscriptions run in the order components are enabled: the turn-flow manager is made before
// the players' manager, because when no seat needs refilling the players' manager sets BETTING
// from within SETPLAYERS, and the manager must have seen SETPLAYERS first to clear the bank's
// labels.
#include "game/multiplayerscene/MPSceneBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/global/GameOptions.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/Palette.hpp"
#include "game/multiplayerscene/MP_CameraFixer.hpp"
#include "game/multiplayerscene/MP_Debug.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/MP_ResultTile.hpp"
#include "game/multiplayerscene/MP_RollingStrip.hpp"
#include "game/multiplayerscene/MP_SlotManager.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/multiplayerscene/MP_WVAGR_Custom.hpp"
#include "game/multiplayerscene/pieces/MP_AnimatedBetAmount.hpp"
#include "game/multiplayerscene/pieces/MP_BetAppearingLocationManager.hpp"
#include "game/multiplayerscene/pieces/MP_Player.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"
#include "game/multiplayerscene/pieces/MP_RemovePlayer.hpp"
#include "game/multiplayerscene/pieces/MP_ResultShow.hpp"
#include "game/multiplayerscene/pieces/MP_WalkIn.hpp"
#include "game/panels/SettingsPanel.hpp"
#include "game/panels/StatsPanel.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/ColumnReveal.hpp"
#include "game/pieces/FillView.hpp"
#include "game/pieces/FirstVisitHint.hpp"
#include "game/pieces/ReelWindowClip.hpp"
#include "game/pieces/SceneParts.hpp"

namespace game {

using Key = engine::EventSystem::Key;

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// The table (mp_table.svg): 15 by 24 world units, so the reels' speeds read as a real reel's.
constexpr float kBoardWidth = 15;
// Five seats inside the felt (which runs 7.1 units either side of the middle).
constexpr float kSeatX[5] = {-5.6f, -2.8f, 0, 2.8f, 5.6f};
constexpr float kSeatY = 7.7f, kExitY = 14;
constexpr float kAreaX[3] = {-4.7f, 0, 4.7f}, kAreaY[2] = {3.4f, -1.4f};
constexpr float kChipSpin = -40;  // degrees a chip leaves its seat turned by: it turns to its area's angle
constexpr float kReelY = -6.0f, kReelX0 = -5.5f, kReelStep = 2.2f;
constexpr float kSymbolScale = 0.8f;
constexpr engine::Vec2 kWindowHalf{1.0f, 1.1f};
constexpr Vec3 kHomeAt{-6.2f, 10.8f, 0}, kBalanceAt{0.15f, 10.8f, 0}, kGameOverAt{0, -4.15f, 0};
constexpr Vec3 kSettingsAt{6.2f, 10.8f, 0};  // across from home
constexpr Vec3 kHistoryAt{4.22f, 10.8f, 0};  // between the bank and the settings
constexpr Vec3 kStatsAt{-4.5f, 10.8f, 0};    // between home and the bank
constexpr float kBankY = -8.75f;
// The spin button and its lever between the rail and the felt's foot.
constexpr Vec3 kSpinAt{-0.8f, -10.6f, 0};

const std::vector<MP_PlayerProfile>& roster() {
  static const std::vector<MP_PlayerProfile> people = [] {
    std::vector<MP_PlayerProfile> r;
    for (const char* name : {"Asha", "Bikram", "Chandra", "Dipa", "Emil", "Farah", "Gopal", "Hana", "Ishan",
                             "Jiya", "Kiran", "Lena", "Milan", "Nora"}) {
      std::string sprite = "player_" + std::string(name);
      for (auto& c : sprite)
        c = char(std::tolower(static_cast<unsigned char>(c)));
      r.push_back({name, sprite});
    }
    return r;
  }();
  return people;
}

// A seat: the player's panel in the seat's colour, picture, name, balance with the seat's coin,
// the joining lines under it and the win label in their place. It walks in when seated.
engine::Template seatTemplate() {
  return {"Seat", [](GameObject& g) {
            auto* rt = g.addComponent<engine::RectTransform>();
            rt->sizeDelta = {186, 280};
            g.addComponent<engine::CanvasGroup>();
            auto* bg = g.addComponent<engine::Image>("seat_panel");
            bg->raycastTarget = false;
            auto* picture = w::image(&g, "Picture", {{0.5f, 1}, {0, -58}, {100, 100}}, "player_asha");
            picture->raycastTarget = false;
            auto* name = w::label(&g, "Name", {{0.5f, 1}, {0, -127}, {178, 38}}, "", 34, Color::white());
            name->bold = true;
            name->outline = kInk;  // the seats' tints are light: the name reads on any of them
            name->raycastTarget = false;
            auto* coin = w::image(&g, "Coin", {{0, 0}, {34, 112}, {46, 46}}, "chip_seat0");
            coin->raycastTarget = false;
            auto* balance = w::label(&g, "Balance", {{1, 0}, {-12, 112}, {128, 44}, {1, 0.5f}}, "0", 34,
                                     kGold, engine::HAlign::Right);
            balance->bold = true;
            balance->outline = kInk;
            balance->raycastTarget = false;
            // Two lines, so the name and " Joined!" read at full size in a seat's width.
            auto* joined = w::label(&g, "Joined", {{0.5f, 0}, {0, 48}, {182, 80}}, "", 35, kPaper);
            joined->lineSpacing = 1.05f;
            joined->outline = kInk;  // reads on every seat's colour, the bluest included
            joined->raycastTarget = false;
            // Under the balance, in the joining line's place: the portrait and the name stay in sight.
            GameObject* winHolder = w::element(&g, "Win", {{0.5f, 0}, {0, 48}, {180, 44}});
            auto* win = w::filler(winHolder, "Value")->addComponent<engine::Text>("", 34, kGainColor);
            win->bold = true;
            win->outline = kInk;
            win->raycastTarget = false;

            auto* remove = g.addComponent<MP_RemovePlayer>();
            remove->setEnabled(false);
            auto* p = g.addComponent<MP_Player>();
            p->rawImage_Profile = picture;
            p->text_Name = name;
            p->joinedText = joined;
            p->winAmountTextObject = winHolder;
            p->winAmountTransform = winHolder;
            p->text_Balance = balance;
            p->playersBackground = bg;
            p->image_coloredCoin = coin;
            p->mP_RemovePlayer = remove;
            g.addComponent<MP_WalkIn>();
          }};
}

// A chip: the seat's coin with the stake on it.
engine::Template chipTemplate() {
  return {"Chip", [](GameObject& g) {
            auto* rt = g.addComponent<engine::RectTransform>();
            rt->sizeDelta = {70, 70};
            g.transform().setLocalEulerAngles({0, 0, kChipSpin});
            auto* coin = g.addComponent<engine::Image>("chip_seat0");
            coin->raycastTarget = false;
            auto* amount = w::filler(&g, "Amount", 3)->addComponent<engine::Text>("", 35, Color::white());
            amount->bold = true;
            amount->outline = kInk;
            amount->raycastTarget = false;
            auto* chip = g.addComponent<MP_AnimatedBetAmount>();
            chip->image_coinImage = coin;
            chip->text_betAmount = amount;
          }};
}

GameObject* symbol(GameObject* parent, const std::string& name, float y, const std::string& face) {
  GameObject* g = point(parent, name, {0, y, 0});
  g->transform().setLocalScale({kSymbolScale, kSymbolScale, 1});
  g->addComponent<engine::SpriteRenderer>(face, 1);
  return g;
}

// A reel's result: a symbol above (not counted) and the face revealed, dropping into place.
engine::Template resultTemplate() {
  return {"Result", [](GameObject& g) {
            g.addComponent<ReelWindowClip>()->halfSize = kWindowHalf;
            GameObject* cells = point(&g, "Cells", {});
            auto* above = symbol(cells, "Above", 2.0f, "chidi")->getComponent<engine::SpriteRenderer>();
            auto* face = symbol(cells, "Face", 0, "chidi")->getComponent<engine::SpriteRenderer>();
            auto* tile = g.addComponent<MP_ResultTile>();
            tile->resultSprites = {above, face};
            auto* reveal = g.addComponent<ColumnReveal>();
            reveal->cells = cells;
            reveal->drop = 0.8f;
            reveal->duration = 0.3;
            engine::Ref<MP_ResultTile> ref(tile);
            reveal->onEnd = [ref] {
              if (auto* t = ref.get()) t->doneResultAnimation();
            };
          }};
}

struct Table {
  MP_CameraFixer* fixer = nullptr;
  MP_Manager* manager = nullptr;
  MP_PlayersManager* players = nullptr;
  MP_SlotManager* slots = nullptr;
  GameObject* board = nullptr;
  GameObject* canvas = nullptr;
  std::array<engine::SpriteRenderer*, 6> facePictures{};
  GameObject* bank = nullptr;
};

void camera(engine::Scene& s, Table& t) {
  t.fixer = tableCamera(s)->addComponent<MP_CameraFixer>();
  t.board = s.create("Board");
  t.fixer->rink = t.board->addComponent<engine::SpriteRenderer>("mp_table", -10);
  // On a phone taller than the table, the plain felt between the face areas and the reel tray
  // grows (mp_table.svg, y 1560 to 1640 of 2400): seats and stakes keep to the top, the reels,
  // the rail and the spin button stand at the bottom.
  t.fixer->mostStretch = 1.45f;
  t.fixer->bandFrom = 1560.0f / 2400;
  t.fixer->bandTo = 1640.0f / 2400;
}

// The manager before the players' manager (see the top of this file), the reels after them.
void conductors(engine::Scene& s, Table& t) {
  t.manager = s.create("MP_Manager")->addComponent<MP_Manager>();
  t.players = s.create("MP_PlayersManager")->addComponent<MP_PlayersManager>();
  GameObject* reels = s.create("MP_SlotManager");
  reels->tag = MP_SlotManager::kTag;
  t.slots = reels->addComponent<MP_SlotManager>();
  t.manager->mP_PlayerManager = t.players;
}

void seats(Table& t) {
  auto* p = t.players;
  p->mP_PlayerProfiles = roster();
  p->playerTemplate = seatTemplate();
  p->betAmountTemplate = chipTemplate();
  p->canvas = t.canvas;
  for (int i = 0; i < 5; ++i) {
    p->playersWorldPosition[size_t(i)] =
        point(t.board, "SeatSpot" + std::to_string(i), {kSeatX[i], kSeatY, 0});
    p->playersRemoveFinalPositionWorld[size_t(i)] =
        point(t.board, "ExitSpot" + std::to_string(i), {kSeatX[i], kExitY, 0});
    p->coloredCoins[size_t(i)] = "chip_seat" + std::to_string(i);
  }
}

// Six face areas, each the face's picture and five chip spots under it.
void faceAreas(Table& t) {
  for (int f = 0; f < 6; ++f) {
    GameObject* area = point(t.board, "FaceArea" + std::to_string(f), {kAreaX[f % 3], kAreaY[f / 3], 0});
    GameObject* picture = point(area, "Face", {0, 0.85f, 0});
    picture->transform().setLocalScale({0.95f, 0.95f, 1});
    auto* faceArt = picture->addComponent<engine::SpriteRenderer>(std::string(kFaceNames[size_t(f)]), -5);
    auto* spots = area->addComponent<MP_BetAppearingLocationManager>();
    // Two rows of chips under the face, large enough that their amounts read on a small phone.
    for (int i = 0; i < 5; ++i) {
      Vec3 at =
          i < 3 ? Vec3{-1.0f + 1.0f * float(i), -0.62f, 0} : Vec3{-0.5f + 1.0f * float(i - 3), -1.55f, 0};
      spots->locations.push_back(point(area, "Spot" + std::to_string(i), at));
    }
    t.players->mP_BetAppearingLocationManager[size_t(f)] = spots;
    t.facePictures[size_t(f)] = faceArt;
  }
}

void reels(Table& t) {
  auto* m = t.slots;
  auto faces = faceSprites();
  m->iconsSpriteCollection.assign(faces.begin(), faces.end());
  m->boardObject = t.board;
  m->resultTemplate = resultTemplate();
  for (int i = 0; i < MP_SlotManager::kReels; ++i) {
    std::string n = std::to_string(i);
    float x = kReelX0 + kReelStep * float(i);
    point(t.board, "Drum" + n, {x, kReelY, 0})->addComponent<engine::SpriteRenderer>("mp_drum", -9);
    m->slotMaskTemplate.push_back(point(t.board, "Window" + n, {x, kReelY, 0}));
    GameObject* stripObject = point(t.board, "Reel" + n, {x, kReelY, 0});
    stripObject->addComponent<ReelWindowClip>()->halfSize = kWindowHalf;
    auto* strip = stripObject->addComponent<MP_RollingStrip>();
    strip->rollingStripId = i;
    strip->spriteIcons.push_back(symbol(stripObject, "Symbol0", 2.0f, "chidi"));
    strip->spriteIcons.push_back(symbol(stripObject, "Symbol1", 0, "chidi"));
    m->mP_RollingStrips.push_back(strip);
  }
}

// A bank label on the rail: a caption over an amount.
engine::Text* bankLabel(Table& t, const std::string& name, const std::string& caption, float x,
                        engine::Ref<GameObject>& world, engine::Ref<GameObject>& element) {
  GameObject* r = w::element(t.canvas, name, at(0, 0, 300, 112));
  r->addComponent<engine::Image>("pill")->raycastTarget = false;
  auto* c =
      w::label(r, "Caption", {{0.5f, 1}, {0, -30}, {284, 38}}, caption, 35, Color{0.9f, 0.85f, 0.7f, 1});
  c->bold = true;
  auto* v = w::label(r, "Value", {{0.5f, 0}, {0, 32}, {260, 50}}, "$0", 42, kGold);
  v->bold = true;
  world = point(t.board, name + "Spot", {x, kBankY, 0});
  element = r;
  return v;
}

void bankLabels(Table& t) {
  auto* m = t.manager;
  auto* f = t.fixer;
  m->totalWinText = bankLabel(t, "TotalWin", "TOTAL WIN", -4.7f, f->world_TotalWin, f->GO_TotalWin);
  m->netWinText = bankLabel(t, "NetWin", "NET WIN", 0, f->world_NetWin, f->GO_NetWin);
  m->totalLostText = bankLabel(t, "TotalLost", "TOTAL LOST", 4.7f, f->world_TotalLost, f->GO_TotalLost);

  GameObject* wallet = w::element(t.canvas, "Balance", at(0, 0, 440, 104));
  wallet->addComponent<engine::Image>("pill");
  w::image(wallet, "Coin", {{0, 0.5f}, {56, 0}, {80, 80}}, "gold_coin")->raycastTarget = false;
  auto* caption = w::label(wallet, "Caption", {{0, 0.5f}, {108, 0}, {124, 40}, {0, 0.5f}}, "BANK", 35,
                           Color{0.9f, 0.85f, 0.7f, 1}, engine::HAlign::Left);
  caption->bold = true;
  // Beside the caption, a gap between: a long balance shrinks rather than run into it.
  auto* value = w::label(wallet, "Value", {{1, 0.5f}, {-30, 0}, {166, 80}, {1, 0.5f}}, "$0", 56,
                         Color::white(), engine::HAlign::Right);
  value->bold = true;
  m->balance = value;
  t.bank = wallet;
  f->world_Balance = point(t.board, "BalanceSpot", kBalanceAt);
  f->GO_Balance = wallet;

  GameObject* over = w::element(t.canvas, "GameOverText", at(0, 0, 420, 70));
  over->addComponent<engine::Image>("pill")->raycastTarget = false;
  auto* overText = w::label(over, "Value", {{0.5f, 0.5f}, {}, {380, 60}}, "Game Over", 40, kGold);
  overText->bold = true;
  over->setActive(false);
  m->gameOverText = over;
  f->world_GameOverText = point(t.board, "GameOverSpot", kGameOverAt);
  f->GO_GameOverText = over;
}

// The spin button with the lever beside it, and home.
void buttons(Table& t) {
  GameObject* handle = w::element(t.canvas, "SlotHandle", at(0, 0, 640, 170));
  auto* spin =
      w::button(handle, "SpinButton", {{0, 0.5f}, {0, 0}, {480, 140}, {0, 0.5f}}, "Betting", kGold, kInk);
  spin->addListener(t.slots, &MP_SlotManager::spinButton_OnClick);
  spin->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Space, Key::Return});
  t.slots->spinButton = spin;
  t.slots->spinButtonText = spin->gameObject().child("Label")->getComponent<engine::Text>();
  auto* need = w::label(&spin->gameObject(), "Need", {{0.5f, 0}, {0, 24}, {440, 36}},
                        MP_SlotManager::kNeedText, 28, kInk);
  need->bold = true;
  need->raycastTarget = false;
  need->gameObject().setActive(false);
  t.slots->needText = need;
  w::image(handle, "Lever", {{1, 0.5f}, {-40, 4}, {70, 134}}, "lever")->raycastTarget = false;
  t.fixer->world_SlotHandle = point(t.board, "SlotHandleSpot", kSpinAt);
  t.fixer->GO_SlotHandle = handle;

  auto* home = roundButton(t.canvas, "HomeButton", "home");
  home->addListener(t.manager, &MP_Manager::backButtonPressed);
  home->gameObject().addComponent<engine::KeyShortcut>(std::vector{Key::Escape});
  t.manager->homeButton = home;
  t.fixer->world_HomeButton = point(t.board, "HomeSpot", kHomeAt);
  t.fixer->GO_HomeButton = &home->gameObject();
}

void debugOverlay(Table& t) {
  auto* text = w::label(t.canvas, "Debug", {{0, 1}, {20, -170}, {760, 200}, {0, 1}}, "", 28,
                        {0.8f, 1, 0.8f, 1}, engine::HAlign::Left);
  text->vAlign = engine::VAlign::Top;
  text->raycastTarget = false;
  text->gameObject().addComponent<MP_Debug>()->gameDebugText = text;
  text->gameObject().setActive(GameOptions::debug());
}

// The outcome at a glance: the paying faces framed with their counts, the bank's signed popup.
void resultShow(engine::Scene& s, Table& t) {
  auto* show = s.create("MP_ResultShow")->addComponent<MP_ResultShow>();
  for (size_t f = 0; f < 6; ++f) {
    show->facePictures[f] = t.facePictures[f];
    GameObject* frame = w::element(t.canvas, "FaceFrame" + std::to_string(f), at(0, 0, 310, 310));
    frame->addComponent<engine::Image>("choice_frame", kGold)->raycastTarget = false;
    GameObject* count = w::element(frame, "Count", {{1, 1}, {-12, -12}, {120, 70}, {1, 1}});
    count->addComponent<engine::Image>("beat_pill_dark")->raycastTarget = false;
    auto* k = count->addComponent<engine::Text>("", 46, kGold);
    k->bold = true;
    k->raycastTarget = false;
    frame->addComponent<BoardAnchor>()->world = t.board->child("FaceArea" + std::to_string(f));
    frame->setActive(false);
    show->frames[f] = frame;
  }
  show->bank = t.bank;
  // A badge on the bank's pill's lower edge, where no button stands, in every arrangement.
  GameObject* result = w::element(t.bank, "Result", {{0.5f, 0}, {0, 0}, {200, 64}, {0.5f, 0.5f}});
  result->addComponent<engine::Image>("beat_pill_dark")->raycastTarget = false;
  auto* popup = result->addComponent<engine::Text>("", 46, kPaper);
  popup->bold = true;
  popup->outline = kInk;
  popup->raycastTarget = false;
  show->bankPopup = popup;
  show->players = t.players;
}

void rewardWindow(engine::Scene& s, Table& t) {
  WVAGR_AdManager::placeIn(t.canvas, &t.manager->balance->gameObject());
  s.create("RewardAdapter")->addComponent<MP_WVAGR_Custom>()->mP_Manager = t.manager;
}

// On a screen wider than tall the seats and face areas keep their places and the table widens to
// the right (mp_table_wide.svg), where a column holds home, history and settings, the bank, the
// reels in two rows of three, the rail and the spin button.
void landscape(Table& t) {
  auto& l = t.fixer->landscape;
  l.picture = "mp_table_wide";
  l.size = {25.4f, 16};
  l.centre = {5.2f, 3.1f};
  constexpr float x = 12.7f;
  l.moves.place(t.board, "HomeSpot", {x - 3.9f, 9.75f, 0});
  l.moves.place(t.board, "StatsButtonSpot", {x - 1.3f, 9.75f, 0});
  l.moves.place(t.board, "HistoryButtonSpot", {x + 1.3f, 9.75f, 0});
  l.moves.place(t.board, "SettingsButtonSpot", {x + 3.9f, 9.75f, 0});
  l.moves.place(t.board, "BalanceSpot", {x, 8.2f, 0});
  for (int i = 0; i < MP_SlotManager::kReels; ++i) {
    const std::string n = std::to_string(i);
    const Vec3 reel{x + kReelStep * float(i % 3 - 1), i < 3 ? 5.8f : 3.4f, 0};
    for (const char* part : {"Drum", "Window", "Reel"})
      l.moves.place(t.board, part + n, reel);
  }
  l.moves.place(t.board, "TotalWinSpot", {x - 2.2f, 0.85f, 0});
  l.moves.place(t.board, "TotalLostSpot", {x + 2.2f, 0.85f, 0});
  l.moves.place(t.board, "NetWinSpot", {x, -0.75f, 0});
  l.moves.place(t.board, "SlotHandleSpot", {x - 0.8f, -3.2f, 0});
}

void build(engine::Scene& s) {
  Table t;
  camera(s, t);
  conductors(s, t);
  t.canvas = canvasOverBoard(t.fixer->rink, kBoardWidth);
  seats(t);
  faceAreas(t);
  reels(t);
  bankLabels(t);
  buttons(t);
  resultShow(s, t);
  debugOverlay(t);
  auto* settings = SettingsPanel::placeOnTable(t.canvas, t.board, SceneNames::bank, kSettingsAt);
  settings->turnUnderWay = [] {
    return MP_GameStateManager::Instance().gameState() == MPGameState::SPINNING;
  };
  settings->addHistoryButton(t.canvas, t.board, kHistoryAt);
  StatsPanel::placeOnTable(t.canvas, t.board, SceneNames::bank, kStatsAt);
  landscape(t);
  FirstVisitHint::placeIn(t.canvas, SceneNames::bank, "Canvas/SlotHandle/SpinButton",
                          "You are the bank: press Spin");
  rewardWindow(s, t);
}

}  // namespace

void registerMultiplayerScene() {
  engine::World::get().registerScene(std::string(SceneNames::bank), build);
}

}  // namespace game
