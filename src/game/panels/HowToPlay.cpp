/*
 * Builds one closed card for each table, with the steps of a turn and a worked example, and the
 * help buttons that open them. Cards and buttons share no pointer: a button finds its card by the
 * path "Canvas/HowToPlay" plus the table's name, so the canvas given to placeCards has to be the
 * one at that path. The lookup happens at the press, so the cards may be placed after the buttons.
 * Closing only deactivates a card, which keeps it ready to be opened again.
 */
#include "game/panels/HowToPlay.hpp"

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/Palette.hpp"
#include "game/panels/WorkedExamples.hpp"
#include "game/pieces/SceneParts.hpp"

namespace game {

namespace w = engine::widgets;
using engine::GameObject;

namespace {
struct Example {
  // Has to equal the table string given to exampleButton, or the button's path leads to no card
  // and the press does nothing.
  const char* name;    // of the button and its card
  const char* button;  // what the button says
  const char* title;
  std::string steps;
  std::string worked;
  WorkedExamples::Shown shown;  // the dice or cells it speaks of, beside its heading
};

// Each worked example is a turn the table's rules settle, written from what they make of it.
std::vector<Example> examples() {
  // Most worked texts come from WorkedExamples, but the roller's is written out here, so it and
  // rollerShown have to be changed together.
  return {
      {"Classic", "Classic", "Classic Table",
       "Tap a face and choose a stake for it; stake on as many faces as you like. Press Spin: six dice "
       "are thrown. A face on two or more dice pays its stake once for each of them, and the stake "
       "comes back; the other stakes are lost.",
       WorkedExamples::classic(), WorkedExamples::classicShown()},
      {"FivePlayers", "Players", "Five Players",
       "You are the bank. When the five players have staked, press Spin: six reels show a face each. "
       "Stakes on faces seen on fewer than two reels are yours. A face on two or more reels pays each "
       "stake on it once for every reel, from the bank, and its stake goes back.",
       WorkedExamples::bank(), WorkedExamples::bankShown()},
      {"Slot", "Slot", "Dice Slot Machine", WorkedExamples::slotSteps(), WorkedExamples::slot(),
       WorkedExamples::slotShown()},
      {"Roller", "Roller", "Dice Roller",
       "Press Roll: six dice are thrown in the tray and settle. They are read, sorted by face, and "
       "every face on two or more dice is framed in its colour. No coins are staked.",
       "The dice settle on crown, spade, crown, spade, spade, heart. Sorted: crown, crown, spade, spade, "
       "spade, heart. The crowns and the spades are framed; the single heart is not.",
       WorkedExamples::rollerShown()},
  };
}
}  // namespace

void HowToPlay::placeCards(GameObject* canvas) {
  for (const Example& e : examples()) {
    GameObject* p = modalPanel(canvas, std::string("HowToPlay") + e.name, 960, 1200, e.title);
    GameObject* card = p->child("Card");
    auto* steps = w::label(card, "Steps", at(0, 190, 860, 420), e.steps, 38, kPaper, engine::HAlign::Left);
    steps->vAlign = engine::VAlign::Top;
    steps->lineSpacing = 1.2f;
    steps->raycastTarget = false;
    w::label(card, "ExampleHeading", at(0, -60, 860, 60), "For example", 42, kGold, engine::HAlign::Left)
        ->bold = true;
    // What it speaks of, right of the heading: those that paid on a gold ground.
    for (size_t i = 0; i < e.shown.faces.size(); ++i) {
      // Counts back from the right edge of the text, 430, in steps of 64, so the row ends there
      // however many faces it has. With six faces the first is centred on 78 and the last on 398.
      const float x = 430 - 64 * float(e.shown.faces.size() - i) + 32;
      const std::string name = "Shown" + std::to_string(i);
      // paid is read by the same index as faces, so it needs an entry for each of them. The ground
      // is made before the face and is 62 wide to the face's 56, which leaves a gold rim of 3
      // around it.
      if (e.shown.paid[i])
        w::image(card, name + "Paid", at(x, -60, 62, 62), "", {kGold.r, kGold.g, kGold.b, 0.8f})
            ->raycastTarget = false;
      w::image(card, name, at(x, -60, 56, 56), faceSprites()[size_t(e.shown.faces[i])])->raycastTarget =
          false;
    }
    auto* worked =
        w::label(card, "Example", at(0, -280, 860, 360), e.worked, 38, kPaper, engine::HAlign::Left);
    worked->vAlign = engine::VAlign::Top;
    worked->lineSpacing = 1.2f;
    worked->raycastTarget = false;
    auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 80}, {300, 100}}, "Close", kGold, kInk);
    engine::Ref<GameObject> panel(p);
    close->addListener([panel] {
      if (auto* g = panel.get()) g->setActive(false);
    });
    close->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Escape});
    // Each card starts closed, so an example shows only once its button is pressed.
    p->setActive(false);
  }
}

// y is the centre of a heading 50 tall. The button is 60 tall and centred 5 lower, so at y = 395
// both tops are at 420.
void HowToPlay::exampleButton(GameObject* helpCard, const char* table, float y) {
  // Its top the heading's top, so a card that folds keeps the two together.
  auto* open = w::button(helpCard, std::string("HowToPlay") + table + "Button", at(330, y - 5, 210, 60),
                         "Example", kGold, kInk);
  if (auto* label = open->gameObject().child("Label")->getComponent<engine::Text>()) label->setFontSize(32);
  const std::string path = "Canvas/HowToPlay" + std::string(table);
  // The listener holds its own copy of the path, so table need not outlive this call.
  open->addListener([path] {
    if (auto* g = engine::World::get().find(path)) {
      g->setActive(true);
      g->setAsLastSibling();  // over the help, which it goes back to
    }
  });
}

}  // namespace game
