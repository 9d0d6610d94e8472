#pragma once
#include <map>

// How one battle went.
struct BattleOutcome {
  bool won = false;       // cleared, and the hero walked into the go-on arrow
  bool timedOut = false;  // neither won nor lost within the time allowed
  int clearFrame = 0;     // frames until the last enemy fell (or the battle ended)
  int frames = 0;         // frames until the battle ended
  int hpLeft = 0;         // at the clear, or at the end
  int maxHp = 0;
  float lowestHp = 1;     // lowest share of the hit points during the fight
  long damageTaken = 0;   // hit points lost during the fight, potions and level-ups aside
  int potionsUsed = 0;
  int spawned = 0;
  int kills = 0;
  std::map<int, int> kinds;       // enemy kind → highest level spawned
  std::map<int, int> largestGroup;  // enemy kind → most of them standing together at the start
};

// Plays battle `level` (0–63 a stage, 100 + i a city) with the bot, from a fresh battle scene,
// and leaves the director running and unpaused. The profile must already name the stage or
// city (as the stage select and the world map do).
// With `watch`, a line a second on standard error tells where the hero and the enemies nearest
// to it are.
BattleOutcome playBattle(int level, int frameLimit, bool watch = false);
