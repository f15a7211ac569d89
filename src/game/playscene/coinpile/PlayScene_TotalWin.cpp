/*
 * Keeps the running total that landing coins add to and writes it to the label. It only displays
 * winnings: nothing here changes the wallet.
 */
#include "game/playscene/coinpile/PlayScene_TotalWin.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void PlayScene_TotalWin::setAmountToZero() {
  totalWin = 0;
  updateTotalWinGUI();
}

void PlayScene_TotalWin::updateTotalWinGUI() {
  // The wallet-full text may replace the amount only in these two states; in others the label
  // shows the number.
  const bool shownResult =
      state() == PlaySceneGameState::RESULT_CALCULATED || state() == PlaySceneGameState::GAMEOVER;
  if (auto* t = NEED(winAmountText))
    t->setText(shownResult && PlayScene_StaticVar::walletFull() ? StaticVar_Global::kWalletFull
                                                                : "$" + std::to_string(totalWin));
}

void PlayScene_TotalWin::addBalanceToTotalWin(int32_t amount) {
  // Added in 64 bits and then limited, so a huge total cannot wrap round.
  totalWin = StaticVar_Global::saturate(int64_t(totalWin) + amount);
  engine::GameObject* sparkle = engine::instantiate(winParticleSystem);
  auto* cam = engine::Camera::main();
  auto* label = NEED(winAmountText);
  auto* rt = label ? label->rectTransform() : nullptr;
  if (cam && rt) {
    engine::Vec2 s = rt->screenPosition();
    engine::Vec3 p = cam->screenToWorldPoint({s.x, s.y, 9});
    sparkle->transform().setPosition(p);
  }
  updateTotalWinGUI();
}

void PlayScene_TotalWin::HandleOnPlayStateChange() {
  auto s = state();
  // SPINNING is needed as well because a replay goes there straight from GAMEOVER, without a face
  // being pressed.
  if (s == PlaySceneGameState::DICE_BUTTON_CLICKED || s == PlaySceneGameState::SPINNING) setAmountToZero();
}

}  // namespace game
