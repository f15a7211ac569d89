/*
 * Lays out the classic table's help as a column of text and pictures, and puts the same content in
 * a panel opened from the table's own button. The layout runs on one cursor, y, in the card's
 * centred units, which falls as content is added. The faces and the payouts return the y below
 * them, while placeIn itself subtracts the heights of the paragraphs it places. placeOnTable
 * builds the panel, fills it, folds it, wires its two buttons and leaves it closed.
 */
#include "game/panels/ClassicRules.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/look/Palette.hpp"
#include "game/panels/WorkedExamples.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/SceneParts.hpp"

namespace game {

namespace w = engine::widgets;
using engine::GameObject;

namespace {

// top is the upper edge but the placement takes a centre, hence the half height: top 250 with
// height 160 centres on 170. The text is not measured, so a caller that changes a height must
// change what it subtracts from y as well.
engine::Text* paragraph(GameObject* card, const std::string& name, float top, float height,
                        const std::string& text, float size, engine::Color c) {
  auto* t = w::label(card, name, at(0, top - height / 2, 860, height), text, size, c, engine::HAlign::Left);
  t->vAlign = engine::VAlign::Top;
  t->lineSpacing = 1.2f;
  t->raycastTarget = false;
  return t;
}

// The six faces in a row: which symbols there are, before any number is read.
float faces(GameObject* card, float y) {
  for (int i = 0; i < kFaceCount; ++i)
    w::image(card, "HelpFace" + std::to_string(i), at(-325 + 130 * float(i), y - 45, 90, 90),
             std::string(kFaceNames[size_t(i)]))
        ->raycastTarget = false;
  return y - 90 - 25;
}

// The rule, then what a face on 2 to 6 dice pays, in two rows under their own captions.
float payouts(GameObject* card, float y) {
  // From y = 70 the rule spans 70 to -10, the dice row is centred on -40 and the pays row on -86.
  // The return takes off half the 40-unit row and a gap of 25, giving -131.
  auto* rule = paragraph(card, "PayoutRule", y, 80, ClassicRules::kRule, 30, kGold);
  rule->bold = true;
  float dice = y - 80 - 30, pays = dice - 46;
  w::label(card, "PayoutDice", at(-330, dice, 200, 40), "Dice", 28, kPaper, engine::HAlign::Left);
  w::label(card, "PayoutPays", at(-330, pays, 200, 40), "Pays", 28, kPaper, engine::HAlign::Left);
  for (int n = 2; n <= 6; ++n) {
    float x = -150 + 115 * float(n - 2);
    w::label(card, "PayoutDice" + std::to_string(n), at(x, dice, 105, 40), std::to_string(n), 30, kGold)
        ->bold = true;
    w::label(card, "PayoutPays" + std::to_string(n), at(x, pays, 105, 40), std::to_string(n) + " to 1", 28,
             kPaper);
  }
  return pays - 20 - 25;
}

}  // namespace

// y is the heading's centre, not its top. From 395 the faces start at 365, the body at 250, the
// payouts at 70, the example at -131 and the odds at -226, and -361 is returned.
float ClassicRules::placeIn(GameObject* card, float y) {
  auto* h = w::label(card, "BodyHeading", at(0, y, 860, 50), kHeading, 40, kGold, engine::HAlign::Left);
  h->bold = true;
  y = faces(card, y - 30);
  paragraph(card, "Body", y, 160, kBody, 28, kPaper);
  y = payouts(card, y - 160 - 20);
  paragraph(card, "Example", y, 75, WorkedExamples::classicCard(), 28, kPaper);
  paragraph(card, "Odds", y - 75 - 20, 100, WorkedExamples::classicOdds(), 28, kPaper);
  return y - 75 - 20 - 100 - 35;
}

GameObject* ClassicRules::placeOnTable(GameObject* canvas, GameObject* board, engine::Vec3 where) {
  GameObject* panel = modalPanel(canvas, "RulesPanel", 960, 1110, "How to play");
  GameObject* card = panel->child("Card");
  placeIn(card, 395);
  // Where it must, what the faces pay and the example stand beside the faces, or follow them.
  foldCard(card, 555 - 70 - 1);
  auto* close = w::button(card, "CloseButton", {{0.5f, 0}, {0, 70}, {300, 100}}, "Close", kGold, kInk);
  close->gameObject().addComponent<engine::KeyShortcut>(std::vector{engine::EventSystem::Key::Escape});
  engine::Ref<GameObject> shown(panel);
  close->addListener([shown] {
    if (auto* p = shown.get()) p->setActive(false);
  });
  auto* info = roundButton(canvas, "RulesButton", "info");
  info->gameObject().addComponent<BoardAnchor>()->world = point(board, "RulesButtonSpot", where);
  info->addListener([shown] {
    if (auto* p = shown.get()) {
      p->setActive(true);
      p->setAsLastSibling();  // over the rest of the screen
    }
  });
  panel->setActive(false);
  return panel;
}

}  // namespace game
