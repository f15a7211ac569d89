#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "game/multiplayerscene/MP_Subscriber.hpp"
#include "game/multiplayerscene/pieces/MP_PlayerProfile.hpp"

namespace game {

class MP_BetAppearingLocationManager;

// Seats the five computer players, runs the betting seat by seat, clears the chips and replaces
// the players who ran out of coins.
class MP_PlayersManager : public MP_Subscriber {
 public:
  std::vector<MP_PlayerProfile> mP_PlayerProfiles;  // the roster, at least one
  std::vector<int> randomizePlayerInt;
  int randomPlayerCounter = 0;
  std::array<engine::Ref<engine::GameObject>, 5> players;
  std::array<engine::Ref<engine::GameObject>, 5> playersWorldPosition;
  std::array<engine::Ref<engine::GameObject>, 5> playersRemoveFinalPositionWorld;
  engine::Template playerTemplate;
  std::array<engine::Ref<MP_BetAppearingLocationManager>, 6> mP_BetAppearingLocationManager;
  engine::Template betAmountTemplate;
  std::array<std::string, 5> coloredCoins;
  engine::Ref<engine::GameObject> canvas;
  // The seat whose turn it is to bet.
  static int& totalNumberOfPlayersBet() { return engine::processWide<Counter>().value; }

  void addPlayers(int playerId);
  void removeLowBalancePlayers();
  void placeBet(int playerId);
  void HandleOnMPStateChange() override;
  const std::vector<engine::Ref<engine::GameObject>>& chips() const { return betAmountObjectList; }

 protected:
  void awake() override;
  void start() override;
  // Every interface pass: the seats' screen points follow the board, so a resize moves the
  // seated players and new ones walk in to where their seat now is; landed chips keep to their
  // spots likewise.
  void onGUI() override;

 private:
  struct Counter {
    int value = 0;
  };
  void setWorldPointToScreenPlayersPosition();
  void clearAllBetAmount();

  std::vector<engine::Ref<engine::GameObject>> betAmountObjectList;
  std::array<engine::Vec2, 5> playersPosition{};
  std::array<engine::Vec2, 5> playersRemoveFinalPosition{};
};

}  // namespace game
