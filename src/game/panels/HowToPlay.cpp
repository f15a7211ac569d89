/*
 * Makes a hidden card of instructions for each table, and buttons that bring one up over the help.
 * The two halves share no pointer: placeCards() names a panel after its table, and exampleButton()
 * looks that name up when clicked. The buttons can therefore be made before the cards, as long as
 * both exist by the time of the click.
 */
#include "game/panels/HowToPlay.hpp"

#include <string>

#include "engine/core/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/SceneParts.hpp"

namespace game {

namespace w = engine::widgets;
using engine::GameObject;

namespace {
// The name is the link between card and button: "Slot" makes the panel "HowToPlaySlot", and
// exampleButton() must be given the same "Slot" to find it. Renaming an entry means changing its
// callers too.
struct Example {
  const char* name;    // of the button and its card
  const char* button;  // what the button says
  const char* title;
  const char* steps;
  const char* worked;
};

// Each worked example is a turn the table's rules settle exactly so.
constexpr Example kExamples[] = {
    {"Classic", "Classic", "Classic Table",
     "Tap a face and choose a stake for it; stake on as many faces as you like. Press Spin: six dice "
     "are thrown. A face on two or more dice pays its stake once for each of them, and the stake "
     "comes back; the other stakes are lost.",
     "50 on the club and 10 on the heart. The dice show club, club, club, spade, flag, diamond. The "
     "club is on three dice: 3 \u00d7 50 = 150, and the 50 comes back. The heart is on none: its 10 "
     "is lost. You get 200 for the 60 staked: net +140."},
    {"FivePlayers", "Players", "Five Players",
     "You are the bank. When the five players have staked, press Spin: six reels show a face each. "
     "Stakes on faces seen on fewer than two reels are yours. A face on two or more reels pays each "
     "stake on it once for every reel, from the bank, and its stake goes back.",
     "Asha stakes 20 on the crown, Bikram 10 on the spade. The reels show crown, crown, heart, spade, "
     "flag, club. The crown is on two reels: the bank pays Asha 2 \u00d7 20 = 40. The spade is on "
     "one: Bikram's 10 is the bank's. The bank's net: 10 \u2212 40 = \u221230."},
    {"Slot", "Slot", "Dice Slot Machine",
     "Choose a stake and the face you bet on, then press Spin. Five reels stop with three rows. Five "
     "lines pay for your face: two on a line pay 2 times the stake; on a straight line three pay 5, "
     "four 10, five 14; on a bent line three pay 3, four 4, five 5.",
     "A stake of 10 on the club. The top row stops club, club, club, heart, flag, and no other cell "
     "shows a club. The top line has three: 5 \u00d7 10 = 50. No other line has two. You win 50 "
     "for the 10 staked: net +40."},
    {"Roller", "Roller", "Dice Roller",
     "Press Roll: six dice are thrown in the tray and settle. They are read, sorted by face, and "
     "every face on two or more dice is framed in its colour. No coins are staked.",
     "The dice settle on crown, spade, crown, spade, spade, heart. Sorted: crown, crown, spade, spade, "
     "spade, heart. The crowns and the spades are framed; the single heart is not."},
};
}  // namespace

void HowToPlay::placeCards(GameObject* canvas) {
  for (const Example& e : kExamples) {
    GameObject* p = modalPanel(canvas, std::string("HowToPlay") + e.name, 960, 1200, e.title);
    GameObject* card = p->child("Card");
    // The three text boxes are stacked with gaps of 10: steps from 400 to -20, the heading from
    // -30 to -90, the example from -100 to -460. Resizing one means moving the others.
    auto* steps = w::label(card, "Steps", at(0, 190, 860, 420), e.steps, 38, kPaper, engine::HAlign::Left);
    // Texts differ in length, so they start at the top of the box and leave the spare room below.
    steps->vAlign = engine::VAlign::Top;
    steps->lineSpacing = 1.2f;
    steps->raycastTarget = false;
    w::label(card, "ExampleHeading", at(0, -60, 860, 60), "For example", 42, kGold, engine::HAlign::Left)
        ->bold = true;
    auto* worked =
        w::label(card, "Example", at(0, -280, 860, 360), e.worked, 38, kPaper, engine::HAlign::Left);
    worked->vAlign = engine::VAlign::Top;
    worked->lineSpacing = 1.2f;
    worked->raycastTarget = false;
    auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 80}, {300, 100}}, "Close", kGold, kInk);
    // The listener outlives this loop pass, so it keeps a reference that turns null if the panel
    // is destroyed.
    engine::Ref<GameObject> panel(p);
    close->addListener([panel] {
      if (auto* g = panel.get()) g->setActive(false);
    });
    close->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Escape});
    // Hidden once complete; exampleButton() makes it visible.
    p->setActive(false);
  }
}

// y is the centre of the section's heading. A heading 50 high has its top at y + 25, and this
// button, 60 high and centred at y - 5, has its top there as well.
void HowToPlay::exampleButton(GameObject* helpCard, const char* table, float y) {
  // Its top the heading's top, so a card that folds keeps the two together.
  auto* open = w::button(helpCard, std::string("HowToPlay") + table + "Button", at(330, y - 5, 210, 60),
                         "Example", kGold, kInk);
  if (auto* label = open->gameObject().child("Label")->getComponent<engine::Text>()) label->setFontSize(32);
  // Held as a string of its own, so the listener does not depend on the caller's table pointer.
  // The path expects the cards on an object named "Canvas".
  const std::string path = "Canvas/HowToPlay" + std::string(table);
  open->addListener([path] {
    // A name with no card finds nothing, and the click has no effect.
    if (auto* g = engine::World::get().find(path)) {
      g->setActive(true);
      g->setAsLastSibling();  // over the help, which it goes back to
    }
  });
}

}  // namespace game
