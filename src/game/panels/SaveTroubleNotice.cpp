/*
 * Shows save-trouble messages one at a time in a pill that fades out by itself. addTo builds the
 * canvas with the pill hidden, and the component then polls SaveTrouble, at its start and by a
 * repeating call. The pill's active state doubles as the busy flag: while it is up, the next
 * message is left waiting.
 */
#include "game/panels/SaveTroubleNotice.hpp"

#include <vector>

#include "engine/base/ProcessState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/look/Palette.hpp"
#include "game/wallet/SaveTrouble.hpp"

namespace game {

namespace w = engine::widgets;

namespace {
// Kept for the whole process, so a notice added to a later scene does not announce the same
// failure again.
struct Told {
  bool cannotSave = false;  // once a process
};
}  // namespace

void SaveTroubleNotice::addTo(engine::Scene&) {
  engine::GameObject* root = w::canvas("SaveTroubleNotice", 900);
  auto* group = root->addComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  // Tall enough for a longer word in two lines, at the size a short one takes in one.
  engine::GameObject* pill = w::element(root, "Pill", {{0.5f, 1}, {0, -185}, {980, 140}, {0.5f, 1}});
  pill->addComponent<engine::Image>("pill", engine::Color{0.08f, 0.05f, 0.02f, 0.92f})->raycastTarget = false;
  auto* text = w::filler(pill, "Label", 12)->addComponent<engine::Text>(kText, 38, kGold);
  text->wrap = true;
  text->raycastTarget = false;
  auto* notice = root->addComponent<SaveTroubleNotice>();
  // Has to be set before start runs, as the first check already needs the group.
  notice->group = group;
  pill->setActive(false);
}

void SaveTroubleNotice::start() {
  check();
  invokeRepeating([this] { check(); }, 1, 1);
}

void SaveTroubleNotice::check() {
  auto& told = engine::processWide<Told>();
  // Stands before the waiting test so that this same pass can show the message.
  if (!told.cannotSave && !engine::SettingsStore::instance().canSave()) {
    told.cannotSave = true;
    SaveTrouble::tell(kText);
  }
  engine::GameObject* pill = gameObject().child("Pill");
  engine::CanvasGroup* g = NEED(group);
  // take comes only after these tests, so no message is taken while an earlier one is showing.
  if (!SaveTrouble::waiting() || !pill || !g || pill->activeSelf()) return;
  std::string text = SaveTrouble::take();
  if (auto* label = pill->child("Label"); label && label->getComponent<engine::Text>())
    label->getComponent<engine::Text>()->setText(text);
  pill->setActive(true);
  // The previous fade left the group at 0, so without this a second message would be invisible.
  g->setAlpha(1);
  engine::Ref<engine::GameObject> shown(pill);
  engine::tween::fade(*g, 0, 0.3)->setDelay(kShownSeconds).onComplete([shown] {
    if (auto* p = shown.get()) p->setActive(false);
  });
}

}  // namespace game
