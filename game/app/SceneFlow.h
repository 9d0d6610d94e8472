#pragma once
#include "battle/BattleEnds.h"
#include "screens/BattleStarter.h"

// Where scenes lead, answered for the floors beneath the app that do not know its scenes: the
// end of a battle (the next stage, the campaign's closing scene or the town, the game-over
// panel, the advert) and the battles the pages start. It holds nothing; one serves the run.
class SceneFlow final : public BattleEnds, public BattleStarter {
 public:
  static SceneFlow& shared();

  void showAdvert() override;
  bool goOn(int level, bool campaignWon) override;
  void battleOver(const Earnings& earned) override;
  bool startBattle(int level, float fadeSeconds) override;
};
