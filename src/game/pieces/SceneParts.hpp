#pragma once
#include <array>
#include <string>

#include "engine/base/Ref.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/FaceIndex.hpp"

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
// The frame round the current choice among options ("Chosen", hidden until shown), with a tick
// in its corner when asked: the choice reads at a glance, the others stay in their own colours.
engine::GameObject* chosenMark(engine::GameObject* option, engine::Vec2 size, bool tick = false);
// A panel's card too tall for some screens folds below foldAt (canvas units under its top): beside
// itself, or onto a second page turned by "NextPage" and "PreviousPage" either side of its close
// button.
void foldCard(engine::GameObject* card, float foldAt);

// A table's main camera, with the wood around the board filling whatever a screen of another
// shape leaves; returns the camera's object, for the scene's fixer.
engine::GameObject* tableCamera(engine::Scene& s);

// The scene's canvas, scaled so the board's width is the reference width: the interface reads
// the same on every screen.
engine::GameObject* canvasOverBoard(engine::Ref<engine::SpriteRenderer> rink, float boardWidth);

// A table's action button while its reveal plays: it still takes a tap, the one that shows the
// outcome at once, and is drawn in a muted shade of its colour so it reads as busy. Off, it has
// its own colour back, and whether it takes taps is the caller's to say.
void showRevealUnderWay(engine::Button* button, bool underWay);

// The six face sprites in face-index order.
std::array<std::string, kFaceCount> faceSprites();

}  // namespace game
