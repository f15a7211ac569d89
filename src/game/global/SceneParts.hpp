#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/global/FaceIndex.hpp"

namespace game {

// Pieces every scene builder makes the same way.

// A place centred on its parent's centre, offset by (x, y) canvas units.
engine::widgets::Place at(float x, float y, float width, float height);

// An empty world object at a local position: an anchor point, a spot on a board.
engine::GameObject* point(engine::GameObject* parent, const std::string& name, engine::Vec3 at);

// A round button with an icon: home, exit, information.
engine::Button* roundButton(engine::GameObject* parent, const std::string& name, const std::string& icon);

// A closed panel over the scene: "Shade" dims what is behind, "Card" pops in with its "Title".
engine::GameObject* modalPanel(engine::GameObject* canvas, const std::string& name, float width, float height,
                               const std::string& title);

// The six face sprites in face-index order.
std::array<std::string, kFaceCount> faceSprites();

}  // namespace game
