#pragma once
#include "battle/Earnings.h"

// Where a battle leads once it is over, decided above the battle (the app answers): the battle
// layer only says what happened.
class BattleEnds {
 public:
  // The stage is cleared: an interstitial advertisement, if the platform shows one.
  virtual void showAdvert() = 0;
  // The hero walked into the go-on arrow of a campaign stage: the battle of `level` follows, or,
  // after the campaign's last stage won, where the end of the campaign leads. False when that
  // scene cannot be built: the battle stays.
  virtual bool goOn(int level, bool campaignWon) = 0;
  // The hero has fallen, or walked into the arrow of a won city battle: the game-over panel,
  // which may tell what the battle `earned`.
  virtual void battleOver(const Earnings& earned) = 0;

 protected:
  ~BattleEnds() = default;
};
