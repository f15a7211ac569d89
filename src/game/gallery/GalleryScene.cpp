/*
 * Builds the "gallery" scene from small builder functions that pass one Gallery struct along. The
 * camera and board come first, because the camera fixer added at the end needs the rink sprite and
 * the corner point. The canvas follows, then the status label, which has to exist before a button
 * asks for a listener that writes to it. Coins from the reward window come back as reward hub
 * notifications to Gallery_RewardAdapter, which pays the wallet and rewrites the coin label.
 */
#include "game/gallery/GalleryScene.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CubeRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/gallery/Gallery_CameraFixer.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/look/Palette.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Plays the opening sound and a burst when the gallery opens.
class GalleryOpening : public engine::Component {
 protected:
  void start() override {
    if (auto* src = gameObject().getComponent<engine::AudioSource>()) src->play();
    GameObject* fx = engine::instantiate(engine::effects::burst(kGold));
    // The camera stands at z -10, so z -1 puts the burst between it and the board at z 0.
    fx->transform().setPosition({0, 0, -1});
  }
};

w::Place at(float x, float y, float wdt, float h) {
  return {{0.5f, 0.5f}, {x, y}, {wdt, h}};
}

// Pays the reward window's coins into the wallet and shows it on the coin label, as each
// betting scene's adapter does.
class Gallery_RewardAdapter : public engine::Component {
 public:
  engine::Ref<engine::Text> balanceLabel;
  Gallery_RewardAdapter() { listenWhileEnabled(*hub_, &Gallery_RewardAdapter::HandleOnWVAGRStateChange); }
  void HandleOnWVAGRStateChange() {
    // Pays 100 coins per notification, so a full reward of 1000 takes ten of them; other states
    // only redraw the label.
    if (hub_->gameState() == RewardVideoGameState::ADD_BALANCE)
      StaticVar_Global::changeBalance(WVAGR_AdManager::kCoinValue);
    show();
  }
  void show() {
    if (auto* t = balanceLabel.get())
      t->setText("Balance <sprite tint=\"1\" name=\"coin\"> " +
                 std::to_string(StaticVar_Global::currentBalance()));
  }

 protected:
  // Replaces the text the label was built with by the wallet's balance, without waiting for a
  // reward.
  void start() override { show(); }

 private:
  WVAGR_GameStateManager* hub_ = &WVAGR_GameStateManager::Instance();
};

}  // namespace

namespace {

// What the gallery's builders share: the scene, its canvas and the status line presses write.
struct Gallery {
  engine::Scene& scene;
  GameObject* canvas = nullptr;
  engine::Ref<engine::Text> status{};
  GameObject* corner = nullptr;  // where the board's bottom rim is
  engine::SpriteRenderer* rink = nullptr;
  // A listener that writes what was pressed.
  std::function<void()> said(std::string what) const {
    // Copies the reference instead of capturing the Gallery, which is a local of the scene builder
    // and gone by the time a button is pressed. The copy is taken when said() is called, so a
    // status set later would not be seen.
    return [status = status, what] {
      if (auto* t = status.get()) t->setText("Last press: " + what);
    };
  }
};

GameObject* camera(Gallery& g) {
  GameObject* cam = g.scene.create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition({0, 0, -10});
  cam->addComponent<engine::Camera>()->backgroundColor = {0.04f, 0.09f, 0.07f, 1};
  return cam;
}

// The world: the board, the six faces, a coin and a die.
void board(Gallery& g) {
  GameObject* board = g.scene.create("Board");
  g.rink = board->addComponent<engine::SpriteRenderer>("felt", -10);
  for (int i = 0; i < kFaceCount; ++i) {
    GameObject* f = g.scene.create(std::string(kFaceNames[size_t(i)]), board);
    // Centres the row of six on x 0: the first face is at -2.75, the last at -2.75 + 1.1 * 5 =
    // 2.75.
    f->transform().setLocalPosition({-2.75f + 1.1f * float(i), 4.35f, 0});
    f->transform().setLocalScale({0.45f, 0.45f, 1});
    f->addComponent<engine::SpriteRenderer>(std::string(kFaceNames[size_t(i)]));
  }
  GameObject* coin = g.scene.create("Coin", board);
  coin->transform().setLocalPosition({2.3f, -4.0f, 0});
  coin->transform().setLocalScale({0.8f, 0.8f, 1});
  coin->addComponent<engine::SpriteRenderer>("gold_coin");
  GameObject* die = g.scene.create("Cube", board);
  die->transform().setLocalPosition({-2.3f, -4.0f, -0.5f});
  die->transform().setEulerAngles({-28, 36, 0});
  auto* cube = die->addComponent<engine::CubeRenderer>();
  cube->size = 1.1f;
  cube->faceSprites = {"paan", "chidi", "burja", "itta", "jhanda", "hukkum"};
  g.corner = g.scene.create("CornerAnchor", board);
  g.corner->transform().setLocalPosition({0, -4.97f, 0});  // on the bottom rim
}

// The buttons of every kind: a sound, a sparkle, a disabled one, two overlapping and the one
// that reorders them.
void buttons(Gallery& g) {
  GameObject* opener = g.scene.create("Sound");
  opener->addComponent<engine::AudioSource>()->clip = GameSounds::coin();
  opener->addComponent<GalleryOpening>();
  auto* play = w::button(g.canvas, "SoundButton", at(-340, 380, 300, 110), "Sound");
  // Presses play through the same source that GalleryOpening starts with the coin sound.
  engine::Ref<engine::AudioSource> source(opener->getComponent<engine::AudioSource>());
  play->addListener([source] {
    if (auto* a = source.get()) a->playOneShot(GameSounds::win());
  });
  play->addListener(g.said("Sound"));
  auto* sparkle = w::button(g.canvas, "SparkleButton", at(0, 380, 300, 110), "Sparkle", {1, 0.9f, 0.55f, 1});
  sparkle->addListener([] {
    engine::instantiate(engine::effects::sparkle())->transform().setPosition({0, 2.6f, -1});
  });
  sparkle->addListener(g.said("Sparkle"));
  auto* off = w::button(g.canvas, "DisabledButton", at(340, 380, 300, 110), "Disabled");
  off->setInteractable(false);
  // The listener is attached all the same, so a press that got through would show on the status
  // line.
  off->addListener(g.said("Disabled"));

  auto* back = w::button(g.canvas, "BackButton", at(-90, 235, 360, 120), "Back", {0.55f, 0.75f, 1, 1});
  back->addListener(g.said("Back"));
  // Overlaps Back on purpose: Back spans x -270 to 90 and y 175 to 295, Front x -90 to 270 and y
  // 145 to 265, so they share an area 180 wide and 90 high.
  auto* front = w::button(g.canvas, "FrontButton", at(90, 205, 360, 120), "Front", {1, 0.6f, 0.55f, 1});
  front->addListener(g.said("Front"));
  auto* raise = w::button(g.canvas, "RaiseButton", at(0, 75, 520, 90), "Bring Back to front");
  engine::Ref<GameObject> backRef(&back->gameObject());
  raise->addListener([backRef] {
    // Moves Back past every sibling, not just Front, and a second press does not swap them again.
    if (auto* b = backRef.get()) b->setAsLastSibling();
  });
}

// A text field echoed as typed, and a half-transparent panel that fades.
void fieldAndPanel(Gallery& g) {
  auto* field = w::inputField(g.canvas, "NameField", at(0, -150, 640, 110), "Type a name");
  auto* echo = w::label(g.canvas, "Echo", at(0, -255, 900, 70), "You typed: ", 44, {0.85f, 0.95f, 0.9f, 1});
  // Otherwise a typed tag, such as the sprite tag in the coin label, could be read as markup.
  echo->richText = false;  // typed text is shown as typed
  engine::Ref<engine::Text> echoRef(echo);
  field->onValueChanged = [echoRef](const std::string& t) {
    if (auto* e = echoRef.get()) e->setText("You typed: " + t);
  };

  GameObject* panel = w::element(g.canvas, "Panel", at(0, -400, 620, 190));
  panel->addComponent<engine::Image>("panel");
  auto* group = panel->addComponent<engine::CanvasGroup>();
  group->setAlpha(0.6f);
  w::label(panel, "Caption", {{0.5f, 1}, {0, -50}, {580, 60}}, "A panel at 60% opacity", 38);
  auto* fade = w::button(panel, "FadeButton", {{0.5f, 0}, {0, 55}, {260, 80}}, "Fade", kGold);
  engine::Ref<engine::CanvasGroup> groupRef(group);
  fade->addListener([groupRef] {
    engine::CanvasGroup* c = groupRef.get();
    if (!c) return;
    // Anything short of full opacity goes to 1, so the first press takes 0.6 to 1 and the next
    // takes 1 back to 0.6. A press in mid-fade, at 0.8 say, also goes to 1. Comparing with 0.99
    // leaves room for rounding in the faded value.
    float to = c->alpha() < 0.99f ? 1.0f : 0.6f;
    engine::tween::fade(*c, to, 0.3);
  });
}

// The reward window, opened by its button, paid by the adapter; over everything else.
void rewardWindow(Gallery& g, engine::Text* coinLabel) {
  // Anchor and pivot are both the top right corner, so the button stays 40 units in from both
  // edges at any canvas size.
  auto* freeCoins =
      w::button(g.canvas, "FreeCoinsButton", {{1, 1}, {-40, -40}, {300, 100}, {1, 1}}, "Free coins", kGold);
  // The coin label is the target of the flight, so coins land where the balance is shown.
  auto* window = WVAGR_AdManager::placeIn(g.canvas, &coinLabel->gameObject());
  engine::Ref<WVAGR_AdManager> windowRef(window);
  freeCoins->addListener([windowRef] {
    if (auto* wnd = windowRef.get()) {
      wnd->showWatchAndGetRewardWindow("Gallery");
      // Creation order is not enough to keep the window on top: the raise button may have moved
      // Back to the end of the siblings since.
      wnd->gameObject().setAsLastSibling();
    }
  });
  // The label is assigned after the component is made, which is why show() accepts an empty
  // reference.
  g.scene.create("RewardAdapter")->addComponent<Gallery_RewardAdapter>()->balanceLabel = coinLabel;
}

}  // namespace

void registerGalleryScene() {
  engine::World::get().registerScene("gallery", [](engine::Scene& s) {
    Gallery g{s};
    GameObject* cam = camera(g);
    board(g);
    g.canvas = w::canvas("Canvas");
    auto* title = w::label(g.canvas, "Title", {{0, 1}, {40, -40}, {900, 100}, {0, 1}}, "Toolkit gallery", 64,
                           kGold, engine::HAlign::Left);
    title->bold = true;
    auto* coinLabel = w::label(g.canvas, "CoinLabel", at(0, 500, 900, 90),
                               "Balance <sprite tint=\"1\" name=\"coin\"> 1000", 60, kGold);
    g.status = w::label(g.canvas, "Status", at(0, -30, 900, 70), "Last press: none", 44);
    buttons(g);
    fieldAndPanel(g);
    // The offset is left empty because the camera fixer places the label. The pivot at the bottom
    // middle makes the text stand on the anchor point instead of being centred over it.
    auto* anchored = w::label(g.canvas, "AnchoredLabel", {{0.5f, 0.5f}, {}, {400, 44}, {0.5f, 0}},
                              "anchored to the board", 30, {1, 0.95f, 0.8f, 0.9f});
    rewardWindow(g, coinLabel);
    auto* fixer = cam->addComponent<Gallery_CameraFixer>();
    fixer->rink = g.rink;
    // The world point goes first and the element that follows it second.
    fixer->anchors.push_back({g.corner, &anchored->gameObject()});
  });
}

}  // namespace game
