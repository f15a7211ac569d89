#pragma once
#include <string_view>

#include "engine/audio/Audio.hpp"

namespace game {

// The game's sounds, made the first time each is asked for.
struct GameSounds {
  static engine::AudioClipPtr click();
  static engine::AudioClipPtr coin();
  static engine::AudioClipPtr diceThrow();
  static engine::AudioClipPtr win();
  static engine::AudioClipPtr lost();
  // The slot machine: a reel coming to rest, and three wins growing with the line factor.
  static engine::AudioClipPtr reelStop();
  // A chip landing on the felt.
  static engine::AudioClipPtr chip();
  static engine::AudioClipPtr winSmall();
  static engine::AudioClipPtr winMedium();
  static engine::AudioClipPtr winLarge();
  // The dice roller: one die flung across the tray, and the chime of a throw with a double.
  static engine::AudioClipPtr dieFling();
  static engine::AudioClipPtr doublesChime();
  // Calm loops: one for the menu, one for the tables. They take a tenth of a second to make, so
  // both are made beside the frames, begun by the first scene that asks for one: ...IfMade gives
  // null until then, and menuMusic and tableMusic wait for them.
  static engine::AudioClipPtr menuMusicIfMade();
  static engine::AudioClipPtr tableMusicIfMade();
  static engine::AudioClipPtr menuMusic();
  static engine::AudioClipPtr tableMusic();
  static void awaitMusic();
};

}  // namespace game
