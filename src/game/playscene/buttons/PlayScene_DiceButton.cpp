/*
 * Keeps a face button's stake label, colours and pressability in step with the game state. The
 * manager assigns the face index after creating the button, start() uses it to pick the picture,
 * and later state changes use it to read that face's stake and win.
 */
#include "game/playscene/buttons/PlayScene_DiceButton.hpp"

#include "engine/core/GameObject.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"

namespace game {

engine::Image* PlayScene_DiceButton::picture() const {
  auto* b = NEED(button);
  return b ? b->gameObject().getComponent<engine::Image>() : nullptr;
}

void PlayScene_DiceButton::setLabelColor(engine::Color c) {
  auto* t = NEED(betAmountValue);
  if (!t) return;
  t->setColor(c);
  // The pill is light enough for the dark label; the white and yellow ones get a dark edge.
  bool light = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.5f;
  // White scores 1.0 and the win yellow about 0.87, so both get the edge; the dark brown scores
  // about 0.19 and gets a fully transparent one.
  t->outline = light ? engine::Color{0.16f, 0.09f, 0.02f, 1} : engine::Color{0, 0, 0, 0};
}

void PlayScene_DiceButton::start() {
  if (auto* p = picture(); p && betAmountId >= 0 && betAmountId < 6)
    p->setSprite(buttonImages[size_t(betAmountId)]);
}

void PlayScene_DiceButton::updateBetAmountText() {
  if (auto* t = NEED(betAmountValue))
    t->setText("<sprite tint=\"1\" name=\"coin\"> " +
               std::to_string(PlayScene_StaticVar::betAmount()[size_t(betAmountId)]));
}

void PlayScene_DiceButton::HandleOnPlayStateChange() {
  const size_t f = size_t(betAmountId);
  const int32_t stake = PlayScene_StaticVar::betAmount()[f];
  // Runs before the switch, so an unstaked face turns dark in every state, including those without
  // a case below.
  if (stake == 0) setLabelColor(betAmountTextDisableColor);
  switch (state()) {
    case PlaySceneGameState::START:
      if (auto* b = NEED(button)) b->setInteractable(true);
      updateBetAmountText();
      break;
    case PlaySceneGameState::DICE_BUTTON_CLICKED:
    case PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED:
      if (stake != 0) setLabelColor(betAmountTextEnabledColor);
      updateBetAmountText();
      break;
    case PlaySceneGameState::SPINNING:
      if (auto* b = NEED(button)) b->setInteractable(false);
      if (stake != 0) {
        setLabelColor(betAmountTextEnabledColor);
      } else if (auto* p = picture()) {
        // Only faces without a stake are dimmed for the throw; GAMEOVER restores the picture
        // colour.
        p->setColor(buttonImageDisabledColor);
      }
      updateBetAmountText();
      break;
    case PlaySceneGameState::RESULT_CALCULATED:
      // The label keeps this colour through GAMEOVER, whose case changes only the button and the
      // picture.
      if (PlayScene_StaticVar::totalWinInEach()[f] >= 1) setLabelColor(betAmountTextWinColor);
      break;
    case PlaySceneGameState::GAMEOVER:
      if (auto* b = NEED(button)) b->setInteractable(true);
      if (auto* p = picture()) p->setColor(buttonImageEnabledColor);
      break;
    default:
      break;
  }
}

}  // namespace game
