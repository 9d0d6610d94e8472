#pragma once
#include <ctime>
#include <vector>

#include "progression/Payment.h"

// What the rewards screen pays, through the profile's operations and the settings store: the
// login reward for the minutes since it was last collected, and the one-time level gift packs.
namespace progression {

// The login reward for the time between two collections, seconds ignored on both ends: an
// ingot every five minutes and 20 gold a minute, nothing for a clock set back, and 50 ingots
// and 10000 gold once either amount would pass its cap (100 ingots, 10000 gold).
Payment loginRewardFor(const std::tm& last, const std::tm& now);
// What collecting the login reward would pay now, by the game's clock.
Payment pendingLoginReward();
// Pays the login reward for the time since the last collection and stores the time of this one.
Payment collectLoginReward();

// The level gift packs as the screen lists them below the login reward: row i (1 to 8) opens at
// player level 10·i and pays 100·(i + 1) ingots and 20000·(i + 1) gold; the support row (9),
// listed from player level 5 until it is collected, opens at level 90 and pays 500 ingots and
// 50000 gold.
struct GiftPack {
  enum class State { Locked, Open, Collected };
  int row = 0;
  int level = 0;  // the player level it opens at
  Payment pays;
  State state = State::Locked;
};
std::vector<GiftPack> giftPacks();
// Pays an open pack and marks it collected; false (nothing changes) for any other row.
bool collectGiftPack(int row);

}  // namespace progression
