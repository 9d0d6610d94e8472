/*
 * Runs a round skill button that fires on release and then blocks itself for a cooldown. A touch
 * passes from doSkillTouchBegin() through an optional hold timer to doSkillTouchEnd(), which calls
 * the callbacks and starts the cooldown. The radial mask over the picture is both display and
 * clock: its percentage is the share of the cooldown still to run. skillCD refuses new touches
 * until cooldownEnded() clears it, and touchIgnored keeps one touch from firing twice.
 */
#include "controls/SkillButton.h"

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/resource/Caches.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

const char kHoldTimerKey[] = "SCHEDULE_SKILL_UPDATE_TIME";
constexpr float kHoldStep = 0.1f;
// The cooldown picture made from the skill's own picture when it has none of its own.
const Color3B kCoolTint(64, 64, 64);

// Seconds kept to whole milliseconds, so that sums of 0.1 s steps compare as they read.
float toMilliseconds(float seconds) { return static_cast<int>(seconds * 1000 + 0.5f) / 1000.0f; }

}  // namespace

SkillButton* SkillButton::create(const std::string& normalImage, const std::string& coolImage, float coolTime) {
  return makeAutoreleased<SkillButton>(&SkillButton::initWithImages, normalImage, coolImage, coolTime);
}

bool SkillButton::initWithImages(const std::string& normalImage, const std::string& coolImage, float coolTime) {
  if (!Node::init()) return false;
  skillCoolTime = coolTime;
  // The normal picture goes first, because a skill without a cooldown picture gets a tinted copy
  // made from its name.
  setupNormalImage(normalImage);
  setupCoolImage(coolImage);
  addTouchListener();
  return true;
}

Sprite* SkillButton::spriteNamed(const std::string& name) {
  // A frame already in the cache is preferred; otherwise the name is taken as an image file.
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
    return Sprite::createWithSpriteFrame(frame);
  }
  return Sprite::create(name);
}

void SkillButton::setupNormalImage(const std::string& name) {
  normalImageName = name;
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!normalSprite) {
    normalSprite = spriteNamed(name);
    addChild(normalSprite, 0);
  } else if (frame) {
    normalSprite->setSpriteFrame(frame);
  } else {
    normalSprite->setTexture(TextureCache::getInstance()->addImage(name));
  }
  setContentSize(normalSprite->getContentSize());
  if (coolImageName.empty()) setupCoolImage("");
}

void SkillButton::setupCoolImage(const std::string& name) {
  coolImageName = name;
  Sprite* sprite = nullptr;
  if (!name.empty()) {
    sprite = spriteNamed(name);
  } else {
    sprite = spriteNamed(normalImageName);
    sprite->setColor(kCoolTint);
  }
  if (coolMask) {
    coolMask->setSprite(sprite);
    return;
  }
  coolMask = ProgressTimer::create(sprite);
  coolMask->setType(ProgressTimer::Type::Radial);
  coolMask->setReverseDirection(true);
  coolMask->setPercentage(0);
  addChild(coolMask, 1);
}

void SkillButton::addTouchUpdateCallback(TimeCallback callback, float interval) {
  // The hold timer ticks every 0.1 s and cannot serve a shorter interval. Such a call changes
  // nothing, and an earlier callback stays in force.
  if (interval < kHoldStep) return;
  touchUpdateCallback = std::move(callback);
  updateInterval = interval;
}

void SkillButton::addTouchListener() {
  auto* listener = EventListenerTouchOneByOne::create();
  // A touch this button accepts may still reach other listeners beneath it.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](Touch* touch) { return doSkillTouchBegin(touch->getLocation()); };
  listener->onTouchMoved = [this](Touch* touch) { doSkillTouchMoved(touch->getLocation()); };
  listener->onTouchEnded = [this](Touch* touch) { doSkillTouchEnd(touch->getLocation()); };
  listener->onTouchCancelled = [this](Touch* touch) { doSkillTouchEnd(touch->getLocation()); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// ---- touches --------------------------------------------------------------------------------

bool SkillButton::isNear(Vec2 p, float factor) const {
  Size size = normalSprite->getContentSize();
  float w = size.width * factor, h = size.height * factor;
  // The touch is in world coordinates and the position in the parent's, so the two agree only
  // while the parent sits unscaled at the origin.
  Vec2 centre = getPosition();
  return Rect(centre.x - w / 2, centre.y - h / 2, w, h).containsPoint(p);
}

// The picture is round: a touch on the corners of its box belongs to whatever lies there.
bool SkillButton::isOnPicture(Vec2 p) const {
  Size size = normalSprite->getContentSize();
  Vec2 centre = getPosition();
  return Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height).ellipseContainsPoint(p);
}

bool SkillButton::doSkillTouchBegin(Vec2 p) {
  if (!isOnPicture(p) || !skillEnable || skillCD) {
    touchIgnored = true;
    return false;
  }
  if (updateEnable) {
    unschedule(kHoldTimerKey);
    pressTime = 0;
    updateElapsed = 0;
    schedule([this](float dt) { holdUpdate(dt); }, kHoldStep, kHoldTimerKey);
  }
  if (touchBeginCallback) touchBeginCallback(0);
  touchIgnored = false;
  return true;
}

void SkillButton::doSkillTouchMoved(Vec2 p) {
  if (touchIgnored) return;
  // Sliding the finger off the button fires it at once.
  if (!isNear(p, 1.2f)) doSkillTouchEnd(p);
}

void SkillButton::doSkillTouchEnd(Vec2 p) {
  if (touchIgnored) return;
  unschedule(kHoldTimerKey);
  // Saved before the reset so that both callbacks receive the length of the press.
  float held = pressTime;
  updateElapsed = 0;
  pressTime = 0;
  if (touchEndCallback) touchEndCallback(held);
  if (clickCallback) clickCallback(held);
  startSkillCDAction();
  // After a slide off the button the real lift of the finger still arrives, and this makes it do
  // nothing.
  touchIgnored = true;
}

// Every 0.1 s step of a hold counts toward the hold-update interval.
void SkillButton::holdUpdate(float dt) {
  pressTime = toMilliseconds(pressTime + dt);
  if (!touchUpdateCallback) return;
  updateElapsed = toMilliseconds(updateElapsed + dt);
  // Counting restarts from 0, without carrying a remainder. With 0.1 s steps an interval of 0.25
  // fires at 0.3, 0.6 and 0.9.
  if (updateElapsed >= updateInterval) {
    touchUpdateCallback(pressTime);
    updateElapsed = 0;
  }
}

// ---- cooldown -------------------------------------------------------------------------------

void SkillButton::runCooldown(float seconds) {
  coolMask->runAction(Sequence::create({ProgressTo::create(seconds, 0), CallFunc::create([this] { cooldownEnded(); })}));
}

void SkillButton::cooldownEnded() {
  // Cleared before the callback, which thus finds the cooldown already over.
  skillCD = false;
  if (cdEndCallback) cdEndCallback();
}

void SkillButton::startSkillCDAction() {
  // Drops a countdown still under way, whose end would otherwise release the new cooldown early.
  coolMask->stopAllActions();
  if (skillCoolTime > 0) {
    skillCD = true;
    coolMask->setPercentage(100);
    runCooldown(skillCoolTime);
  } else {
    coolMask->setPercentage(0);
    cooldownEnded();
  }
}

void SkillButton::resetSkillCDAction() {
  if (!skillCD) return;
  coolMask->stopAllActions();
  coolMask->setPercentage(0);
  cooldownEnded();
}

void SkillButton::reduceSkillCDTimeAction(float seconds) {
  if (!skillCD) return;
  coolMask->stopAllActions();
  // With 60 percent left of 10 s, taking off 2 s leaves 4 s: the mask jumps to 40 and runs down
  // from there.
  float remaining = coolMask->getPercentage() / 100 * skillCoolTime - seconds;
  if (remaining <= 0) {
    // Relies on skillCD still being set, or the reset would return without ending the cooldown.
    resetSkillCDAction();
    return;
  }
  coolMask->setPercentage(remaining * (100 / skillCoolTime));
  runCooldown(remaining);
}

void SkillButton::setSkillEnable(bool enable) {
  if (enable == skillEnable) return;
  skillEnable = enable;
  // Enabling does not clear the skillCD set by the lock below, so touches stay refused until the
  // cooldown state is ended.
  if (enable) return;
  // Locked until a reset or a new cooldown.
  coolMask->stopAllActions();
  coolMask->setPercentage(100);
  skillCD = true;
}
