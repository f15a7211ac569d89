#pragma once
#include <array>

#include "engine/audio/Audio.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/ui/Text.hpp"
#include "game/pieces/LosingBeat.hpp"
#include "game/slotmachine/Slot_Subscriber.hpp"

namespace game {

// The win label, counted up from $0, with a celebration and a sound that grow with the factor.
class Slot_TotalWin : public Slot_Subscriber {
 public:
  engine::Ref<engine::Text> winAmountCredit_Text;
  std::array<engine::AudioClipPtr, 3> winSoundCollection;  // small, medium, large
  engine::Template vfxMultiplyingFactor0to3;
  engine::Template vfxMultiplyingFactor4to6;
  engine::Template vfxMultiplyingFactor7plus;
  engine::Ref<engine::GameObject> instantiatedVFX;
  engine::Ref<LosingBeat> losingBeat;  // a spin that paid nothing

  void setAmountToZero();
  void increaseTotalWinTo();
  void stopCountUp();
  void HandleOnStateChange() override;

 protected:
  void awake() override;
  void start() override { setAmountToZero(); }

 private:
  engine::RoutineHandle b;
  bool isCountUpRunning = false;
  engine::AudioSource* winSound = nullptr;
};

}  // namespace game
