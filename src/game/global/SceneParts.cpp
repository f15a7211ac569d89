/*
 * Makes the pieces that scene builders share: centred places, anchor points, icon buttons, titled
 * panels and the face sprite list. The builders return the object or button with its children
 * attached, ready for the caller's own content and listeners.
 */
#include "game/global/SceneParts.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PopIn.hpp"
#include "game/global/Palette.hpp"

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
  // The icon covers the middle of the button and, as a raycast target, could take presses meant
  // for it.
  w::image(&b->gameObject(), "Icon", {{0.5f, 0.5f}, {0, 3}, {96, 96}}, icon)->raycastTarget = false;
  return b;
}

GameObject* modalPanel(GameObject* canvas, const std::string& name, float width, float height,
                       const std::string& title) {
  GameObject* p = w::filler(canvas, name);
  // Made before the card so that it lies behind it.
  w::filler(p, "Shade")->addComponent<engine::Image>("", Color{0, 0, 0, 0.65f});
  GameObject* card = w::element(p, "Card", at(0, 0, width, height));
  card->addComponent<engine::Image>("card");
  // Sits on the card alone, so the shade takes no part in the pop.
  card->addComponent<engine::PopIn>();
  auto* t = w::label(card, "Title", {{0.5f, 1}, {0, -80}, {width - 80, 90}}, title, 60, kGold);
  t->bold = true;
  return p;
}

std::array<std::string, kFaceCount> faceSprites() {
  std::array<std::string, kFaceCount> s;
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = std::string(kFaceNames[i]);
  return s;
}

}  // namespace game
