#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// The developer overlay: the state and the turn's data, rewritten every interface pass.
class PlayScene_DebugScript : public engine::Component {
 public:
  engine::Ref<engine::Text> debugText;
  static std::string describe();

 protected:
  void onGUI() override;
};

}  // namespace game
