/*
 * Turns the hero's attacks into swings, hit boxes and effects, and keeps his hit points and action
 * state. The totals come from the shared GameData record and are worked into one damage figure per
 * skill, both at construction and at each level-up. An attack picks its row of the move table, and
 * the common path plays the animation and hands the caller a hit box carrying the damage. Blows
 * taken only lower the hit points; the next update finds them gone and starts the death. The
 * action state links these parts: it decides which attacks are refused and what the end of a swing
 * does.
 */
#include "combatants/Hero.h"

#include <algorithm>
#include <cstdint>

#include "data/GameData.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/resource/Caches.h"
#include "fight/Bullet.h"
#include "fight/Effect.h"
#include "fight/FrameAnimation.h"
#include "fight/LevelUpShow.h"
#include "fight/RuleBoxes.h"
#include "rules/ArtworkFacing.h"
#include "rules/BattlePictures.h"
#include "rules/HeroSheet.h"
#include "rules/MeleeReach.h"
#include "rules/SheetNames.h"
#include "rules/Sounds.h"

using namespace engine;

// One attack of the table: its state, animation, hit box (offset from the hero's corner when
// facing right, and size), where its effect plays, and which effect.
struct Hero::Move {
  // In the table this is the row's index plus 3, so skill 6 puts him in state 9. The refusal of a
  // repeated attack compares against it.
  int state;
  const char* animation;
  rules::Box box;
  Vec2 effectOffset;
  int effectKind;  // kNoEffect for the flying arrow, which has none
  bool refusedWhileRunning;
  bool firesArrow;
};

namespace {
constexpr int kNoEffect = -1;
}  // namespace

// The basic attack, then skill attacks 1 to 9.
const Hero::Move Hero::kMoves[] = {
    {3, "attack0", rules::kBasicSwing, Vec2(150, 0), 0, false, false},
    {4, "attack1", {0, -50, 200, 100}, Vec2(100, 0), 1, false, false},
    {5, "attack1", {50, -80, 200, 200}, Vec2(150, 40), 2, false, false},
    {6, "attack2", {50, -50, 300, 100}, Vec2(100, 20), 3, false, false},
    {7, "attack4", {0, -80, 300, 200}, Vec2(150, 20), 4, true, false},
    {8, "attack3", {0, -120, 300, 250}, Vec2(150, 20), 5, false, false},
    {9, "attack3", {40, 0, 150, 100}, Vec2(0, 0), kNoEffect, false, true},
    {10, "attack4", {0, -150, 250, 300}, Vec2(100, 20), 7, false, false},
    {11, "attack3", {0, -100, 200, 200}, Vec2(100, 20), 8, false, false},
    {12, "attack4", {-100, -150, 400, 300}, Vec2(100, 20), 9, false, false},
};

namespace {

// The battle mirrors the hero whenever he faces right.
static_assert(!rules::kHeroArtFacesRight, "the hero is drawn facing left");

// name, frame prefix, last frame, delay; built in this order.
struct HeroAnimation {
  const char* name;
  const char* prefix;
  int frames;
  float delay;
};
// The basic attack borrows the first frames of attack1's sequence but shows them at 0.1 s each
// instead of 0.08.
const HeroAnimation kAnimations[] = {
    {"run", rules::kHeroRun.prefix, rules::kHeroRun.frames, 0.1f},
    {"idle", rules::kHeroIdle.prefix, rules::kHeroIdle.frames, 0.1f},
    {"attack1", rules::kHeroAttack1.prefix, rules::kHeroAttack1.frames, 0.08f},
    {"attack2", rules::kHeroAttack2.prefix, rules::kHeroAttack2.frames, 0.1f},
    {"attack3", rules::kHeroAttack3.prefix, rules::kHeroAttack3.frames, 0.1f},
    {"attack4", rules::kHeroAttack4.prefix, rules::kHeroAttack4.frames, 0.1f},
    {"attack0", rules::kHeroAttack1.prefix, rules::kBasicAttackFrames, 0.1f},
    {"die", rules::kHeroDie.prefix, rules::kHeroDie.frames, 0.1f},
};

// The product is taken in 64 bits so that a large attack value cannot overflow before the
// division, which drops the fraction: 35 at 150 percent gives 5250 / 100 = 52.
int percentOf(int value, int64_t percent, int divisor) { return clampToInt(int64_t{value} * percent / divisor); }

// Effect shown for each attack kind of the hero.
int heroEffectId(int kind) {
  // Indexed by the move table's effect kind: kind 2, which skill 2 shows, plays effect 16.
  static const int kIds[] = {18, 19, 16, 3, 7, 1, 6, 12, 14, 8};
  if (kind >= 0 && kind <= 9) return kIds[kind];
  if (kind >= 10 && kind <= 19) return kind;
  return 1;
}

}  // namespace

Hero::Hero(int kind) : kind(kind) {
  takeTotals();
  hp = maxhp;
}

// Leaves the current hit points alone; both callers fill them up afterwards, once the new maximum
// is known.
void Hero::takeTotals() {
  HeroType record = GameData::shareGameData()->getHero();
  maxhp = record.hp;
  ap = record.ap;
  computeSkillDamage();
}

Hero* Hero::initHero(int kind) {
  Hero* hero = makeAutoreleased<Hero>(kind);
  hero->setAnchorPoint(Vec2(0, 0));
  // Only kind 1 gets a sheet, animations and a first picture here. The art faces left, so the flip
  // starts him facing right.
  if (kind == 1) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::sheetPlist(rules::kHeroSheet),
                                                             rules::sheetTexture(rules::kHeroSheet));
    hero->initWithKind();
    hero->setSpriteFrame(rules::frameName(rules::kHeroRun.prefix, 1));
    hero->setFlippedX(true);
  }
  return hero;
}

// The skills' damage was worked out with the totals.
void Hero::initWithKind() { buildAnimations(); }

void Hero::buildAnimations() {
  for (const HeroAnimation& a : kAnimations) cacheFrameAnimation(a.name, a.prefix, 1, a.frames, a.delay);
}

// Must run after the attack total is set, since each figure is a share of it. A skill without a
// row in GameData keeps the figure it had.
void Hero::computeSkillDamage() {
  for (const tagServerSkillInfo& skill : GameData::shareGameData()->GetSkillInfo()) {
    if (skill.type < 1 || skill.type > kSkillAttacks) continue;
    // The arrow's share is divided once more, in the same division, so that rounding happens only
    // once.
    int divisor = 100 * (skill.type == rules::kArrowSkill ? rules::kArrowShareDivisor : 1);
    attacks[skill.type - 1] = percentOf(ap, rules::skillPercent(skill.ap, skill.level), divisor);
  }
}

void Hero::update(float dt) {
  // Death starts here and not in the blow itself, so for a moment his hit points can be gone while
  // his state is not yet kDead.
  if (hp <= 0 && actionState != kDead) die();
  attackCooldown -= dt;
  sinceHurtSound += dt;
}

RefPtr<Bullet> Hero::attack() {
  // During a run the state stays kRunning, so the state test does not hold back a second swing;
  // the half-second cooldown does.
  const Move& move = kMoves[0];
  // A fallen hero does not get up to swing.
  if (actionState == kDead || actionState == move.state || attackCooldown > 0) return nullptr;
  attackCooldown = 0.5f;
  return perform(move, percentOf(ap, rules::kBasicAttackPercent, 100));
}

RefPtr<Bullet> Hero::attack1() { return skill(1); }
RefPtr<Bullet> Hero::attack2() { return skill(2); }
RefPtr<Bullet> Hero::attack3() { return skill(3); }
RefPtr<Bullet> Hero::attack4() { return skill(4); }
RefPtr<Bullet> Hero::attack5() { return skill(5); }
RefPtr<Bullet> Hero::attack6() { return skill(6); }
RefPtr<Bullet> Hero::attack7() { return skill(7); }
RefPtr<Bullet> Hero::attack8() { return skill(8); }
RefPtr<Bullet> Hero::attack9() { return skill(9); }

// Takes n from 1 to 9: row 0 of the table is the basic attack, while the damage figures start at
// skill 1, hence n - 1. A refusal returns null.
RefPtr<Bullet> Hero::skill(int n) {
  const Move& move = kMoves[n];
  bool refused = actionState == kDead || actionState == move.state ||
                 (move.refusedWhileRunning && actionState == kRunning);
  return refused ? nullptr : perform(move, attacks[n - 1]);
}

// From a run the swing shows while he runs on: it leaves his running state alone, and the battle
// takes the run's steps up again once the swing has played. From standing it is his state until
// it ends.
RefPtr<Bullet> Hero::perform(const Move& move, int damage) {
  // Also drops an earlier swing together with its closing callback, which would otherwise cut this
  // one short by going idle.
  stopAllActions();
  if (actionState != kRunning) actionState = move.state;
  Action* swing = runAction(Sequence::create({animateCached(move.animation), CallFuncN::create([this](Node* n) {
    if (actionState != kRunning) idle(n);
  })}));
  swing->setTag(kSwingTag);
  // Set before the boxes are worked out, because ahead() reads it to choose the side.
  direction = isFlippedX() ? kFacingRight : kFacingLeft;
  Vec2 at = getPosition();
  Rect hit = engineRect(rules::swingFrom(ruleBox(bodyBox()), direction == kFacingRight, move.box));
  if (move.effectKind != kNoEffect) {
    Vec2 effectAt(ahead(move.effectOffset.x), at.y + move.effectOffset.y);
    attackEffect(direction == kFacingLeft, move.effectKind, hit.origin, effectAt);
  }
  // The arrow skill yields two things: an arrow, put on the stage here, and the hit box returned
  // like any other move's.
  if (move.firesArrow) fireArrow();
  return Bullet::createHitBox(true, 1.0f, 1.0f, damage, hit, direction);
}

// Sends an empty box through the same mirroring as the hit boxes, so that effects and arrows
// change sides exactly as the swing does.
float Hero::ahead(float offset) const {
  return rules::swingFrom(ruleBox(bodyBox()), direction == kFacingRight, {offset, 0, 0, 0}).x;
}

// The tag is how a swing made on the run can be told, as the state then still says running.
bool Hero::swingShows() const { return getActionByTag(kSwingTag) != nullptr; }

Vec2 Hero::bodyCentre() const {
  Rect body = bodyBox();
  return Vec2(body.getMidX(), body.getMidY());
}

// Across it follows the body, not the picture's corner where his position lies; enemies measure
// their distance to him from this point.
Vec2 Hero::groundPoint() const { return Vec2(bodyBox().getMidX(), getPositionY()); }

void Hero::fireArrow() {
  Vec2 at = getPosition();
  Vec2 from(ahead(0), at.y);
  Vec2 to(ahead(1200), at.y + 20);
  Bullet* arrow = Bullet::create(from, to, rules::kHeroArrow, 1, attacks[5]);
  play_bullet->addObject(arrow);
  if (getParent()) getParent()->addChild(arrow, arrow->getZOrder(), 901);
  arrow->setPosition(from);
}

void Hero::prepareEffects(const std::vector<int>& skills) {
  std::vector<int> moves = {0};
  for (int skill : skills) {
    // Numbers outside the table are skipped, since each one kept is used as an index below.
    if (skill >= 1 && skill <= kSkillAttacks) moves.push_back(skill);
  }
  for (int move : moves) {
    if (kMoves[move].effectKind != kNoEffect) Effect::prepare(heroEffectId(kMoves[move].effectKind));
    if (kMoves[move].firesArrow) TextureCache::getInstance()->addImage(rules::kHeroArrow);
  }
  prepareLevelUpShow();
}

void Hero::attackEffect(bool mirrored, int effectKind, Vec2 hitOrigin, Vec2 position) {
  Effect::play(heroEffectId(effectKind), mirrored, getParent(), hitOrigin, position);
}

// The kind of blow picks which of his two defences counts. The push is ignored: he is not knocked
// back.
void Hero::hurt(rules::Hit hit, int damage, float) {
  HeroType record = GameData::shareGameData()->getHero();
  int defence = rules::defenceAgainst(hit) == rules::Defence::Magic ? record.magic : record.defend;
  hp = addClamped(hp, -rules::heroLoss(damage, defence, randomInt()));
  // A crowd's blows come in quick succession: a few cries a second say it well enough.
  if (sinceHurtSound < kHurtSoundGap) return;
  sinceHurtSound = 0;
  engine::AudioEngine::getInstance()->playEffect(rules::kHeroIsHitSound);
}

// Gives back half the maximum, capped at full: at 200 of 300, 200 + 150 is cut to 300.
void Hero::addHP(int) { hp = std::min(addClamped(hp, maxhp / 2), maxhp); }

void Hero::levelUp() {
  // Rereads the record, so GameData must already hold the new level's totals when this is called.
  takeTotals();
  hp = maxhp;
  playLevelUpShow(this, GameData::shareGameData()->getlevel());
}

void Hero::die() {
  if (actionState == kDead) return;
  // Clears a swing in progress too; its callback would otherwise set him idle and stand him up
  // again.
  stopAllActions();
  runAction(animateCached("die"));
  actionState = kDead;
}

void Hero::idle(Node*) {
  // Keeps repeated calls from restarting the loop at its first frame.
  if (actionState == kIdle) return;
  stopAllActions();
  runAction(RepeatForever::create(animateCached("idle")));
  actionState = kIdle;
}
