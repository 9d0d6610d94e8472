// The battle layer's rulebook: hits, kills, loot, experience, the stage clear, the way on,
// the hero's death, and the HUD's commands.
#include <algorithm>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "fight/Bullet.h"
#include "rules/BattlePictures.h"
#include "rules/Combat.h"
#include "rules/GoOnArrow.h"
#include "rules/Sounds.h"
#include "rules/Stages.h"

using namespace engine;

namespace {

constexpr int kIngotTag = 888;
constexpr int kGoldTag = 889;

}  // namespace

// ---- the HUD's commands ----------------------------------------------------------------------

void GameLayer::heroStrikes(RefPtr<Bullet> (Hero::*attackOf)(), const std::string& sound) {
  restartRun = true;
  RefPtr<Bullet> hitBox = (hero->*attackOf)();
  if (!hitBox) return;
  heroBullets.push_back(std::move(hitBox));
  AudioEngine::getInstance()->playEffect(sound, false, 1, 0, 1);
}

void GameLayer::attack() { heroStrikes(&Hero::attack, rules::strikeSound(2)); }
void GameLayer::attack1() { heroStrikes(&Hero::attack1, rules::strikeSound(2)); }
void GameLayer::attack2() { heroStrikes(&Hero::attack2, rules::strikeSound(3)); }
void GameLayer::attack3() { heroStrikes(&Hero::attack3, rules::strikeSound(4)); }
void GameLayer::attack4() { heroStrikes(&Hero::attack4, rules::strikeSound(4)); }
void GameLayer::attack5() { heroStrikes(&Hero::attack5, rules::strikeSound(5)); }
void GameLayer::attack6() { heroStrikes(&Hero::attack6, rules::strikeSound(6)); }
void GameLayer::attack7() { heroStrikes(&Hero::attack7, rules::strikeSound(7)); }
void GameLayer::attack8() { heroStrikes(&Hero::attack8, rules::strikeSound(6)); }
void GameLayer::attack9() { heroStrikes(&Hero::attack9, rules::strikeSound(7)); }

void GameLayer::addHeroHP() { hero->addHP(hero->getmaxhp() / 2); }

// ---- the loops -------------------------------------------------------------------------------

void GameLayer::gameLogic(float dt) {
  if (battleStopped) return;
  hero->update(dt);
  collectPickup();
  if (hero->getactionState() == Hero::kDead) {
    battleStopped = true;
    GameData::shareGameData()->setstageWon(false);
    if (trace::enabled()) trace::emit("hero-died");
    runAction(Sequence::create({DelayTime::create(1), CallFunc::create([this] { Herodie(); })}));
    // The fall ends the fight: no last kill can clear the stage for a fallen hero.
    return;
  }
  bulletUpdate(dt);
  enemyUpdate(dt);
}

void GameLayer::spawnUpdate(float dt) {
  for (Bullet* arrow : play_bullet->snapshot()) {
    arrow->update(dt);
    arrow->hurtInLastTest(hurtOverlapping(arrow->sweepSinceLastTest(kArrowTestInterval), arrow->getAP()));
  }
  for (Bullet* arrow : play_bullet->snapshot()) {
    if (arrow->isDie()) play_bullet->removeObject(arrow);
  }
}

void GameLayer::bulletUpdate(float dt) {
  for (Bullet* hitBox : RefSnapshot<Bullet>(heroBullets)) {
    hitBox->update(dt);
    hurtOverlapping(TestedGround::box(hitBox->getHitRect()), hitBox->getAP());
  }
  auto dead = std::remove_if(heroBullets.begin(), heroBullets.end(), [](const RefPtr<Bullet>& hitBox) {
    if (hitBox->isMultiAttack()) hitBox->setDie();
    return hitBox->isDie();
  });
  heroBullets.erase(dead, heroBullets.end());
  enemyProjectiles();
}

std::vector<Node*> GameLayer::hurtOverlapping(const TestedGround& ground, int ap) {
  if (boxWatcher) boxWatcher->tested(ground.area);
  std::vector<Node*> hurt;
  for (Enemy* enemy : enemies->snapshot()) {
    if (!ground.hurts(enemy)) continue;
    enemy->hurt(rules::enemyLoss(ap, randomInt()), 50);
    hurt.push_back(enemy);
  }
  // One impact a blow, however many it hurts.
  if (!hurt.empty()) AudioEngine::getInstance()->playEffect(rules::kHeroHitsSound);
  return hurt;
}

// At most one enemy projectile goes per frame: the first that left the band around the hero
// or reached his body.
void GameLayer::enemyProjectiles() {
  Size win = Director::getInstance()->getWinSize();
  Vec2 at = hero->bodyCentre();  // the band lies about his body, so shots from above count too
  Rect band(at.x - win.width, at.y - win.height * 0.5f, 2 * win.width, win.height);
  Rect body = hero->bodyBox();
  for (Bullet* shot : enemy_bullet->snapshot()) {
    Vec2 p = shot->getPosition();
    if (!band.containsPoint(p)) {
      shot->destroy(shot);
      return;
    }
    if (body.containsPoint(p)) {
      int ap = shot->getAP();
      shot->destroy(shot);
      hero->hurt(rules::Hit::shot(), ap, 20);
      return;
    }
  }
}

void GameLayer::enemyUpdate(float) {
  // Enemies run their own brains; here only the fallen are taken off, one a frame.
  for (Enemy* enemy : enemies->snapshot()) {
    if (enemy->getactionState() == Enemy::kDead && !enemy->isVisible()) {
      kill(enemy);
      break;
    }
  }
  if (!enemies->empty()) return;
  if (!stageCleared) clearStage();
  checkGoOnArrow();
}

// ---- kills, loot and experience --------------------------------------------------------------

// The caller's walk holds the enemy while it leaves the array and the stage.
void GameLayer::kill(Enemy* enemy) {
  EnemyType row = enemy->getEnemyType();
  enemies->removeObject(enemy);
  xpProgress += static_cast<float>(row.xp);
  enemy->stopAllActions();
  addObjects(Vec2(enemy->getPositionX(), enemy->getPositionY() - 100));
  enemy->removeFromParent();
  if (enemy == bossEnemy.get()) bossEnemy.reset();  // the bar stops at once, not when the body is freed
  if (trace::enabled()) trace::emit("kill", {{"kind", row.type}});
  addScore(row.xp);
}

void GameLayer::addObjects(Vec2 position) {
  GameResult row = getResult();
  int q = randomInt() % 100;
  Sprite* pickup = nullptr;
  if (q <= 9 && row.card == -1) {
    pickup = Sprite::create(rules::kIngotPickup);
    pickup->setTag(kIngotTag);
  } else if (q >= 11 && q <= 29 && row.card == 0) {
    pickup = Sprite::create(rules::kSilverPickup);
    pickup->setTag(kGoldTag);
  } else if (q >= 41 && q <= 49) {
    auto table = Config::sharedConfig()->getZhuangBei();
    auto kind = table.find(row.sword);
    if (kind == table.end()) return;
    pickup = Sprite::create(kind->second.picture);
    pickup->setTag(row.sword);
  }
  if (!pickup) return;
  addChild(pickup, 5, pickup->getTag());
  pickup->setPosition(position.x, position.y + 50);
  pickups->addObject(pickup);
}

// He takes loot with his body: across the whole of it, front and back, and from 78 below his feet
// to 78 above them.
void GameLayer::collectPickup() {
  Rect body = hero->bodyBox();
  Rect reach(body.getMinX(), body.getMinY() - 156 * 0.5f, body.size.width, 156);
  for (Sprite* pickup : pickups->snapshot()) {
    if (!pickup->getBoundingBox().intersectsRect(reach) || !collect(pickup)) continue;
    pickup->removeFromParent();
    pickups->removeObject(pickup);
    return;
  }
}

bool GameLayer::collect(Sprite* pickup) {
  GameData* profile = GameData::shareGameData();
  int tag = pickup->getTag();
  if (tag == kIngotTag) {
    profile->addCoin(1);
    earned.ingots = addClamped(earned.ingots, 1);
  } else if (tag == kGoldTag) {
    profile->addMoney(100);
    earned.gold = addClamped(earned.gold, 100);
  } else if (!collectItem(tag)) {
    return false;
  }
  if (trace::enabled()) trace::emit("pickup", {{"tag", tag}});
  return true;
}

bool GameLayer::collectItem(int kind) {
  if (bagFull) return false;
  auto table = Config::sharedConfig()->getZhuangBei();
  auto row = table.find(kind);
  if (row == table.end()) return true;  // taken, and nothing to keep
  ZhuangBeiType item = row->second;
  item.type = kind;
  item.index = GameData::shareGameData()->nextItemIndex();
  item.level = 1;
  item.user = -1;
  // An item the bag cannot be saved with stays where it lies, and so do the ones after it.
  bagFull = !GameData::shareGameData()->addZhuangBei(item);
  if (bagFull) return false;
  earned.items.push_back({item.name, item.picture});
  return true;
}

void GameLayer::addScore(int xp) {
  GameData* profile = GameData::shareGameData();
  int threshold = getexp(1.1f, g_level);
  profile->addXp(xp);
  earned.xp = addClamped(earned.xp, xp);
  if (xpProgress < static_cast<float>(threshold)) return;
  xpProgress = 0;
  profile->setxp(0);
  profile->addXp(0);
  profile->setPlayerLevel(addClamped(g_level, 1));
  // Stronger at once: the new level's totals, and every hit point of them.
  hero->levelUp();
  AudioEngine::getInstance()->playEffect(rules::kLevelUpSound);
  if (trace::enabled()) {
    trace::emit("levelup", {{"level", int{g_level}}, {"hp", hero->getmaxhp()}, {"ap", hero->getap()}});
  }
}

int GameLayer::getexp(float factor, int n) const { return GameData::shareGameData()->getexp(factor, n); }

// ---- the end of a battle ---------------------------------------------------------------------

void GameLayer::clearStage() {
  GameData* profile = GameData::shareGameData();
  if (trace::enabled()) trace::emit("stage-clear", {{"level", level}});
  profile->setstageWon(true);
  GameResult row = getResult();
  if (row.coin >= 1 && row.coin <= 19999) {
    profile->addMoney(row.coin);
    earned.gold = addClamped(earned.gold, row.coin);
  }
  addScore(row.xp);
  if (flow) flow->setVisible(true);
  if (rules::isCityLevel(level)) {
    profile->progress().takeCity(level - rules::kFirstCityLevel);
  } else {
    CampaignProgress::StageWon won = profile->progress().winStage(level);
    campaignWon = won.campaignsLast;
    level = won.next;
  }
  showAdmob();
  stageCleared = true;
}

// The hero goes on when his body meets the arrow as it is drawn.
void GameLayer::checkGoOnArrow() {
  if (!flow || !flow->isVisible()) return;
  if (!flow->getBoundingBox().intersectsRect(hero->bodyBox())) return;
  if (!rules::isCityLevel(level)) {
    if (ends->goOn(level, campaignWon)) {
      battleStopped = true;
      return;
    }
    // Nowhere to go (the next stage's map cannot be read): the player stays here, told so once;
    // the arrow goes.
    flow->setVisible(false);
    return;
  }
  battleStopped = true;
  Director::getInstance()->pause();
  AudioEngine::getInstance()->pauseBackgroundMusic();
  AudioEngine::getInstance()->pauseAllEffects();
  ends->battleOver(earned);
}

void GameLayer::Herodie() { ends->battleOver(earned); }

// Shots still in flight go with their battle, so that none hurts the hero of the next one.
void GameLayer::dropProjectiles() {
  for (RefArray<Bullet>* shots : {play_bullet, enemy_bullet}) {
    if (!shots) continue;
    for (Bullet* shot : shots->snapshot()) {
      if (!shot->getParent() || shot->getParent() == this) shot->destroy(shot);
    }
  }
}

void GameLayer::showAdmob() { ends->showAdvert(); }
