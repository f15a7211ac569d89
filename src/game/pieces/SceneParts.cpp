/*
 * Builds the small object trees that the scene builders share, out of world objects, sprites and
 * canvas widgets. Most helpers create objects under the parent they are given, set them up and
 * return a pointer, which the caller keeps for listeners, placing or showing. Two work on what is
 * already there: foldCard looks for the FitOnScreen that modalPanel puts on its card, and
 * showRevealUnderWay keeps a button's own colour in a component on that button between calls.
 */
#include "game/pieces/SceneParts.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FitOnScreen.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PopIn.hpp"
#include "game/look/Palette.hpp"
#include "game/pieces/FillView.hpp"

namespace game {

namespace w = engine::widgets;
using engine::Color;
using engine::GameObject;

w::Place at(float x, float y, float width, float height) {
  return {{0.5f, 0.5f}, {x, y}, {width, height}};
}

GameObject* point(GameObject* parent, const std::string& name, engine::Vec3 at) {
  GameObject* g = engine::World::get().createObject(name, parent);
  g->transform().setLocalPosition(at);
  return g;
}

engine::Button* roundButton(GameObject* parent, const std::string& name, const std::string& icon) {
  auto* b = w::button(parent, name, {{0.5f, 0.5f}, {}, {120, 120}}, "", Color::white(), kInk, "round_button");
  // The icon lets taps through, so they reach the button it covers.
  w::image(&b->gameObject(), "Icon", {{0.5f, 0.5f}, {0, 3}, {96, 96}}, icon)->raycastTarget = false;
  return b;
}

GameObject* chosenMark(GameObject* option, engine::Vec2 size, bool tick) {
  auto* frame = w::image(option, "Chosen", {{0.5f, 0.5f}, {}, size}, "choice_frame");
  frame->raycastTarget = false;
  if (tick) {
    GameObject* badge = w::element(&frame->gameObject(), "Tick", {{1, 1}, {-6, -6}, {56, 56}, {1, 1}});
    badge->addComponent<engine::Image>("round_button", kGold)->raycastTarget = false;
    auto* mark = w::label(badge, "Mark", {{0.5f, 0.5f}, {}, {56, 56}}, "\u2713", 40, kInk);
    mark->bold = true;
    mark->raycastTarget = false;
  }
  // Hidden last, with the tick as its child, so the caller shows or hides both through the one
  // returned object.
  frame->gameObject().setActive(false);
  return &frame->gameObject();
}

GameObject* modalPanel(GameObject* canvas, const std::string& name, float width, float height,
                       const std::string& title) {
  GameObject* p = w::filler(canvas, name);
  w::filler(p, "Shade")->addComponent<engine::Image>("", Color{0, 0, 0, 0.65f});
  GameObject* card = w::element(p, "Card", at(0, 0, width, height));
  card->addComponent<engine::Image>("card");
  card->addComponent<engine::FitOnScreen>();
  card->addComponent<engine::PopIn>();
  // The title is 80 units narrower than the card: a card 900 wide leaves it 820, a margin of 40 on
  // each side.
  auto* t = w::label(card, "Title", {{0.5f, 1}, {0, -80}, {width - 80, 90}}, title, 60, kGold);
  t->bold = true;
  return p;
}

void foldCard(GameObject* card, float foldAt) {
  auto* fit = card->getComponent<engine::FitOnScreen>();
  // A card without FitOnScreen is left as it was, with no page buttons.
  if (!fit) return;
  fit->foldAt = foldAt;
  auto* next = w::button(card, "NextPage", {{0.5f, 0}, {300, 70}, {200, 100}}, "Next", kGold, kInk);
  next->addListener(fit, &engine::FitOnScreen::showPage, 1);
  auto* back = w::button(card, "PreviousPage", {{0.5f, 0}, {-300, 70}, {200, 100}}, "Back", kGold, kInk);
  back->addListener(fit, &engine::FitOnScreen::showPage, 0);
  fit->nextPage = &next->gameObject();
  fit->previousPage = &back->gameObject();
  // Both start hidden, as a card that is not folded has no page to turn.
  next->gameObject().setActive(false);
  back->gameObject().setActive(false);
}

GameObject* tableCamera(engine::Scene& s) {
  GameObject* cam = s.create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition({0, 0, -10});
  cam->addComponent<engine::Camera>()->backgroundColor = {0.2f, 0.12f, 0.06f, 1};
  GameObject* surround = s.create("TableSurround");
  // Order -20 keeps the wood behind a board drawn at a higher order, such as -10.
  surround->addComponent<engine::SpriteRenderer>("table_surround", -20);
  surround->addComponent<FillView>();
  return cam;
}

GameObject* canvasOverBoard(engine::Ref<engine::SpriteRenderer> rink, float boardWidth) {
  GameObject* canvas = w::canvas("Canvas");
  // Worked out from the camera on each call, so a change of zoom carries over: 7.5 units at 80
  // pixels a unit make 600 pixels, divided by the reference width. The rink is only checked for
  // being there; without it or a main camera the result is 0.
  canvas->getComponent<engine::Canvas>()->customScale = [rink, boardWidth] {
    engine::Camera* c = engine::Camera::main();
    if (!c || !rink) return 0.0f;
    return boardWidth * c->pixelsPerUnit() / engine::Canvas::kReferenceWidth;
  };
  return canvas;
}

namespace {
// The colour a button had before its reveal muted it.
class RestingColor : public engine::Component {
 public:
  explicit RestingColor(engine::Color c) : color(c) {}
  engine::Color color;
};
}  // namespace

void showRevealUnderWay(engine::Button* button, bool underWay) {
  if (!button) return;
  auto* image = button->gameObject().getComponent<engine::Image>();
  if (!image) return;
  auto* rest = button->gameObject().getComponent<RestingColor>();
  // Only the first call records the colour, so repeated calls don't darken it further: a red of 1
  // stays at 0.62 instead of falling to 0.38. A colour given to the image later is overwritten by
  // the recorded one.
  if (!rest) rest = button->gameObject().addComponent<RestingColor>(image->color());
  const engine::Color c = rest->color;
  image->setColor(underWay ? engine::Color{c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, c.a} : c);
  if (underWay) button->setInteractable(true);
}

std::array<std::string, kFaceCount> faceSprites() {
  std::array<std::string, kFaceCount> s;
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = std::string(kFaceNames[i]);
  return s;
}

}  // namespace game
