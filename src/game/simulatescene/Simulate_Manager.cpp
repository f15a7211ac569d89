/*
 * Runs a dice throw as a chain of hub states, each step setting the state that starts the next.
 * The roll button sets SPINNING, which starts the volleys; after them SPINNGCOMPLETED lets
 * fixedUpdate watch the dice until it sets ALLDICESLEPT. The dice then read their faces and set
 * RESULTCALCULATED, on which the throw is saved and the dice are sent to their slots. The last to
 * arrive sets SORTED, which shows the result and, after a pause, the buttons. Readings and
 * counters pass through Simulate_StaticVar, so they must be cleared before each throw.
 */
#include "game/simulatescene/Simulate_Manager.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Random.hpp"
#include "engine/time/Clock.hpp"
#include "game/ads/InterstitialHooks.hpp"
#include "game/global/SceneNames.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/rules/FacePays.hpp"
#include "game/simulatescene/Simulate_AudioManager.hpp"
#include "game/simulatescene/Simulate_DiceScript.hpp"
#include "game/simulatescene/Simulate_LabelBlink.hpp"
#include "game/simulatescene/Simulate_SettingsPanel.hpp"
#include "game/simulatescene/Simulate_SortDice.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"
#include "game/simulatescene/Simulate_Tray.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

namespace {
void logClick(const char* button) {
  engine::Analytics::logEvent("SimulateScene", "buttonClicked", button);
}
}  // namespace

void Simulate_Manager::awake() {
  simulate_GameStateManager->SetGameState(Simulate_GameState::START);
  auto* bg = NEED(background);
  // The index is taken against the number of pictures, so the list must not be empty: with 5
  // pictures a stored 7 reads as 0.
  if (bg && !backgroundMaterials.empty())
    bg->setSprite(backgroundMaterials[size_t(
        Simulate_StaticVar::getChoosenBackground(int(backgroundMaterials.size())))]);
}

void Simulate_Manager::start() {
  initiateDiceOnStart();
  if (auto* t = NEED(pressToPlayText)) t->setEnabled(false);
}

void Simulate_Manager::initiateDiceOnStart() {
  if (diceTemplate.empty()) return;
  // The index is 0 to 2 whatever the vector's size, so a filled diceTemplate needs an entry for
  // each of the three sets.
  const engine::Template& tpl = diceTemplate[size_t(Simulate_StaticVar::getChoosenDice())];
  auto* container = NEED(diceContainer);
  for (size_t i = 0; i < 6; ++i) {
    // Made after every other component of the scene has subscribed: the dice are the hub's last
    // subscribers, in the order 0 to 5.
    engine::GameObject* die = engine::instantiate(tpl, container);
    die->name = "Die" + std::to_string(i);
    dice[i] = die;
    if (auto* slot = diceSortingPosition[i].get()) die->transform().setPosition(slot->transform().position());
    // 0 to 4 quarter turns each way: 0 degrees comes up twice as often.
    float a = float(engine::Random::range(0, 5)), b = float(engine::Random::range(0, 5)),
          c = float(engine::Random::range(0, 5));
    die->transform().setEulerAngles({90 * a, 90 * b, 90 * c});
    engine::Vec3 e = die->transform().eulerAngles();
    die->transform().setEulerAngles({e.x, 0, e.z});  // square to the board, a random face on top
    // Its top symbol upright to the player from the first start, as sorted dice stand.
    die->transform().setRotation(Simulate_SortDice::upright(die->transform().rotation()));
    // Must equal the index in dice: the die writes its face to diceValueArray at this number, and
    // sortDice uses the position found there to pick the die.
    if (auto* d = die->getComponent<Simulate_DiceScript>()) d->diceNumber = int(i);
    if (auto* s = die->getComponent<Simulate_SortDice>()) s->sortedTransformPosition = diceSortingPosition[i];
    // Comes after the last turn, since it hands the body the transform's finished position and
    // rotation.
    if (auto* body = die->getComponent<engine::Rigidbody>())
      body->teleport(die->transform().position(), die->transform().rotation());
    Simulate_StaticVar::isSleepingDice()[i] = true;
  }
}

// Indexed by die number; a missing die or body leaves a null entry, so the others keep their
// places.
std::array<engine::Rigidbody*, 6> Simulate_Manager::bodies() const {
  std::array<engine::Rigidbody*, 6> out{};
  for (size_t i = 0; i < 6; ++i)
    if (auto* d = dice[i].get()) out[i] = d->getComponent<engine::Rigidbody>();
  return out;
}

void Simulate_Manager::rollButton_OnClick() {
  logClick("RollButton");
  simulate_GameStateManager->SetGameState(Simulate_GameState::SPINNING);
  for (auto& d : dice) {
    engine::GameObject* die = d.get();
    if (!die) continue;
    // Gives back the gravity and collider that sortDice took away; without them a second throw
    // would not fall or meet the tray.
    if (auto* body = die->getComponent<engine::Rigidbody>()) body->setUseGravity(true);
    if (auto* box = die->getComponent<engine::BoxCollider>()) box->setEnabled(true);
  }
}

void Simulate_Manager::homeButton_OnClick() {
  logClick("HomeButton");
  engine::SceneManager::load("mainmenuscene");
}

void Simulate_Manager::settingsButton_OnClick() {
  logClick("SettingsButton");
  auto* panel = NEED(simulate_SettingsPanelManager);
  if (!panel) return;
  panel->showSettingsPanel();
  panel->gameObject().setAsLastSibling();  // drawn over the rest of the interface
}

void Simulate_Manager::HandleOnSimulateStateChange() {
  switch (state()) {
    case Simulate_GameState::SPINNING: {
      interstitialTurnBegins();
      if (auto* t = thrownText.get()) t->gameObject().setActive(false);
      if (auto* t = NEED(pressToPlayText)) {
        t->setEnabled(true);
        t->setText("Rolling");
      }
      if (auto* blink = NEED(pressToPlayTextAnim)) blink->blinkIt = true;
      // The sixth arrival is found by == 6, so a count left at 6 by the last throw would go on to
      // 7 and SORTED would not come.
      Simulate_StaticVar::numberOfDiceSorted() = 0;
      // Hidden until waitAndShowSpinButton, so a second press cannot start another rollDices
      // during the throw.
      if (auto* roll = NEED(rollButton)) roll->setActive(false);
      setBackSettingsButton_Enabled(false);
      Simulate_StaticVar::isSleepingDice().fill(true);
      Simulate_StaticVar::diceValueArray().fill(0);
      Simulate_StaticVar::totalDiceOccurances().fill(0);
      // Left uncleared, the steps of earlier throws would count towards this one's timeout and
      // stop its dice early.
      settleSteps_ = 0;
      quick_ = QuickRoll::on();  // the throw's pace, for the whole throw
      startRoutine(rollDices());
      break;
    }
    case Simulate_GameState::RESULTCALCULATED: {
      TurnRecord turn;  // no stakes and no coins: the roller only throws
      // Faces are stored in die number order, not sorted.
      turn.faces.assign(Simulate_StaticVar::diceValueArray().begin(),
                        Simulate_StaticVar::diceValueArray().end());
      TurnHistory::save(SceneNames::roller, turn);
      sortDice();
      break;
    }
    case Simulate_GameState::SORTED:
      if (auto* t = NEED(pressToPlayText)) t->setEnabled(false);
      if (auto* t = thrownText.get()) {
        t->setText(thrownLine(Simulate_StaticVar::diceValueArray()));
        t->gameObject().setActive(true);
      }
      startRoutine(waitAndShowSpinButton());
      break;
    // The other states are answered elsewhere: fixedUpdate polls for SPINNGCOMPLETED, and the dice
    // respond to ALLDICESLEPT.
    default:
      break;
  }
}

// The faces on two or more dice first, with their count, then the single ones, each in face order.
std::string Simulate_Manager::thrownLine(const std::array<int, 6>& dice) {
  const rules::FaceCounts counts = rules::countFaces(dice.data(), dice.size());
  std::string doubles, singles;
  for (int f = 0; f < rules::kFaces; ++f) {
    const int n = counts[size_t(f)];
    if (n == 0) continue;
    std::string& to = rules::showsEnough(n) ? doubles : singles;
    to += (to.empty() ? "" : ", ") + (n > 1 ? std::to_string(n) + " \u00d7 " : std::string()) +
          std::string(kFaceWords[size_t(f)]);
  }
  // The joining comma is needed only when both parts have text: six equal faces leave singles
  // empty, six different ones leave doubles empty.
  return doubles.empty() ? singles : singles.empty() ? doubles : doubles + ", " + singles;
}

engine::Routine Simulate_Manager::rollDices() {
  for (int j = 0; j < (quick_ ? 1 : Simulate_StaticVar::moveTimes); ++j) {
    auto b = bodies();
    for (size_t i = 0; i < 6; ++i) {
      Simulate_StaticVar::isSleepingDice()[i] = false;
      if (b[i]) {
        b[i]->addImpulse(engine::Random::onUnitSphere() * Simulate_StaticVar::forceAmount);
        b[i]->addTorqueImpulse(engine::Random::onUnitSphere() * Simulate_StaticVar::torqueAmount);
      }
      if (auto* audio = simulate_AudioManager.get()) audio->playOnAddForce();
      if (auto* shake = cameraShake.get()) shake->shakeOnce(4, 4, 0.1f, 1);
    }
    // Waits after the last volley too, so settling is first checked 6 × 1.5 = 9 s after the start,
    // or 0.5 s with quick roll.
    co_await engine::wait(quick_ ? kQuickVolleySeconds : kVolleySeconds);
  }
  simulate_GameStateManager->SetGameState(Simulate_GameState::SPINNGCOMPLETED);
}

void Simulate_Manager::fixedUpdate() {
  if (state() != Simulate_GameState::SPINNGCOMPLETED) return;
  auto b = bodies();
  auto& asleep = Simulate_StaticVar::isSleepingDice();
  // A die that would never come to rest must not hold the throw for ever.
  const double timeout = quick_ ? kQuickSettleTimeout : kSettleTimeout;
  // Counts physics steps, not frames: with a step of 0.02 s, the 5 s limit is reached at step 250.
  // The settle check below still runs in that same step.
  if (++settleSteps_ * engine::Time::fixedDeltaTime >= timeout) stopAllDice(b, asleep);
  // Leaving SPINNGCOMPLETED makes the guard above end the polling, so the dice are read once a
  // throw.
  if (settleStep(b, asleep)) simulate_GameStateManager->SetGameState(Simulate_GameState::ALLDICESLEPT);
}

// Slot 0 gets a die with the lowest face; among equal faces the lower die number goes further left.
void Simulate_Manager::sortDice() {
  auto& sorted = Simulate_StaticVar::sortedDiceValueArray();
  sorted = Simulate_StaticVar::diceValueArray();
  auto working = sorted;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < 6; ++i) {
    // Takes the first die still holding this face. Faces 3 0 3 1 0 5 sort to 0 0 1 3 3 5, so slots
    // 0 to 5 get dice 1, 4, 3, 0, 2, 5.
    auto d = size_t(std::find(working.begin(), working.end(), sorted[i]) - working.begin());
    if (d >= 6) continue;
    // Marks the die as taken; otherwise the next equal face would find it again and its twin would
    // get no slot.
    working[d] = -1;
    engine::GameObject* die = dice[d].get();
    if (!die) continue;
    // Gravity goes before the collider, as a die with no collider would otherwise drop through the
    // floor while it glides.
    if (auto* body = die->getComponent<engine::Rigidbody>()) body->setUseGravity(false);
    auto* sort = die->getComponent<Simulate_SortDice>();
    if (sort) sort->sortedTransformPosition = diceSortingPosition[i];
    if (auto* box = die->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    // Enabling starts the glide, which reads its slot at once, so the slot has to be set first.
    if (sort) sort->setEnabled(true);
  }
}

engine::Routine Simulate_Manager::waitAndShowSpinButton() {
  co_await engine::wait(quick_ ? kQuickButtonBackSeconds : kButtonBackSeconds);
  // Closes the turn opened by interstitialTurnBegins at SPINNING, before the buttons return.
  interstitialTurnEnds("SimulateScene");
  if (auto* roll = NEED(rollButton)) {
    roll->setActive(true);
    if (auto* b = roll->getComponent<engine::Button>()) b->setInteractable(true);
  }
  setBackSettingsButton_Enabled(true);
}

void Simulate_Manager::setBackSettingsButton_Enabled(bool status) {
  for (auto* b : {NEED(homeButtonParent), NEED(settingsButtonParent)}) {
    if (!b) continue;
    b->setInteractable(status);
    b->setEnabled(status);
  }
  auto* home = NEED(homeButtonImage);
  if (!home) return;
  engine::Color c = home->color();
  c.a = status ? 0.8f : 0.2f;
  home->setColor(c);
  // The settings picture takes the home picture's whole colour, not just its opacity, so the two
  // look alike.
  if (auto* s = NEED(settingsButtonImage)) s->setColor(c);
}

}  // namespace game
