#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/look/FaceIndex.hpp"

namespace game {

// What every scene shares: the wallet, the profile accessors, the ad settings, the production
// switch and the highlight colours. Static members only, set up at their first use.
class StaticVar_Global {
 public:
  StaticVar_Global() = delete;

  static std::string& adUnitInterstitalId();
  static std::string& adUnitRewardId();
  static bool& IS_PRODUCTION_MODE();
  static std::array<engine::Color, kFaceCount>& diceBorderColors();
  using StoreValues = std::vector<std::pair<std::string, engine::SettingsStore::Value>>;

  // The wallet. It changes only through changeBalance, moveStakes and setCurrentBalance, which
  // compute wide and hold it within the 32-bit range, so it never wraps.
  static int32_t currentBalance();
  static void setCurrentBalance(int64_t value);
  // The one way the wallet changes for good: delta is added and the wallet saved at once, with
  // what is given in the same transaction (a turn's record and its journal cleared, from
  // TurnHistory::ending), so a kill never leaves one without the other.
  static void changeBalance(int64_t delta, const StoreValues& with = {});
  // How much of delta the wallet can take, held within the 32-bit range: less than a win at its top.
  static int64_t roomFor(int64_t delta);
  // What a full wallet's win label says.
  static constexpr const char* kWalletFull = "Wallet full";
  // Stakes moving between the wallet and a table before the throw, in memory only: a save counts
  // a table's unplayed stakes as still in the wallet, and the throw saves them with its journal.
  static void moveStakes(int64_t toWallet);

  static int getSavedBalance();
  // Saves the wallet, together with the reward coins still owed when that changed, in one
  // transaction. Stakes a table holds that have not been played yet are saved as still in the
  // wallet, so a save while they wait (a reward coin landing) never loses them if the game ends
  // before the throw. Values given with it (a table's turn record) go in the same transaction.
  static void saveCurrentBalance(const StoreValues& with = {});
  // How a table tells the stakes it holds unplayed (none when it has none).
  static void setStakesOnTable(std::function<int64_t()> stakes);

  // Reward coins granted to a coin flight and not landed yet are owed: at the start of a process,
  // what a killed process still owed is paid into the wallet, once.
  // Grants coins that a flight is about to land; saved at once, in one transaction with the
  // values given (such as the next reward time).
  static void oweReward(int64_t coins, const StoreValues& with = {});
  // Takes landed coins off what is owed, in memory: the wallet save that pays them stores both.
  static void settleReward(int64_t coins);
  // Back to the first start: the first-start wallet and profile, no reward coins owed and no
  // table history, in one write. Coins still flying from before are not paid (see progressGeneration).
  static void resetProgress();
  // Counts resets: a payment begun before one is dropped.
  static int progressGeneration();
  // The name, cut to SettingsKeys::playersNameMostCharacters characters.
  static std::string getPlayersName();
  static void setPlayersName(const std::string& n);
  static int getPlayersCountry();
  static void setPlayersCountry(int i);
  static engine::Color getSelectedHighlightColor() { return {1, 1, 1, 1}; }
  static engine::Color getNotSelectedHighlightColor() { return {1, 1, 1, 0.2f}; }

  static int32_t saturate(int64_t value);
};

}  // namespace game
