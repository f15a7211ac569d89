#pragma once
#include "engine/core/Component.hpp"

namespace game {

// Keeps its sprite covering the main camera's whole view, behind everything, so the space a
// screen of another shape leaves around a board is part of the table.
class FillView : public engine::Component {
 protected:
  void onGUI() override;
};

}  // namespace game
