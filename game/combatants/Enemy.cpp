#include "combatants/Enemy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combatants/Hero.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/resource/Caches.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ProgressTimer.h"
#include "fight/Bullet.h"
#include "fight/DepthOrder.h"
#include "fight/Effect.h"
#include "fight/FrameAnimation.h"
#include "fight/RuleBoxes.h"
#include "rules/ArtworkFacing.h"
#include "rules/BattlePictures.h"
#include "rules/EnemyKinds.h"
#include "rules/MeleeReach.h"
#include "rules/SheetNames.h"
#include "rules/Sounds.h"
#include "rules/WalkingBand.h"

using namespace engine;

namespace {

constexpr float kBarAboveHead = 8;
constexpr float kShootMargin = 20;   // how far inside the window's edge an archer must stand
constexpr float kKnockSpeed = 400;   // points a second: a push of 50 takes an eighth of a second
constexpr float kNumberScale = 0.7f;  // 29 × 42 a digit
constexpr float kNumberAboveBar = 24;
constexpr float kNumberGap = 4;  // between numbers side by side
constexpr float kNumberRise = 40;
constexpr float kHudBand = 150;      // the top of the window where the HUD's panels lie
constexpr int kNumberTag = 2;

// Effect shown for each attack kind of an enemy.
int enemyEffectId(int kind) {
  switch (kind) {
    case 2: return 16;
    case 4: return 18;
    case 8: return 14;
    case 9: return 12;
    case 3: case 5: case 6: case 7: return kind;
    default: return kind >= 10 && kind <= 19 ? kind : 1;
  }
}

// Its digits drawn at their shown size, from the map redrawn once at that size.
LabelAtlas* damageNumber(const std::string& text) {
  return LabelAtlas::create(text, rules::kDamageDigits, rules::kDigitWidth, rules::kDigitHeight, rules::kFirstDigit,
                            kNumberScale);
}

}  // namespace

Enemy* Enemy::create(EnemyType row, Battlefield* battle, const rules::Shooters& shooters) {
  return makeAutoreleased<Enemy>(&Enemy::initWithRow, row, battle, shooters);
}

bool Enemy::initWithRow(const EnemyType& row, Battlefield* field, const rules::Shooters& shooters) {
  if (!field || !Sprite::init()) return false;
  type = row.type;
  xp = row.xp;
  battle = field;
  if (const rules::Volley* fired = shooters.volleyOf(type)) volley = *fired;
  hp = maxhp = rules::enemyHitPoints(row.hp, row.level);
  attackPower = rules::enemyAttack(row.ap, row.level);
  name = row.name;
  tableHp = row.hp;
  level = row.level;
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::sheetPlist(name), rules::sheetTexture(name));
  setSpriteFrame(rules::frameName(name + rules::motionPrefix(rules::EnemyMotion::Idle), 1));
  buildAnimations();
  if (rules::enemyArtFacesRight(type)) setFlippedX(true);
  standIdle();
  isBig = rules::isBigKind(type);
  addHealthBar();
  schedule([this](float dt) { healthBarLogic(dt); }, "healthBarLogic");
  schedule([this](float dt) { updateEnemy(dt); }, "updateEnemy");
  return true;
}

void Enemy::buildAnimations() {
  using rules::EnemyMotion;
  const rules::EnemyFrames frames = rules::enemyFrames(type);
  auto prefix = [this](EnemyMotion motion) { return name + rules::motionPrefix(motion); };
  cacheFrameAnimation(name + "idle", prefix(EnemyMotion::Idle), 1, frames.idle, frames.idleDelay);
  cacheFrameAnimation(name + "walk", prefix(EnemyMotion::Run), 1, frames.run, 0.1f);
  cacheFrameAnimation(name + "attack", prefix(EnemyMotion::Attack), 1, frames.attack, 0.1f);
  cacheFrameAnimation(name + "die", prefix(EnemyMotion::Die), 1, frames.die, 0.1f);
}

// Just over its head: the top of its standing picture, whatever blank the frame leaves above.
void Enemy::addHealthBar() {
  healthBar = ProgressTimer::create(Sprite::create(rules::kEnemyHealthBar));
  healthBar->setType(ProgressTimer::Type::Bar);
  healthBar->setPercentage(100);
  healthBar->setMidpoint(Vec2(0.5f, 0.5f));
  healthBar->setBarChangeRate(Vec2(1, 0));
  Size size = getContentSize();
  float head = size.height;
  if (SpriteFrame* frame = getSpriteFrame()) {
    head = frame->getOriginalSize().height / 2 + frame->getOffset().y + frame->getRect().size.height / 2;
  }
  healthBar->setPosition(size.width / 2, head + kBarAboveHead);
  addChild(healthBar, 1);
}

EnemyType Enemy::getEnemyType() const {
  EnemyType row;
  row.type = type;
  row.name = name;
  row.hp = tableHp;
  row.ap = attackPower;
  row.xp = xp;
  row.level = level;
  return row;
}

void Enemy::healthBarLogic(float) {
  healthBar->setPercentage(maxhp > 0 ? static_cast<float>(hp) / static_cast<float>(maxhp) * 100 : 0);
}

Vec2 Enemy::groundPoint() const { return Vec2(getPositionX(), getPositionY() - getContentSize().height * 0.5f); }

int Enemy::depthStep() const { return isBig ? 100 : 40; }

Rect Enemy::strikeZone() const { return engineRect(rules::strikeZone(ruleBox(getBoundingBox()))); }

bool Enemy::reachesHero() const {
  return rules::meleeStrikeReaches(ruleBox(battle->getHero()->bodyBox()), ruleBox(getBoundingBox()));
}

Vec2 Enemy::heroGround() const { return battle->getHero()->groundPoint(); }

bool Enemy::heroFallen() const { return battle->getHero()->getactionState() == Hero::kDead; }

bool Enemy::onScreen() const {
  Rect view = battle->viewRect();
  float x = getPositionX();
  return x >= view.getMinX() + kShootMargin && x <= view.getMaxX() - kShootMargin;
}

void Enemy::faceHero() { setScaleX(getPositionX() < heroGround().x ? -1 : 1); }

// Distances go from its ground point to the hero's, so that it fights him on his ground line.
void Enemy::updateEnemy(float dt) {
  if (hp <= 0) active = false;
  attackTimer -= dt;
  provokedLeft = std::max(0.0f, provokedLeft - dt);
  slide(dt);
  Vec2 self = groundPoint(), hero = heroGround();
  // Far ahead of the hero an enemy waits for it; far behind it does not.
  if (self.x - hero.x > (isBig ? 1000 : 600)) return;
  if (!battle->getHero()->isVisible() || !active) return;
  if (heroFallen()) return;  // nobody strikes a fallen hero
  if (knockLeft != 0) return;  // knocked back, it finds its feet before it goes on
  if (isRanged()) {
    // An archer the window does not show walks up until it is seen, then shoots.
    float dx = std::fabs(self.x - hero.x), dy = std::fabs(self.y - hero.y);
    if (dx < (isBig ? 1500 : 900) && dy < 600 && onScreen()) {
      attack();
    } else {
      approach(self, hero);
    }
    return;
  }
  closeIn(self, hero);
}

// A melee enemy goes to its place about the hero and strikes from there; without one it waits a
// little way off, unless it must answer him and he is within its reach: then it strikes.
void Enemy::closeIn(Vec2 self, Vec2 hero) {
  // His walking up to it provokes it as a hit does; standing in its reach all along does not, so
  // that one that gave its place up goes and waits.
  bool inReach = reachesHero();
  if (inReach && !heroInReach) provokedLeft = rules::kAnswerSeconds;
  heroInReach = inReach;
  std::optional<Vec2> place = battle->placeBesideHero(this);
  // A blow under way goes on while he stays within its reach; if he leaves it, the enemy goes
  // after him and the blow never lands.
  if (actionState == kAttacking && inReach) return;
  if (!place && inReach && answersHero()) {
    attack();
    return;
  }
  if (!place) {
    float side = self.x >= hero.x ? 1.0f : -1.0f;
    if (std::fabs(self.x - hero.x) > rules::kWaitingDistance) {
      approach(self, Vec2(hero.x + side * rules::kWaitingDistance, hero.y));
    }
    return;
  }
  Vec2 goal = hero + *place;
  bool there = std::fabs(self.x - goal.x) <= rules::kPlaceLeewayAcross &&
               std::fabs(self.y - goal.y) <= rules::kPlaceLeewayDepth;
  if (!there) {
    approach(self, goal);
  } else if (reachesHero()) {
    attack();
  }
}

// Far off it walks in the long steps of its kind, across and toward the goal's depth; close by
// it walks straight there. `self` and `goal` are ground points; the steps are taken from where
// it stands and never past the goal.
void Enemy::approach(Vec2 self, Vec2 goal) {
  const int w = isBig ? 480 : 160, v = depthStep();
  Vec2 gap = goal - self;
  if (std::fabs(gap.x) < rules::kStrikeAcross) {
    move(getPositionX() + gap.x, getPositionY() + gap.y);
    return;
  }
  bool likely = randomInt() / 2147483648.0 <= 0.7;
  float stepX = std::min(std::fabs(gap.x), static_cast<float>(likely ? w : w / 2));
  float stepY = std::min(std::fabs(gap.y), static_cast<float>(likely ? v : v / 2));
  move(getPositionX() + std::copysign(stepX, gap.x), getPositionY() + std::copysign(stepY, gap.y));
}

void Enemy::move(float x, float y) {
  float floor = isBig ? rules::kBigEnemyFloor : rules::kBandBottom;
  if (y < floor) y = floor;
  if (actionState == kWalking) return;
  stopAllActions();
  faceHero();
  Vec2 target(x, y);
  float duration = getPosition().distance(target) / (isBig ? 400 : 200);
  runAction(RepeatForever::create(animateCached(name + "walk")));
  runAction(Sequence::create({MoveTo::create(duration, target), CallFuncN::create([this](Node* n) { idle(n); })}));
  actionState = kWalking;
}

// At rest it breathes: the idle motion loops until the next walk or attack.
void Enemy::standIdle() { runAction(RepeatForever::create(animateCached(name + "idle"))); }

void Enemy::idle(Node*) {
  if (actionState == kIdle) return;
  stopAllActions();
  standIdle();
  actionState = kIdle;
}

void Enemy::attack() {
  if (actionState == kAttacking || attackTimer > 0) return;
  attackTimer = 3;
  stopAllActions();
  faceHero();
  if (int effect = strikeEffect()) {
    Vec2 self = getPosition();
    bool heroRight = heroGround().x > self.x;
    attackEffect(!heroRight, effect, self, Vec2(self.x + (heroRight ? 150 : -150), self.y + 20));
  }
  runAction(Sequence::create({animateCached(name + "attack"), CallFuncN::create([this](Node* n) { egjyes(n); })}));
  actionState = kAttacking;
}

void Enemy::egjyes(Node*) {
  actionState = kIdle;
  standIdle();
  if (heroFallen()) return;
  AudioEngine* audio = AudioEngine::getInstance();
  if (isRanged()) {
    unschedule("shoot");
    // Four volleys: now, then every 5 s, unless a new attack or death cancels them.
    schedule([this](float dt) { shoot(dt); }, 5, 3, 0.1f, "shoot");
    audio->playEffect(rules::strikeSound(1));
    return;
  }
  // Its kind's strike, and the swing of its weapon with it.
  audio->playEffect(rules::strikeSound(type % 6 + 1));
  audio->playEffect(rules::kEnemyBlowSound);
  // The blow lands where the hero stands, as long as his swing could answer it from there.
  if (!reachesHero()) return;
  float knock = getPositionX() <= heroGround().x ? 40 : -40;
  battle->getHero()->hurt(rules::Hit::blowOf(type), attackPower, knock);
}

// A volley flies at the middle of the hero's body, and only from an archer the player can see.
void Enemy::shoot(float) {
  if (!isRanged() || heroFallen() || !onScreen()) return;
  Vec2 self = getPosition(), target = battle->getHero()->bodyCentre();
  float muzzleY = self.y + 3 + 0.3f * getContentSize().height;
  for (int i = 0; i < volley->muzzles; ++i) {
    Bullet* shot = Bullet::create(self, target, volley->picture, volley->projectileKind, attackPower);
    enemy_bullet->addObject(shot);
    if (getParent()) getParent()->addChild(shot, shot->getZOrder(), 901);
    shot->setPosition(self.x + volley->offsets[i], muzzleY);
  }
}

void Enemy::hurt(int damage, float knock) {
  float x = getPositionX();
  float push = x >= heroGround().x ? knock : -knock;
  // No push off the map: it is cancelled near the edge it points to.
  float mapWidth = static_cast<float>(battle->getMapWidth());
  if (x > mapWidth - 30 || (push < 0 && x < 30)) push = 0;
  hp = addClamped(hp, -damage);
  provokedLeft = rules::kAnswerSeconds;
  knockLeft += push;
  // A hit ends a walk, whose steps would carry it on over the push.
  if (push != 0 && actionState == kWalking) idle(this);
  if (hp < 1) die();
  addFont(getParent(), damage, numberPosition(x + push, static_cast<int>(std::to_string(damage).size())));
}

// A knock-back is a short slide, not a jump.
void Enemy::slide(float dt) {
  if (knockLeft == 0) return;
  float step = std::min(std::fabs(knockLeft), kKnockSpeed * dt);
  if (knockLeft < 0) step = -step;
  setPositionX(getPositionX() + step);
  knockLeft -= step;
}

// Over its head, in the lowest of a few stacked places where it covers no number still showing
// (of this enemy or a neighbour), so that a flurry of hits stays readable; when a crowd's flurry
// fills that column, in a column a number's width to the left, then to the right. Never up under
// the HUD's panels.
Vec2 Enemy::numberPosition(float x, int digits) {
  static const Vec2 kStagger[] = {{0, 0}, {-30, 44}, {30, 88}, {0, 132}};
  constexpr int kPlaces = sizeof kStagger / sizeof kStagger[0];
  float head = getPositionY() + (healthBar ? healthBar->getPositionY() - getContentSize().height / 2 : 0);
  float highest = Director::getInstance()->getWinSize().height - kHudBand - kStagger[kPlaces - 1].y;
  Vec2 base(x, std::min(head + kNumberAboveBar, highest));
  // The size the number is drawn at: its digits' cells are redrawn at whole texels.
  Size size(digits * std::round(rules::kDigitWidth * kNumberScale), std::round(rules::kDigitHeight * kNumberScale));
  std::vector<Rect> showing;
  if (Node* parent = getParent()) {
    for (Node* child : parent->getChildren()) {
      if (child->getTag() == kNumberTag && child->getOpacity() > 0 && dynamic_cast<LabelAtlas*>(child)) {
        showing.push_back(child->getBoundingBox());
      }
    }
  }
  const float column = size.width + kNumberGap;
  for (float shift : {0.0f, -column, column}) {
    for (const Vec2& offset : kStagger) {
      Vec2 at = base + offset + Vec2(shift, 0);
      Rect box(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
      bool covers =
          std::any_of(showing.begin(), showing.end(), [&](const Rect& other) { return other.intersectsRect(box); });
      if (!covers) return at;
    }
  }
  return base + kStagger[numbersShown++ % kPlaces];
}

void Enemy::addFont(Node* parent, int number, Vec2 position) {
  if (!parent) return;
  LabelAtlas* label = damageNumber(std::to_string(number));
  if (!label) return;
  parent->addChild(label, depth::kNumbers, kNumberTag);
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->setPosition(position);
  // It rises, is read, fades and goes: the numbers of a long fight do not pile up unseen.
  label->runAction(MoveBy::create(1, Vec2(0, kNumberRise)));
  label->runAction(Sequence::create({DelayTime::create(0.5f), FadeOut::create(0.5f), RemoveSelf::create()}));
}

void Enemy::die() {
  if (actionState == kDead) return;
  stopAllActions();
  unschedule("shoot");
  AudioEngine::getInstance()->playEffect(rules::kEnemyDeathSound);
  runAction(Sequence::create({animateCached(name + "die"), DelayTime::create(2), Hide::create()}));
  actionState = kDead;
}

int Enemy::strikeEffect() const {
  bool shows = type == 7 || type == 8 || type == 10 || type == 11;
  return shows ? enemyEffectId(type + 10) : 0;
}

void Enemy::prepareEffects() const {
  if (int effect = strikeEffect()) Effect::prepare(effect);
  if (volley) TextureCache::getInstance()->addImage(volley->picture);
  damageNumber("");
}

void Enemy::attackEffect(bool mirrored, int effect, Vec2 hitOrigin, Vec2 position) {
  Effect::play(effect, mirrored, getParent(), hitOrigin, position);
}
