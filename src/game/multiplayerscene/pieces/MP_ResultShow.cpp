/*
 * Presents the result at GAMEOVER from counts and a bank total worked out elsewhere; no balance
 * changes here. show() dims or frames the faces, sends losing chips away and fills the popup, and
 * the three states that open a new turn call clear() to undo the faces and the popup. The chips
 * themselves remain in the list of MP_PlayersManager, which destroys them at SETPLAYERS.
 */
#include "game/multiplayerscene/pieces/MP_ResultShow.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/look/Amounts.hpp"
#include "game/look/Palette.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/multiplayerscene/pieces/MP_AnimatedBetAmount.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"
#include "game/rules/FacePays.hpp"

namespace game {

void MP_ResultShow::HandleOnMPStateChange() {
  switch (state()) {
    case MPGameState::GAMEOVER:
      show();
      break;
    case MPGameState::START:
    case MPGameState::SETPLAYERS:
    case MPGameState::BETTING:
      clear();
      break;
    default:
      break;
  }
}

void MP_ResultShow::show() {
  const auto& counts = MP_Manager::finalResult();
  for (size_t f = 0; f < 6; ++f) {
    // The same test decides below which chips slide away, so a dimmed face and its losing chips
    // agree.
    const bool pays = rules::showsEnough(counts[f]);
    if (auto* picture = facePictures[f].get()) picture->setColor(pays ? engine::Color::white() : kDimmedFace);
    if (auto* frame = frames[f].get()) {
      frame->setActive(pays);
      if (auto* count = frame->child("Count"))
        if (auto* t = count->getComponent<engine::Text>()) t->setText("\u00d7" + std::to_string(counts[f]));
    }
  }
  auto* to = bank.get();
  auto* toRect = to ? to->getComponent<engine::RectTransform>() : nullptr;
  if (auto* seats = players.get(); seats && toRect)
    for (const auto& chipObject : seats->chips()) {
      auto* g = chipObject.get();
      auto* chip = g ? g->getComponent<MP_AnimatedBetAmount>() : nullptr;
      auto* rt = g ? g->getComponent<engine::RectTransform>() : nullptr;
      // The face id indexes counts, so a chip whose id is outside 0 to 5 is passed over.
      if (!chip || !rt || chip->betAmountDiceId < 0 || chip->betAmountDiceId >= 6) continue;
      if (rules::showsEnough(counts[size_t(chip->betAmountDiceId)])) continue;
      chip->landingSpot = nullptr;  // on its way to the bank, no longer kept on its spot
      // A weak hold for the callback: the chip may be destroyed before its slide ends.
      engine::Ref<engine::GameObject> gone(g);
      engine::tween::screenMove(*rt, toRect->screenPosition(), kSlideSeconds)->onComplete([gone] {
        if (auto* c = gone.get()) c->setActive(false);  // taken in by the bank
      });
    }
  if (auto* t = bankPopup.get()) {
    const int64_t net = MP_StaticVar::bankNet();
    t->setText(signedAmount(net));
    // Zero is neither gain nor loss and takes the neutral colour.
    t->setColor(net > 0 ? kGainColor : net < 0 ? kLossColor : kPaper);
    t->gameObject().setActive(true);
  }
}

// Also run from start(), so the scene opens with no frames or popup showing.
void MP_ResultShow::clear() {
  for (size_t f = 0; f < 6; ++f) {
    if (auto* picture = facePictures[f].get()) picture->setColor(engine::Color::white());
    if (auto* frame = frames[f].get()) frame->setActive(false);
  }
  if (auto* t = bankPopup.get()) t->gameObject().setActive(false);
}

}  // namespace game
