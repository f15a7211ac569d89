/*
 * Holds the process-wide wallet and saves it to the settings store. One Members object, loaded at
 * first use, keeps the balance and the reward coins owed in memory. Sums are made in 64 bits and
 * cut to the 32-bit range. moveStakes, setCurrentBalance and settleReward change memory alone,
 * while changeBalance, oweReward and resetProgress also write the store. A reward is first
 * recorded by oweReward; when its coins land, settleReward must come before the save that pays
 * them, so that both amounts are stored together.
 */
#include "game/wallet/StaticVar_Global.hpp"

#include <algorithm>
#include <memory>

#include "engine/base/ProcessState.hpp"
#include "engine/base/Utf8.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/BuildSettings.hpp"
#include "game/global/SceneNames.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnJournal.hpp"
#include "game/wallet/TurnStats.hpp"

namespace game {

namespace {
// Made at first use, after the store is open: the wallet is loaded from it then.
struct Members {
  std::string adUnitInterstitalId = build::kAdUnitInterstitial;
  std::string adUnitRewardId = build::kAdUnitRewarded;
  bool IS_PRODUCTION_MODE = build::kProductionMode;
  // Apart enough to tell each face's from every other's with either red-green colour blindness
  // (CIEDE2000 of 20 or more under the Machado simulations), and off the felt's green.
  std::array<engine::Color, kFaceCount> diceBorderColors = {{
      {47 / 255.0f, 173 / 255.0f, 226 / 255.0f, 1},   // chidi: sky blue
      {122 / 255.0f, 57 / 255.0f, 87 / 255.0f, 1},    // burja: wine
      {216 / 255.0f, 249 / 255.0f, 255 / 255.0f, 1},  // hukkum: ice
      {111 / 255.0f, 174 / 255.0f, 153 / 255.0f, 1},  // itta: sage
      {255 / 255.0f, 255 / 255.0f, 164 / 255.0f, 1},  // jhanda: pale yellow
      {35 / 255.0f, 82 / 255.0f, 220 / 255.0f, 1},    // paan: royal blue
  }};
  // getSavedBalance reads the store directly and not through members(), which is still being built
  // at this point.
  int32_t currentBalance = StaticVar_Global::getSavedBalance();
  int32_t rewardCoinsOwed = engine::SettingsStore::instance().getInt(SettingsKeys::rewardCoinsOwed, 0);
  std::function<int64_t()> stakesOnTable;

  int progressGeneration = 0;
  Members() { payWhatALastRunOwed(); }

  // A process killed during a reward flight saved what it still owed: pay it once, now.
  void payWhatALastRunOwed() {
    // A negative stored value is dropped too: settleReward relies on the debt being zero or more.
    if (rewardCoinsOwed <= 0) {
      rewardCoinsOwed = 0;
      return;
    }
    int32_t owed = rewardCoinsOwed;
    currentBalance = StaticVar_Global::saturate(int64_t(currentBalance) + owed);
    rewardCoinsOwed = 0;
    // One transaction, so a kill cannot leave the coins both paid and still owed: 1000 saved and
    // 50 owed become 1050 and 0. It writes to the store directly because changeBalance would ask
    // for members() during its construction.
    engine::SettingsStore::instance().setMany(
        {{SettingsKeys::savedBalance, currentBalance}, {SettingsKeys::rewardCoinsOwed, 0}});
    engine::DevLog::info("Paid " + std::to_string(owed) +
                         " reward coins a coin flight had not landed before the game stopped.");
  }
};

Members& members() {
  return engine::processWide<Members>();
}

engine::SettingsStore& store() {
  return engine::SettingsStore::instance();
}

void addWide(int64_t delta) {
  // Both operands fit in 63 bits, so the wide sum cannot overflow.
  Members& m = members();
  m.currentBalance = StaticVar_Global::saturate(int64_t(m.currentBalance) +
                                                std::clamp<int64_t>(delta, INT64_MIN / 2, INT64_MAX / 2));
}
}  // namespace

std::string& StaticVar_Global::adUnitInterstitalId() {
  return members().adUnitInterstitalId;
}
std::string& StaticVar_Global::adUnitRewardId() {
  return members().adUnitRewardId;
}
bool& StaticVar_Global::IS_PRODUCTION_MODE() {
  return members().IS_PRODUCTION_MODE;
}
std::array<engine::Color, kFaceCount>& StaticVar_Global::diceBorderColors() {
  return members().diceBorderColors;
}
int32_t StaticVar_Global::currentBalance() {
  return members().currentBalance;
}

void StaticVar_Global::setCurrentBalance(int64_t value) {
  // In memory only; the store keeps the old balance until the next save.
  members().currentBalance = saturate(value);
}

int StaticVar_Global::getSavedBalance() {
  return store().getInt(SettingsKeys::savedBalance, SettingsKeys::savedBalanceDefault);
}
void StaticVar_Global::saveCurrentBalance(const StoreValues& with) {
  Members& m = members();
  // Stakes taken from the wallet but not yet thrown are added back: 900 in the wallet and 100 on
  // the table save 1000. No callback, or a negative answer, counts as 0.
  int64_t unplayed = m.stakesOnTable ? std::max<int64_t>(0, m.stakesOnTable()) : 0;
  int32_t saved = saturate(int64_t(m.currentBalance) + unplayed);
  // settleReward lowers the debt in memory only, so comparing with the store tells whether it has
  // to go along with this balance.
  bool owedChanged = store().getInt(SettingsKeys::rewardCoinsOwed, 0) != m.rewardCoinsOwed;
  if (!owedChanged && with.empty()) {
    store().setInt(SettingsKeys::savedBalance, saved);
    return;
  }
  auto values = with;
  values.emplace_back(SettingsKeys::savedBalance, saved);
  if (owedChanged) values.emplace_back(SettingsKeys::rewardCoinsOwed, m.rewardCoinsOwed);
  store().setMany(values);
}

void StaticVar_Global::setStakesOnTable(std::function<int64_t()> stakes) {
  members().stakesOnTable = std::move(stakes);
}

void StaticVar_Global::oweReward(int64_t coins, const StoreValues& with) {
  Members& m = members();
  // A negative grant counts as 0. The balance is not touched here, as the coins are paid when they
  // land.
  m.rewardCoinsOwed = saturate(int64_t(m.rewardCoinsOwed) + std::max<int64_t>(0, coins));
  auto values = with;
  values.emplace_back(SettingsKeys::rewardCoinsOwed, m.rewardCoinsOwed);
  store().setMany(values);
}

void StaticVar_Global::settleReward(int64_t coins) {
  Members& m = members();
  // Landing more than is owed stops at 0: 30 owed and 50 landed leave 0. The clamp needs its upper
  // bound to be no lower than 0, which holds because the debt is kept at zero or more.
  m.rewardCoinsOwed = int32_t(
      std::clamp<int64_t>(int64_t(m.rewardCoinsOwed) - std::max<int64_t>(0, coins), 0, m.rewardCoinsOwed));
}
void StaticVar_Global::resetProgress() {
  Members& m = members();
  // Lets a payment that noted the earlier number find out that a reset came in between.
  ++m.progressGeneration;
  m.rewardCoinsOwed = 0;
  m.currentBalance = SettingsKeys::savedBalanceDefault;
  StoreValues values;
  for (auto table : SceneNames::tables)  // no turn is completed later, none is remembered
    for (const std::string& key :
         {TurnHistory::keyFor(table), TurnStats::keyFor(table), TurnJournal::keyFor(table)})
      values.emplace_back(key, std::string());
  // The default balance is written directly, not through saveCurrentBalance, which would add a
  // table's unplayed stakes to it.
  values.insert(values.end(), {{SettingsKeys::savedBalance, SettingsKeys::savedBalanceDefault},
                               {SettingsKeys::rewardCoinsOwed, 0},
                               {SettingsKeys::playersName, std::string(SettingsKeys::playersNameDefault)},
                               {SettingsKeys::playersCountry, SettingsKeys::playersCountryDefault}});
  store().setMany(values);
}

int StaticVar_Global::progressGeneration() {
  return members().progressGeneration;
}

std::string StaticVar_Global::getPlayersName() {
  std::string stored = store().getString(SettingsKeys::playersName, SettingsKeys::playersNameDefault);
  return std::string(engine::utf8::prefix(stored, SettingsKeys::playersNameMostCharacters));
}
void StaticVar_Global::setPlayersName(const std::string& n) {
  store().setString(SettingsKeys::playersName,
                    engine::utf8::prefix(n, SettingsKeys::playersNameMostCharacters));
}
int StaticVar_Global::getPlayersCountry() {
  return store().getInt(SettingsKeys::playersCountry, SettingsKeys::playersCountryDefault);
}
void StaticVar_Global::setPlayersCountry(int i) {
  store().setInt(SettingsKeys::playersCountry, i);
}

int32_t StaticVar_Global::saturate(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t StaticVar_Global::roomFor(int64_t delta) {
  int64_t now = currentBalance();
  // Gives the part of delta that fits and changes nothing: at a balance of 2147483600, a win of
  // 100 returns 47.
  return int64_t(saturate(now + std::clamp<int64_t>(delta, INT64_MIN / 2, INT64_MAX / 2))) - now;
}

void StaticVar_Global::moveStakes(int64_t toWallet) {
  // A positive amount returns stakes to the wallet, a negative one takes them out; nothing is
  // saved.
  addWide(toWallet);
}

void StaticVar_Global::changeBalance(int64_t delta, const StoreValues& with) {
  // Added first, because the save reads the balance from memory.
  addWide(delta);
  saveCurrentBalance(with);
}

}  // namespace game
