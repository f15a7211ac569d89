// The interface toolkit on its own, in a scene the test builds: where elements sit for a screen,
// which button a tap reaches, and how a text field edits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Widgets.hpp"
#include "support/Fixture.hpp"
#include "support/Tap.hpp"

namespace {

namespace w = engine::widgets;
using engine::GameObject;

class ToolkitTest : public testing_support::EngineTest {
 protected:
  // A scene of the test's own, built by build on a canvas, loaded at this screen size.
  void open(std::function<void(GameObject* canvas)> build, int width = 1080, int height = 1920) {
    engine::Screen::setSize(width, height);
    // The builder is copied into the registered scene because that function outlives this call's
    // argument. It runs during the load, which is when the pointers a test captures are filled.
    engine::World::get().registerScene("toolkit", [build](engine::Scene&) { build(w::canvas("Canvas")); });
    load("toolkit");
  }
  engine::Rect rect(const std::string& path) {
    // The path must name an existing element with a RectTransform, since neither lookup is
    // checked.
    return engine::World::get().find(path)->getComponent<engine::RectTransform>()->screenRect();
  }
  // A finger down and up at a point, as a tap.
  // A finger down at one point and up at another (the same one for a tap).
  void tap(engine::Vec2 at, engine::Vec2 upAt) {
    engine::EventSystem::pointerDown(at);
    engine::EventSystem::pointerUp(upAt);
    frames(1);
  }
  void tap(const std::string& path) { tap(rect(path).centre(), rect(path).centre()); }
};

TEST_F(ToolkitTest, ElementsSitWhereTheirAnchorsOffsetsAndTheCanvasScalePutThem) {
  struct Case {
    int width, height;
    float scale;  // screen pixels per canvas unit: the reference area fits the screen
  };
  // The scale is the smaller of the width over 1080 and the height over 1920. At 1080x2340 that is
  // min(1, 1.22) = 1, at 1920x1080 min(1.78, 0.5625) = 0.5625.
  for (const Case& c :
       {Case{1080, 1920, 1}, Case{540, 960, 0.5f}, Case{1080, 2340, 1}, Case{1920, 1080, 0.5625f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // A notched phone's bands: the top one on the tall phone, a side one in landscape.
    const engine::Screen::Insets safe = c.height == 2340  ? engine::Screen::Insets{130, 60, 0, 0}
                                        : c.width == 1920 ? engine::Screen::Insets{0, 40, 0, 90}
                                                          : engine::Screen::Insets{};
    engine::Screen::setSize(c.width, c.height);
    // The insets are set before the scene is opened, and for every case, so that one case's bands
    // do not carry over into the next.
    engine::Screen::setSafeInsets(safe);
    open(
        [](GameObject* canvas) {
          // Anchor and pivot are both the top right corner, so the offset of -30 is the gap from
          // that corner: at scale 0.5 the right edge is expected at 540 - 15 = 525.
          w::element(canvas, "TopRight", {{1, 1}, {-30, -30}, {200, 100}, {1, 1}});
          GameObject* box = w::element(canvas, "Centre", {{0.5f, 0.5f}, {0, 0}, {400, 300}});
          w::filler(box, "Inner", 20);
        },
        c.width, c.height);
    EXPECT_FLOAT_EQ(engine::Canvas::scaleFactor(), c.scale);
    engine::Rect tr = rect("Canvas/TopRight");
    // Offsets are in canvas units and get scaled, while the bands are already screen pixels and do
    // not.
    EXPECT_NEAR(tr.x + tr.w, float(c.width) - safe.right - 30 * c.scale, 0.5f)
        << "hangs from the right edge, clear of its band";
    EXPECT_NEAR(tr.y + tr.h, float(c.height) - safe.top - 30 * c.scale, 0.5f)
        << "and from the top, below its band";
    EXPECT_NEAR(tr.w, 200 * c.scale, 0.5f);
    engine::Rect centre = rect("Canvas/Centre"), inner = rect("Canvas/Centre/Inner");
    // Measured from the full screen, not from the area between the bands: the bands push in an
    // element hung from an edge but leave a centred one alone.
    EXPECT_NEAR(centre.centre().x, float(c.width) / 2, 0.5f);
    EXPECT_NEAR(centre.centre().y, float(c.height) / 2, 0.5f);
    EXPECT_NEAR(inner.w, (400 - 40) * c.scale, 0.5f) << "a filler is its parent less the inset";
    EXPECT_NEAR(inner.x, centre.x + 20 * c.scale, 0.5f);
  }
}

// An element kept on a screen point, as the tables keep their buttons on board points: put there
// again after any change under it, it is there again.
TEST_F(ToolkitTest, AnElementPutOnAScreenPointStaysThereWhateverChangesUnderIt) {
  GameObject* box = nullptr;
  open([&](GameObject* canvas) {
    box = w::element(canvas, "Box", {{0.5f, 0.5f}, {0, 0}, {400, 300}});
    w::element(box, "Pin", {{0, 1}, {0, 0}, {50, 50}, {0.5f, 0.5f}});
  });
  auto* pin = engine::World::get().find("Canvas/Box/Pin")->getComponent<engine::RectTransform>();
  auto* boxRect = box->getComponent<engine::RectTransform>();
  auto* canvas = engine::World::get().find("Canvas")->getComponent<engine::Canvas>();
  float customScale = 0;
  // Reads the local by reference, so a later entry rescales the canvas just by assigning to it.
  canvas->customScale = [&] { return customScale; };
  const engine::Vec2 point{300, 1500};
  // Changes add up, as nothing is put back between them. The one that moves the pin out of the box
  // has to come last: after it, changes to the box would no longer reach the pin.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"nothing", [] {}},
      {"its parent moved",
       [&] {
         boxRect->setAnchoredPosition({120, -40});
       }},
      {"its parent resized",
       [&] {
         boxRect->setSize({600, 500});
       }},
      {"its parent re-anchored",
       [&] {
         boxRect->setAnchors({0, 0}, {1, 1});
       }},
      {"its parent scaled",
       [&] {
         box->transform().setLocalScale({1.5f, 1.5f, 1});
       }},
      {"its own offset moved",
       [&] {
         pin->setAnchoredPosition({10, 10});
       }},
      {"the screen resized", [&] { engine::Screen::setSize(720, 1280); }},
      {"the screen's bands",
       [&] {
         engine::Screen::setSafeInsets({90, 30, 0, 0});
       }},
      {"the canvas rescaled", [&] { customScale = 0.8f; }},
      {"put straight on the canvas", [&] { pin->gameObject().setParent(&canvas->gameObject(), false); }},
  };
  for (const auto& [what, change] : changes) {
    // Placed before the change and again after it with the same point, so the second call has to
    // work from the new layout: skipping it because the point is unchanged, or using the parent's
    // old place, would miss.
    pin->setScreenPosition(point);
    change();
    pin->setScreenPosition(point);
    EXPECT_NEAR(pin->screenPosition().x, point.x, 0.01f) << what;
    EXPECT_NEAR(pin->screenPosition().y, point.y, 0.01f) << what;
  }
}

TEST_F(ToolkitTest, ATapReachesTheTopmostButtonThatTakesIt) {
  std::vector<std::string> heard;
  open([&heard](GameObject* canvas) {
    auto* back = w::button(canvas, "Back", {{0.5f, 0.5f}, {-150, 0}, {300, 200}}, "Back");
    back->addListener([&heard] { heard.push_back("back"); });
    auto* front = w::button(canvas, "Front", {{0.5f, 0.5f}, {100, 0}, {300, 200}}, "Front");
    front->addListener([&heard] { heard.push_back("front"); });
    front->addListener([&heard] { heard.push_back("front again"); });
    auto* off = w::button(canvas, "Off", {{0.5f, 0.2f}, {}, {300, 200}}, "Off");
    off->setInteractable(false);
    off->addListener([&heard] { heard.push_back("off"); });
    GameObject* ghost = w::element(canvas, "Ghost", {{0.5f, 0.8f}, {}, {300, 200}});
    // Set on the element above the button, not on the button itself, so the test also covers the
    // setting reaching down to children.
    ghost->addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    w::button(ghost, "Button", {{0.5f, 0.5f}, {}, {300, 200}}, "Ghost")->addListener([&heard] {
      heard.push_back("ghost");
    });
  });
  // Measured from the middle of the canvas, Back spans -300 to 0 and Front -50 to 250, so they
  // share a strip 50 wide; 125 left of Front's centre is -25, inside it.
  engine::Vec2 overlap = rect("Canvas/Front").centre();
  overlap.x -= 125 * engine::Canvas::scaleFactor();  // where both buttons are
  tap(overlap, overlap);
  EXPECT_EQ(heard, (std::vector<std::string>{"front", "front again"}))
      << "the one drawn last, its listeners in order";
  heard.clear();
  tap(rect("Canvas/Back").centre(), rect("Canvas/Back").centre());
  EXPECT_EQ(heard, (std::vector<std::string>{"back"}));
  heard.clear();
  tap(rect("Canvas/Back").centre(), rect("Canvas/Off").centre());
  EXPECT_TRUE(heard.empty()) << "a finger that leaves the button before it comes up presses nothing";
  tap("Canvas/Off");
  tap("Canvas/Ghost/Button");
  EXPECT_TRUE(heard.empty()) << "a disabled button, and one in a group that takes no taps";
}

// A button drawn smaller than a fingertip takes taps a fingertip around it; two such buttons close
// together share the gap between them halfway, so a tap presses the nearer; a button under a
// panel grows no area over it.
TEST_F(ToolkitTest, ASmallButtonTakesAFingertipAndTwoCloseOnesShareTheGapBetweenThem) {
  std::vector<std::string> heard;
  open([&heard](GameObject* canvas) {
    auto* left = w::button(canvas, "Left", {{0.5f, 0.5f}, {-50, 0}, {60, 60}}, "");
    left->addListener([&heard] { heard.push_back("left"); });
    auto* right = w::button(canvas, "Right", {{0.5f, 0.5f}, {50, 0}, {60, 60}}, "");
    right->addListener([&heard] { heard.push_back("right"); });
    auto* under = w::button(canvas, "Under", {{0.5f, 0.2f}, {}, {60, 60}}, "");
    under->addListener([&heard] { heard.push_back("under"); });
    w::image(canvas, "Panel", {{0.5f, 0.2f}, {}, {400, 400}}, "");
  });
  const float least = engine::EventSystem::kFingertip * 1080;  // 122 px on this screen
  const engine::Rect l = engine::EventSystem::tapArea(*engine::World::get().find("Canvas/Left"));
  const engine::Rect r = engine::EventSystem::tapArea(*engine::World::get().find("Canvas/Right"));
  EXPECT_NEAR(l.h, least, 0.5f) << "grown to a fingertip";
  EXPECT_NEAR(l.x + l.w, r.x, 0.5f) << "the gap shared, no overlap";
  EXPECT_NEAR(l.x + l.w, rect("Canvas/Left").centre().x + 50, 0.5f) << "halfway between the pictures";
  EXPECT_NEAR(l.w, least / 2 + 50, 0.5f) << "grown outward in full";
  const engine::Vec2 mid = rect("Canvas/Left").centre();
  tap({mid.x, mid.y + least / 2 - 2}, {mid.x, mid.y + least / 2 - 2});  // above its picture
  tap({mid.x + 45, mid.y}, {mid.x + 45, mid.y});                        // in the gap, nearer the left
  tap({mid.x + 55, mid.y}, {mid.x + 55, mid.y});                        // nearer the right
  EXPECT_EQ(heard, (std::vector<std::string>{"left", "left", "right"}));
  EXPECT_EQ(engine::EventSystem::tapArea(*engine::World::get().find("Canvas/Under")).w, 60)
      << "a covered button keeps its picture's area";
}

TEST_F(ToolkitTest, ATextFieldEditsByWholeCharactersUpToItsLimitAndShowsTextAsTyped) {
  int cuts = 0;
  engine::InputField* field = nullptr;
  open([&](GameObject* canvas) {
    field = w::inputField(canvas, "Field", {{0.5f, 0.5f}, {}, {700, 120}}, "Type here");
    field->characterLimit = 7;
    field->onCut = [&cuts] { ++cuts; };
  });
  // Typed text names no field and goes to the focused one, so the tap has to come first.
  tap("Canvas/Field");
  ASSERT_TRUE(field->focused());
  EXPECT_EQ(engine::EventSystem::focused(), field);
  engine::EventSystem::textInput("ab\u00e9");  // three characters, four bytes
  field->moveCaret(-1);
  // The caret stepped back over the two-byte letter, so these three go in before it, making six
  // characters of the seven allowed.
  engine::EventSystem::textInput("<b>");
  EXPECT_EQ(field->text(), "ab<b>\u00e9") << "typed at the caret";
  EXPECT_EQ(cuts, 0);
  // Only x fits; y and z are dropped together, which is one call of onCut and not one per
  // character.
  engine::EventSystem::textInput("xyz");
  EXPECT_EQ(field->text(), "ab<b>x\u00e9") << "one character left under the limit";
  EXPECT_EQ(cuts, 1) << "and the rest cut, once";
  // After typing, the caret stands behind the x; without this the backspace would take that
  // instead of the last letter.
  field->caretToEnd();
  field->backspace();
  EXPECT_EQ(field->text(), "ab<b>x") << "a two-byte character goes whole";
  auto* shown = engine::World::get().find("Canvas/Field/Text")->getComponent<engine::Text>();
  EXPECT_EQ(shown->text(), "ab<b>x");
  EXPECT_FALSE(shown->richText) << "typed text is never read as markup";
  EXPECT_FALSE(engine::World::get().find("Canvas/Field/Placeholder")->activeSelf());
  // The field is 700 wide in the middle of 1080, from 190 to 890, so this corner is outside it.
  tap(engine::Vec2{5, 5}, engine::Vec2{5, 5});  // elsewhere
  EXPECT_FALSE(field->focused()) << "a tap elsewhere ends the edit";
}

}  // namespace
