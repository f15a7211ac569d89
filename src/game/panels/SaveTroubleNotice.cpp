/*
 * Queues short messages for the player and shows them one at a time in a pill near the top of the
 * screen. The queue is shared by the whole process, while each scene's notice polls it on start
 * and then once a second, so a message told in one scene can appear in the next. The same poll
 * asks the store whether it can save and queues the warning the first time it cannot.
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
#include "game/wallet/SettingsKeys.hpp"

namespace game {

namespace w = engine::widgets;

namespace {
// Kept for the process, not a scene: `told` stays true once set, so the save warning is queued
// once even if saving recovers and fails again.
struct Told {
  bool told = false;
  std::vector<std::string> waiting;  // oldest first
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
  notice->group = group;
  // Only the pill is switched off. The root stays active, as it carries the component that polls.
  pill->setActive(false);
}

namespace {
// 4848 as "4,848", as a wallet is read aloud.
std::string grouped(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 4848 gets one at i = 1, with
    // three left, and 1234567 at i = 1 and i = 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "\u2212" + out : out;
}
}  // namespace

void SaveTroubleNotice::tellWhatTheStoreFound() {
  auto& store = engine::SettingsStore::instance();
  if (!store.foundDamage()) return;
  if (store.hasKey(SettingsKeys::savedBalance))
    tell("Saved progress was damaged: your wallet of " +
         grouped(store.getInt(SettingsKeys::savedBalance, SettingsKeys::savedBalanceDefault)) +
         " was recovered");
  else
    tell("Saved progress was damaged and could not be recovered; a fresh wallet of " +
         std::to_string(SettingsKeys::savedBalanceDefault) + " was started");
}

// Only queues the text; a notice shows it at a later check.
void SaveTroubleNotice::tell(std::string text) {
  engine::processWide<Told>().waiting.push_back(std::move(text));
}

void SaveTroubleNotice::start() {
  check();
  invokeRepeating([this] { check(); }, 1, 1);
}

void SaveTroubleNotice::check() {
  auto& t = engine::processWide<Told>();
  if (!t.told && !engine::SettingsStore::instance().canSave()) {
    t.told = true;
    t.waiting.push_back(kText);
  }
  engine::GameObject* pill = gameObject().child("Pill");
  engine::CanvasGroup* g = NEED(group);
  // An active pill is still showing its message, so the rest wait for a later check.
  if (t.waiting.empty() || !pill || !g || pill->activeSelf()) return;
  if (auto* label = pill->child("Label"); label && label->getComponent<engine::Text>())
    label->getComponent<engine::Text>()->setText(t.waiting.front());
  // Taken off the queue as it is shown, so the next scene's notice does not repeat it.
  t.waiting.erase(t.waiting.begin());
  pill->setActive(true);
  // The last fade left the group at 0, so it must be made opaque again before this one.
  g->setAlpha(1);
  // The callback runs about 4.3 seconds later and asks the Ref for the pill again, doing nothing
  // if it is gone. Switching the pill off is what lets the next message through.
  engine::Ref<engine::GameObject> shown(pill);
  engine::tween::fade(*g, 0, 0.3)->setDelay(kShownSeconds).onComplete([shown] {
    if (auto* p = shown.get()) p->setActive(false);
  });
}

}  // namespace game
