#pragma once
#include <array>

#include "engine/base/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/multiplayerscene/MP_Subscriber.hpp"

namespace game {

class MP_PlayersManager;

// The turn's outcome at a glance, once the last reel stops: each face seen on two or more reels
// framed with its count ("×2"), the others dimmed, the chips on faces that lost sliding to the
// bank, and a signed popup by the bank with what it made or paid ("+35", "−10"). The bank's own
// label keeps its refresh at "New Game"; all of this clears when the next turn starts.
class MP_ResultShow : public MP_Subscriber {
 public:
  static constexpr engine::Color kDimmedFace{0.4f, 0.4f, 0.42f, 1};
  static constexpr double kSlideSeconds = 0.6;

  std::array<engine::Ref<engine::SpriteRenderer>, 6> facePictures;
  std::array<engine::Ref<engine::GameObject>, 6> frames;  // each with a "Count" label
  engine::Ref<engine::GameObject> bank;                   // where losing chips go
  engine::Ref<engine::Text> bankPopup;
  engine::Ref<MP_PlayersManager> players;

  void HandleOnMPStateChange() override;

 protected:
  void start() override { clear(); }

 private:
  void show();
  void clear();
};

}  // namespace game
