#pragma once
#include <string>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace game {

// Tells the player, over any scene, what they must know: once a process, that progress cannot be
// saved right now (the store cannot write its file; the game plays on and saves again when it
// can), and the messages of SaveTrouble, such as a turn completed at the start, one after another.
class SaveTroubleNotice : public engine::Component {
 public:
  static constexpr const char* kText = "Progress cannot be saved right now";
  static constexpr double kShownSeconds = 4;
  engine::Ref<engine::CanvasGroup> group;

  // A notice of its own canvas, over everything but advertisements, for a scene's builder.
  static void addTo(engine::Scene& scene);

 protected:
  void start() override;

 private:
  void check();
};

}  // namespace game
