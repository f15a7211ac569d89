#pragma once
#include <cstddef>
#include <cstdint>

namespace game {

// Every key the game keeps in the settings store, with its default when absent.
struct SettingsKeys {
  static constexpr const char* savedBalance = "savedBalance";
  static constexpr int32_t savedBalanceDefault = 1000;
  static constexpr const char* playersName = "playersName";
  static constexpr const char* playersNameDefault = "Player";
  // What the name button shows whole; a longer name, typed or stored, is cut to it.
  static constexpr size_t playersNameMostCharacters = 24;
  static constexpr const char* playersCountry = "playersCountry";
  static constexpr int32_t playersCountryDefault = 0;
  static constexpr const char* nextRewardDateAndTime = "nextRewardDateAndTime";
  static constexpr const char* nextRewardDateAndTimeDefault = "0";
  static constexpr const char* choosenDice = "choosenDice";
  static constexpr int32_t choosenDiceDefault = 0;
  static constexpr const char* choosenBackground = "choosenBackground";
  static constexpr int32_t choosenBackgroundDefault = 0;
  static constexpr const char* lastBetValue = "lastBetValue";
  static constexpr int32_t lastBetValueDefault = 1;
  static constexpr const char* lastBetOnValue = "lastBetOnValue";
  static constexpr int32_t lastBetOnValueDefault = 0;
  // The player's switches: sound effects and music, 1 on, 0 off.
  static constexpr const char* soundOn = "soundOn";
  static constexpr int32_t soundOnDefault = 1;
  static constexpr const char* musicOn = "musicOn";
  static constexpr int32_t musicOnDefault = 1;
  // Quick play: the tables' reveals wait less (1) or as they always did (0).
  static constexpr const char* quickPlay = "quickPlay";
  static constexpr int32_t quickPlayDefault = 0;
  // Quick roll: the roller throws one volley and sorts at once (1), or as it always did (0).
  static constexpr const char* quickRoll = "quickRoll";
  static constexpr int32_t quickRollDefault = 0;
  // Reward coins granted whose flight has not landed them yet: saved with the grant and with each
  // wallet save, and paid at the next start if the game was killed in flight.
  static constexpr const char* rewardCoinsOwed = "rewardCoinsOwed";
  static constexpr int32_t rewardCoinsOwedDefault = 0;
  // A table's last turns, as text, under this prefix and the table's scene name (empty: none).
  static constexpr const char* turnHistoryPrefix = "turnHistory.";
  // A table's turns since the last reset, summed (see TurnStats), under this prefix and its name.
  static constexpr const char* turnStatsPrefix = "turnStats.";
  // 1 once a table's first-visit hint has gone, under this prefix and the table's scene name.
  static constexpr const char* hintShownPrefix = "hintShown.";
  // A table's open turn (see TurnJournal), under this prefix and the table's scene name.
  static constexpr const char* turnJournalPrefix = "turnJournal.";
};

}  // namespace game
