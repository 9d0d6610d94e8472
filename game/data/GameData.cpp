#include "data/GameData.h"

#include <limits>

#include "data/PlaceTables.h"
#include "engine/storage/Settings.h"
#include "rules/Combat.h"

namespace {

GameData*& instance() {
  static GameData* profile = nullptr;
  return profile;
}

engine::Settings* settings() { return engine::Settings::getInstance(); }

}  // namespace

GameData* GameData::shareGameData() {
  if (!instance()) {
    // Stored before the loads, so a shareGameData call made during them gets this object and does
    // not build a second one.
    instance() = new GameData();
    instance()->readSkills();
    instance()->readZhuangbei();
    instance()->readResult(kStageTableFile);
    instance()->readCountry();
  }
  return instance();
}

void GameData::destroyInstance() {
  delete instance();
  instance() = nullptr;
}

GameData::GameData() {
  readScalars();
  // Runs second because the hero copies the level just read.
  resetHero();
}

void GameData::readScalars() {
  progress_.read();
  mapLevel = 0;
  xp = settings()->getIntegerForKey("xp", 1);
  money = settings()->getIntegerForKey("money", 20000);
  coin = settings()->getIntegerForKey("coin", 200);
  settings()->flush();
}

void GameData::resetHero() {
  stageWon = false;
  heroBaseAp = rules::kHeroBaseAp;
  heroBaseHp = rules::kHeroBaseHp;
  nModel = 1;
  hero = HeroType();
  hero.hp = heroBaseHp;
  hero.ap = heroBaseAp;
  hero.level = progress_.heroLevel();
}

// The totals follow the level at once: a level gained counts in this run, not only after the
// next start or equipment change.
void GameData::setPlayerLevel(int n) {
  progress_.setHeroLevel(n);
  hero.level = n;
  recomputeHero();
}

void GameData::addXp(int n) {
  xp = addClamped(xp, n);
  settings()->setIntegerForKey("xp", xp);
  settings()->flush();
}

void GameData::addMoney(int n) { setMoney(addClamped(money, n)); }

void GameData::setMoney(int n) {
  money = n;
  settings()->setIntegerForKey("money", n);
  settings()->flush();
}

void GameData::addCoin(int n) { setCoin(addClamped(coin, n)); }

void GameData::setCoin(int n) {
  coin = n;
  settings()->setIntegerForKey("coin", n);
  settings()->flush();
}

// With factor 1.5 and level 3 the need goes 300, 450, 675, 1012 (from 1012.5); a level of 0 or
// less gives 300.
int GameData::getexp(float factor, int level) const {
  // Step by step, truncating after every product, exactly as the level-up thresholds have
  // always been worked out; held at the int maximum once the curve leaves the int range.
  int need = 300;
  for (int n = 1; n <= level; ++n) {
    float next = static_cast<float>(need) * factor;
    // Tested before the cast, which is undefined outside the int range. The negated form also
    // catches NaN, which returns the int minimum.
    if (!(next > -2147483648.0f && next < 2147483648.0f)) {
      return next > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    need = static_cast<int>(next);
  }
  return need;
}
