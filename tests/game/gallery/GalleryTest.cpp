/*
 * Drives the gallery scene the way a player would and checks the outcome in object state, in the
 * sound log and in rendered pixels. Most tests begin with open, which sets the screen size and
 * then loads the scene, look objects up by path, tap at their screen centres and read the status
 * label to learn which button reacted. The pixel tests save a PNG into the test's data folder and
 * sample it at positions worked out from the camera or the interface layout. The audio source test
 * stands apart: it loads an empty scene and opens the audio device itself.
 */
#include <gtest/gtest.h>

#include "app/Screenshot.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/sound/GameSounds.hpp"
#include "support/GameFixture.hpp"
#include "support/Png.hpp"
#include "support/Tap.hpp"

using engine::EventSystem;
using engine::GameObject;
using engine::World;

namespace {

class GalleryTest : public testing_support::GameTest {
 protected:
  // The size is set before the load, so the scene starts at that size rather than being resized
  // afterwards.
  void open(int w, int h) {
    engine::Screen::setSize(w, h);
    load("gallery");
  }
  GameObject& at(const std::string& path) {
    GameObject* g = World::get().find(path);
    EXPECT_NE(g, nullptr) << path;
    return *g;
  }
  std::string status() { return at("Canvas/Status").getComponent<engine::Text>()->text(); }
  engine::Vec2 centre(const std::string& path) {
    return at(path).getComponent<engine::RectTransform>()->screenRect().centre();
  }
  void tap(engine::Vec2 p) { testing_support::tapAt(p); }
  std::string shot(const std::string& name) {
    std::string file = (dataDir / name).string();
    EXPECT_EQ(app::saveScreenshot(file), "");
    return file;
  }
  void TearDown() override {
    app::releaseScreenshotRenderer();
    GameTest::TearDown();
  }
};

TEST_F(GalleryTest, BoardIsFittedAndAnchorsFollowAResize) {
  open(1080, 1920);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  // Taking the size as half the visible height, 6.667 * 1080 / 1920 gives a half width of 3.75.
  // The landscape check below expects 5 instead, so the fit depends on the screen's shape.
  EXPECT_NEAR(cam->orthographicSize, 6.667f, 1e-3);
  // Both lambdas look the positions up again on each call, so the same pair serves before and
  // after the resize.
  auto anchored = [&] {
    return at("Canvas/AnchoredLabel").getComponent<engine::RectTransform>()->screenPosition();
  };
  auto corner = [&] { return cam->worldToScreenPoint(at("Board/CornerAnchor").transform().position()); };
  EXPECT_NEAR(anchored().x, corner().x, 0.01);
  EXPECT_NEAR(anchored().y, corner().y, 0.01);
  engine::Vec2 before = anchored();

  engine::Screen::setSize(1920, 1080);
  frames(1);  // the next interface pass refits and moves
  EXPECT_NEAR(cam->orthographicSize, 5, 1e-4);
  EXPECT_NEAR(anchored().x, corner().x, 0.01);
  EXPECT_NEAR(anchored().y, corner().y, 0.01);
  // The label and the corner agreeing is not enough by itself; this shows that the label really
  // travelled with the resize.
  EXPECT_GT(std::abs(anchored().x - before.x), 100);
}

TEST_F(GalleryTest, APressLandsOnTheFrontMostElement) {
  open(1080, 1920);
  tap(centre("Canvas/FrontButton"));
  EXPECT_EQ(status(), "Last press: Front");
  // Where the two overlap, the one drawn last takes the tap.
  engine::Vec2 back = centre("Canvas/BackButton");
  engine::Vec2 front = centre("Canvas/FrontButton");
  // The midpoint of the two centres, a point both buttons must cover for this test: centres at
  // (400, 900) and (500, 960) would give (450, 930). It is worked out once, so the tap after the
  // raise hits the very same pixel.
  engine::Vec2 overlap{(back.x + front.x) / 2, (back.y + front.y) / 2};
  tap(overlap);
  EXPECT_EQ(status(), "Last press: Front");
  EXPECT_EQ(EventSystem::whyNotPressable(at("Canvas/BackButton")), "covered by Canvas/FrontButton");

  // This press changes the drawing order, so the same point now reaches the other button and the
  // two answers about covering swap.
  tap(centre("Canvas/RaiseButton"));
  tap(overlap);
  EXPECT_EQ(status(), "Last press: Back") << "brought to the front, it is hit first";
  EXPECT_EQ(EventSystem::whyNotPressable(at("Canvas/FrontButton")), "covered by Canvas/BackButton");
  // A tap on a button's label reaches the button.
  tap(centre("Canvas/SparkleButton/Label"));
  EXPECT_EQ(status(), "Last press: Sparkle");
}

TEST_F(GalleryTest, HiddenDisabledAndCoveredButtonsDoNothing) {
  open(1080, 1920);
  // The status text starts as "none", so finding it unchanged after a tap means that no button
  // reported a press.
  tap(centre("Canvas/DisabledButton"));
  EXPECT_EQ(status(), "Last press: none");
  EXPECT_EQ(EventSystem::whyNotPressable(at("Canvas/DisabledButton")), "not interactable");

  // The centre is read while the button is still active; the tap then goes to the spot where it
  // was shown.
  engine::Vec2 p = centre("Canvas/SoundButton");
  at("Canvas/SoundButton").setActive(false);
  tap(p);
  EXPECT_EQ(status(), "Last press: none");
  EXPECT_EQ(EventSystem::whyNotPressable(at("Canvas/SoundButton")), "hidden");

  // A button inside a group that takes no taps is not interactable either.
  at("Canvas/Panel").getComponent<engine::CanvasGroup>()->interactable = false;
  EXPECT_EQ(EventSystem::whyNotPressable(at("Canvas/Panel/FadeButton")), "not interactable");
  // Pressing down on one button and lifting on another is no tap.
  EventSystem::pointerDown(centre("Canvas/FrontButton"));
  EventSystem::pointerUp(centre("Canvas/RaiseButton"));
  EXPECT_EQ(status(), "Last press: none");
}

TEST_F(GalleryTest, TypedTextIsShownAsTyped) {
  open(1080, 1920);
  auto* field = at("Canvas/NameField").getComponent<engine::InputField>();
  tap(centre("Canvas/NameField"));
  EXPECT_TRUE(field->focused());
  // The input looks like a sprite tag on purpose: the field and the echo must both keep its
  // characters instead of turning them into a picture.
  EventSystem::textInput("<sprite name=\"coin\">");
  EventSystem::key(EventSystem::Key::Return);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(field->text(), "<sprite name=\"coin\">");
  EXPECT_EQ(at("Canvas/Echo").getComponent<engine::Text>()->text(), "You typed: <sprite name=\"coin\">");
  EXPECT_FALSE(at("Canvas/NameField/Placeholder").activeSelf());
  // Editing at the caret, whole characters at a time.
  field->setText("Añb");
  field->focus();
  // One step back puts the caret between "ñ" and "b". In UTF-8 "ñ" takes two bytes, and backspace
  // must remove both; removing a single byte would leave a broken character instead of "Ab".
  field->moveCaret(-1);
  field->backspace();
  EXPECT_EQ(field->text(), "Ab");

  // With false as the second argument the tag is plain text and comes back as a single run.
  auto runs = engine::TextRenderer::parse("<sprite name=\"coin\">", false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<sprite name=\"coin\">");
  // With true the string splits into "Win ", the sprite and " 50". The tint attribute stands
  // before the name here, and the space after the tag has to survive.
  runs = engine::TextRenderer::parse("Win <sprite tint=\"1\" name=\"coin\"> 50", true);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].sprite, "coin");
  EXPECT_TRUE(runs[1].tint);
  EXPECT_EQ(runs[2].text, " 50");
}

// Mean colour of the square of side 2r + 1 around p, so that one odd pixel does not decide a
// check: r = 3 averages 49 pixels, r = 2 averages 25. The division drops fractions, and alpha is
// set to 255 without being read.
testing_support::Rgba average(const testing_support::Png& png, engine::Vec2 p, int r) {
  long sr = 0, sg = 0, sb = 0, n = 0;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      auto c = png.atScreen(p.x + float(dx), p.y + float(dy));
      sr += c.r, sg += c.g, sb += c.b, ++n;
    }
  return {int(sr / n), int(sg / n), int(sb / n), 255};
}

TEST_F(GalleryTest, ScreenshotsShowSpritesAndTextWhereTheyAre) {
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open(w, h);
    waitSeconds(1.5);  // the opening burst is over
    testing_support::Png png(shot("gallery.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width, w);
    EXPECT_EQ(png.height, h);
    engine::Camera* cam = engine::Camera::main();
    // The gold coin sprite, gold where it is drawn.
    engine::Vec3 coin = cam->worldToScreenPoint(at("Board/Coin").transform().position());
    // Sampled 10 pixels off the coin's centre; high red, fairly high green and low blue together
    // make gold.
    auto c = average(png, {coin.x, coin.y + 10}, 3);
    EXPECT_GT(c.r, 180);
    EXPECT_GT(c.g, 120);
    EXPECT_LT(c.b, 90);
    // The felt, green.
    engine::Vec3 felt = cam->worldToScreenPoint({3.0f, 0, 0});
    auto f = average(png, {felt.x, felt.y}, 2);
    // Green is compared with red rather than with a fixed level, so a lighter or darker felt still
    // passes.
    EXPECT_GT(f.g, f.r + 30);
    // The hearts face is red on ivory.
    engine::Vec3 paan = cam->worldToScreenPoint(at("Board/paan").transform().position());
    auto heart = png.atScreen(paan.x, paan.y);
    EXPECT_GT(heart.r, 150);
    EXPECT_LT(heart.g, 60);
    // Text pixels: bright in the white status label's box, not only its background.
    engine::Rect label = at("Canvas/Status").getComponent<engine::RectTransform>()->screenRect();
    int bright = 0;
    // Steps of two in both directions look at a quarter of the box's pixels, so the 40 bright
    // samples asked for stand for roughly 160 pixels.
    for (int y = int(label.y); y < int(label.y + label.h); y += 2)
      for (int x = int(label.x); x < int(label.x + label.w); x += 2)
        if (auto p = png.atScreen(float(x), float(y)); p.r > 220 && p.g > 220 && p.b > 220) ++bright;
    EXPECT_GT(bright, 40);
  }
}

TEST_F(GalleryTest, TheCoinTagDrawsTheCoinInTheLabelColour) {
  open(1080, 1920);
  // A red label of just the coin tag, over a plain background.
  GameObject* canvas = World::get().createObject("Probe");
  // The samples below are meant to hit this canvas, so it has to be drawn above the gallery's own.
  canvas->addComponent<engine::Canvas>()->sortingOrder = 10;
  auto* bg = engine::widgets::image(canvas, "Bg", {{0.5f, 0.5f}, {}, {400, 400}}, "", {0, 0, 0, 1});
  (void)bg;
  auto* t = engine::widgets::label(canvas, "Tag", {{0.5f, 0.5f}, {}, {400, 200}},
                                   "<sprite tint=\"1\" name=\"coin\">", 160, {1, 0, 0, 1});
  auto* typed = engine::widgets::label(canvas, "Typed", {{0.5f, 0.5f}, {0, -150}, {400, 80}},
                                       "<sprite name=\"coin\">", 30, {1, 1, 1, 1});
  // Switched off before the frame runs, so the screenshot shows the tag's characters and not a
  // coin.
  typed->richText = false;
  (void)t;
  frames(1);
  testing_support::Png png(shot("tag.png"));
  ASSERT_TRUE(png.ok());
  // (540, 960) is the middle of a 1080 by 1920 screen, where the red label is centred.
  auto centre = png.atScreen(540, 960 + 20);
  EXPECT_GT(centre.r, 150) << "the coin is drawn";
  EXPECT_LT(centre.g, 40) << "tinted red like its label";
  EXPECT_LT(centre.b, 40);
  // The typed one is characters: a wide line of white text, no coin.
  int lit = 0;
  // The typed label sits 150 below the middle, at 960 - 150 = 810. The strip reaches 20 pixels
  // above and below that, clear of the red label's box, which ends at 860.
  for (int x = 540 - 190; x < 540 + 190; ++x)
    for (int y = 810 - 20; y < 810 + 20; ++y)
      if (png.atScreen(float(x), float(y)).r > 200) ++lit;
  EXPECT_GT(lit, 300);
  int litLeft = 0;
  // Covers x from 360 to 439. A single coin of about the font size, 30, centred at 540 would not
  // reach this far.
  for (int x = 540 - 180; x < 540 - 100; ++x)
    for (int y = 810 - 20; y < 810 + 20; ++y)
      if (png.atScreen(float(x), float(y)).r > 200) ++litLeft;
  EXPECT_GT(litLeft, 20) << "the line runs far to the left: it is the tag's characters";
}

TEST_F(GalleryTest, EffectsRemoveThemselvesAndTheOpeningSoundPlays) {
  // Cleared before the scene loads, so that entry 0 is the first sound the opening makes.
  engine::Audio::clearPlayed();
  open(1080, 1920);
  ASSERT_FALSE(engine::Audio::played().empty());
  EXPECT_EQ(engine::Audio::played()[0].clip, "coin");
  EXPECT_NE(World::get().find("Burst"), nullptr);
  tap(centre("Canvas/SparkleButton"));
  frames(1);
  EXPECT_NE(World::get().find("Sparkle"), nullptr);
  waitSeconds(2);
  EXPECT_EQ(World::get().find("Burst"), nullptr);
  EXPECT_EQ(World::get().find("Sparkle"), nullptr);
}

TEST_F(GalleryTest, GroupAlphaReachesEveryChild) {
  open(1080, 1920);
  for (const auto& item : engine::collectInterface()) {
    std::string path = item.graphic->gameObject().path();
    // True when the path starts with "Canvas/Panel", which takes in the panel itself as well as
    // what lies under it.
    if (path.rfind("Canvas/Panel", 0) == 0) {
      EXPECT_NEAR(item.tint.a, 0.6f, 1e-5) << path;
    }
  }
  tap(centre("Canvas/Panel/FadeButton"));
  // Leaves time for the fade to bring the group from 0.6 to full alpha.
  waitSeconds(0.5);
  EXPECT_NEAR(at("Canvas/Panel").getComponent<engine::CanvasGroup>()->alpha(), 1.0f, 1e-5);
}

}  // namespace

namespace {

TEST_F(GalleryTest, OneShotsOverlapAndPlayRestartsTheSourcesOwnClip) {
  // SDL reads this variable when its audio starts, so it must be set before the open call. The
  // dummy driver needs no sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(engine::Audio::open()) << "SDL's dummy driver";
  load("emptyscene");
  auto* src = World::get().createObject("Speaker")->addComponent<engine::AudioSource>();
  src->clip = game::GameSounds::win();
  src->volume = 0.5f;
  // The one-shot's scale multiplies the source's volume: 0.5 * 0.5 = 0.25, the value checked in
  // the log below.
  src->playOneShot(game::GameSounds::coin(), 0.5f);
  src->playOneShot(game::GameSounds::coin(), 0.5f);
  EXPECT_EQ(engine::Audio::voices(), 2) << "one-shots do not cut each other off";
  src->play();
  src->play();
  // Two one-shots and one voice for the source's own clip; if the second play stacked a voice
  // there would be four.
  EXPECT_EQ(engine::Audio::voices(), 3) << "play starts its own clip again rather than twice";
  EXPECT_TRUE(src->isPlaying());
  // The log counts starts, not voices: two one-shots and two plays make at least four entries,
  // even though only three voices sound.
  ASSERT_GE(engine::Audio::played().size(), 4u);
  EXPECT_FLOAT_EQ(engine::Audio::played()[0].volume, 0.25f);
  engine::Audio::close();
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
