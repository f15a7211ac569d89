/*
 * Creates the face buttons, keeps them over their board positions and turns a press into a new
 * choice of stake. A press gives back what lies on that face, records the face for the stake
 * dialog, announces DICE_BUTTON_CLICKED and opens the dialog.
 */
#include "game/playscene/buttons/PlayScene_DiceButtonManager.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/ui/KeyShortcut.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/betamountbutton/PlayScene_PlaceYourBetDialogBox.hpp"
#include "game/playscene/buttons/PlayScene_DiceButton.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void PlayScene_DiceButtonManager::awake() {
  wVAGR_AdManager = WVAGR_AdManager::inScene();
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* copy = engine::instantiate(betAmountButtonTemplate, NEED(canvas));
    copy->name = "FaceButton" + std::to_string(i);
    betAmountButtons[size_t(i)] = copy;
    auto* b = copy->getComponent<PlayScene_DiceButton>();
    // A copy without the component still gets placed, but has no index, listener or key.
    if (!b) continue;
    b->betAmountId = i;
    b->updateBetAmountText();
    if (auto* button = b->button.get())
      button->addListener(this, &PlayScene_DiceButtonManager::diceButton_OnClick, i);
    // Keys 1 to 6 press the face buttons on a desktop.
    copy->addComponent<engine::KeyShortcut>(
        std::vector{engine::EventSystem::Key(int(engine::EventSystem::Key::Digit1) + i)});
    b->playScene_DiceButtonManager = this;
  }
  placeButtons();
}

void PlayScene_DiceButtonManager::placeButtons() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  for (size_t i = 0; i < 6; ++i) {
    auto* at = betAmountPositions[i].get();
    auto* button = betAmountButtons[i].get();
    if (!at || !button) continue;
    if (auto* rt = button->getComponent<engine::RectTransform>()) {
      // The anchors live in the world and the buttons on the screen, so each anchor is projected
      // through the main camera.
      engine::Vec3 p = cam->worldToScreenPoint(at->transform().position());
      rt->setScreenPosition({p.x, p.y});
    }
  }
}

void PlayScene_DiceButtonManager::onGUI() {
  // Placing again here keeps the buttons on their anchors when the camera or an anchor moves.
  placeButtons();
}

void PlayScene_DiceButtonManager::diceButton_OnClick(int betAmountId) {
  engine::Analytics::logEvent("PlayScene", "diceButtonClicked", int64_t(betAmountId));
  // This check precedes every change, so with nothing in the wallet the press leaves the stakes
  // and the state alone.
  if (StaticVar_Global::currentBalance() <= 0) {
    if (auto* w = NEED(wVAGR_AdManager)) w->openInFront("PlayScene");
    return;
  }
  auto& stakes = PlayScene_StaticVar::betAmount();
  // Must happen before the refund below, or a stake already played would be paid back.
  if (state() == PlaySceneGameState::GAMEOVER) stakes.fill(0);  // the finished turn spent them
  PlayScene_PlaceYourBetDialogBox::betButtonClickedID() = betAmountId;
  // Returns the face's earlier stake before a new one is chosen: with 50 on the face and 200 in
  // the wallet, the wallet goes to 250 and the face to 0.
  StaticVar_Global::moveStakes(stakes[size_t(betAmountId)]);
  stakes[size_t(betAmountId)] = 0;
  playScene_GameStateManager->SetGameState(PlaySceneGameState::DICE_BUTTON_CLICKED);
  if (auto* dialog = NEED(placeYourBet)) {
    dialog->setActive(true);
    dialog->setAsLastSibling();
  }
  // Moved after the dialog, so the balance ends up behind it in sibling order if they share a
  // parent.
  if (auto* balance = NEED(playSceneBalance)) balance->gameObject().setAsLastSibling();
}

}  // namespace game
