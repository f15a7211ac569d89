#include "game/Game.hpp"

#include <functional>
#include <memory>

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "game/ads/LocalAdNetwork.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"
#include "game/gallery/GalleryScene.hpp"
#include "game/global/GameOptions.hpp"
#include "game/mainmenu/MainMenuBuilder.hpp"
#include "game/multiplayerscene/MPSceneBuilder.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/panels/SaveTroubleNotice.hpp"
#include "game/playscene/PlaySceneBuilder.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/simulatescene/SimulateSceneBuilder.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"
#include "game/slotmachine/SlotSceneBuilder.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"
#include "game/sound/GameAudio.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/wallet/SaveTrouble.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnJournal.hpp"

namespace game {

void registerScenes() {
  // What a flipped byte or a lost store must never change: the wallet, the reward coins owed and
  // the open turns are sealed in the store and kept in a second file too.
  engine::SettingsStore::guard(
      {SettingsKeys::savedBalance, SettingsKeys::rewardCoinsOwed, SettingsKeys::turnJournalPrefix});
  auto& world = engine::World::get();
  engine::PhysicsWorld::install();
  // An empty scene, for tools and tests that need a loaded scene with nothing in it.
  world.registerScene("emptyscene", [](engine::Scene&) {});
  registerGalleryScene();
  registerPlayScene();
  registerMainMenuScene();
  registerSlotMachineScene();
  registerMultiplayerScene();
  registerSimulateScene();
  world.addToEveryScene("SaveTroubleNotice", SaveTroubleNotice::addTo);
  world.addToEveryScene("SceneMusic", GameAudio::addTo);
  // Every tap that acts answers with the game's click.
  engine::Button::setPressSound(GameSounds::click());
}

std::string_view startScene() {
  return "mainmenuscene";
}

void configure(const GameSettings& settings) {
  GameOptions::debug() = settings.debug;
  SaveTrouble::tellWhatTheStoreFound();
  TurnJournal::completeOpenTurns();
  engine::AdClient::install(
      std::make_unique<LocalAdNetwork>(LocalAdNetwork::Settings{settings.adsDelay, settings.adsFill}));
}

namespace {
struct HubInfo {
  std::string_view name;
  std::function<std::string()> state;
};

template <class Hub>
HubInfo info(std::string_view name) {
  return {name, [] { return std::string(stateName(Hub::Instance().gameState())); }};
}

const std::vector<HubInfo>& hubs() {
  static const std::vector<HubInfo> list = {
      info<PlayScene_GameStateManager>("PlayScene_GameStateManager"),
      info<MP_GameStateManager>("MP_GameStateManager"),
      info<Simulate_GameStateManager>("Simulate_GameStateManager"),
      info<SlotScene_GameStateManager>("SlotScene_GameStateManager"),
      info<WVAGR_GameStateManager>("WVAGR_GameStateManager"),
  };
  return list;
}
}  // namespace

std::optional<std::string> hubState(std::string_view hubName) {
  for (auto& h : hubs())
    if (h.name == hubName) return h.state();
  return std::nullopt;
}

bool turnUnderWay() {
  const std::string& scene = engine::SceneManager::activeSceneName();
  if (scene == "playscene") {
    auto s = PlayScene_GameStateManager::Instance().gameState();
    return s == PlaySceneGameState::SPINNING || s == PlaySceneGameState::CALCULATE_RESULT ||
           s == PlaySceneGameState::RESULT_CALCULATED;
  }
  // A spin's stake has left the wallet; its outcome arrives when the reels have stopped.
  // The bank is settled when the reels have stopped.
  if (scene == "multiplayerscene")
    return MP_GameStateManager::Instance().gameState() == MPGameState::SPINNING;
  if (scene == "slotmachinescene")
    return SlotScene_GameStateManager::Instance().gameState() == Slot_GameState::SPINNING;
  return false;
}

int64_t walletBalance() {
  return StaticVar_Global::currentBalance();
}

}  // namespace game
