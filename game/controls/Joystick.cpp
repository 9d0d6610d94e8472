#include "controls/Joystick.h"

#include <cmath>

#include "controls/ScreenMetrics.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Degrees to radians as the stick has always measured them, with π taken as 3.14159; the
// battle's facing rule depends on "straight up" reading a little over 90.
constexpr double kRadiansPerDegree = 3.14159 / 180;
// The picture of the dock, the stick and the ball, each the only child of its node.
constexpr int kImageTag = 0;
const char kTimerKey[] = "timerUpdate";

}  // namespace

Joystick::Joystick(int ballRadius, int moveAreaRadius, bool followTouch, bool canVisible, bool autoHide,
                   bool hasAnimation)
    : ballRadius(ballRadius),
      moveAreaRadius(moveAreaRadius),
      followTouch(followTouch),
      canVisible(canVisible),
      autoHide(autoHide),
      hasAnimation(hasAnimation) {}

Joystick* Joystick::create(int ballRadius, int moveAreaRadius, bool followTouch, bool canVisible, bool autoHide,
                           bool hasAnimation) {
  return makeAutoreleased<Joystick>(ballRadius, moveAreaRadius, followTouch, canVisible, autoHide, hasAnimation);
}

bool Joystick::init() {
  if (!Layer::init()) return false;
  // The bottom-left 270 × 270 square of the screen.
  touchRect = Rect(0, 0, 270, 270);
  touchRadius = 0;
  dock = Node::create();
  stick = Node::create();
  ball = Node::create();
  addChild(dock);
  addChild(stick);
  addChild(ball);
  if (!canVisible || autoHide) setShown(false);
  addTouchListener();
  return true;
}

void Joystick::addTouchListener() {
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* touch) { return touchBegan(touch); };
  listener->onTouchMoved = [this](Touch* touch) { touchMoved(touch); };
  listener->onTouchEnded = [this](Touch* touch) { touchEnded(touch); };
  // A cancelled touch is gone as surely as a lifted one; without this the knob would stay
  // pushed and the hero would run on with no finger on the stick.
  listener->onTouchCancelled = [this](Touch* touch) { touchEnded(touch); };
  // Tied to the layer, just above its dock in drawing order; the dock itself may be hidden.
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// ---- pictures -------------------------------------------------------------------------------

void Joystick::replaceImage(Node* holder, const std::string& file) {
  holder->removeChildByTag(kImageTag);
  holder->addChild(Sprite::create(file), 0, kImageTag);
}

void Joystick::setBallTexture(const std::string& file) {
  replaceImage(ball, file);
  ball->setScale(horizontalCorrection(), 1);
}

void Joystick::setDockTexture(const std::string& file) {
  replaceImage(dock, file);
  dock->setScale(horizontalCorrection(), 1);
}

void Joystick::setStickTexture(const std::string& file) {
  replaceImage(stick, file);
  Node* image = stick->getChildByTag(kImageTag);
  float width = image->getContentSize().width;
  // From the node's origin to the right, so that scaling stretches it toward the knob.
  image->setPosition(width / 2, 0);
  stick->setScaleX(width > 0 ? ballOffset.length() / width : 0);
}

void Joystick::setHitAreaWithRadius(int radius) {
  touchRect = Rect(0, 0, 0, 0);
  touchRadius = radius;
}

void Joystick::setHitAreaWithRect(const Rect& rect) {
  touchRect = rect;
  touchRadius = 0;
}

void Joystick::setShown(bool shown) {
  dock->setVisible(shown);
  stick->setVisible(shown);
  ball->setVisible(shown);
}

bool Joystick::isShown() const { return dock->isVisible(); }

// ---- touches --------------------------------------------------------------------------------

Vec2 Joystick::worldCentre() const { return getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition(); }

bool Joystick::containsTouchLocation(Touch* touch) const {
  Vec2 p = touch->getLocation();
  if (touchRadius > 0 && p.distance(worldCentre()) < static_cast<float>(touchRadius)) return true;
  if (touchRect.size.width > 0 && touchRect.size.height > 0) {
    return touchRect.getMinX() < p.x && p.x < touchRect.getMaxX() && touchRect.getMinY() < p.y &&
           p.y < touchRect.getMaxY();
  }
  return false;
}

bool Joystick::touchBegan(Touch* touch) {
  if (!containsTouchLocation(touch)) return false;
  // A finger on the stick takes it over from the keys: the keys' hold ends first.
  if (steered) releaseSteering();
  heldByTouch = true;
  onTouchBegans(touch->getLocation());
  return true;
}

void Joystick::touchMoved(Touch* touch) {
  if (active) updateTouchPoint(touch->getLocation());
}

void Joystick::touchEnded(Touch* touch) {
  if (!heldByTouch) return;
  heldByTouch = false;
  endHold();
}

void Joystick::onTouchBegans(Vec2 location) {
  ballOffset = location;
  active = true;
  if (autoHide && canVisible) setShown(true);
  // Only a finger carries the stick along; keys push the knob of a stick that stays put.
  if (followTouch && heldByTouch) setPosition(getParent() ? getParent()->convertToNodeSpace(location) : location);
  ball->stopAllActions();
  updateTouchPoint(location);
  startTimer();
}

void Joystick::updateTouchPoint(Vec2 location) {
  Vec2 delta = location - worldCentre();
  float distance = delta.length();
  float limit = knobTravel();
  ballOffset = limit < distance ? delta.normalized() * limit : delta;
  ball->setPosition(ballOffset);
  Vec2 knob = ball->getPosition();
  angle = static_cast<float>(std::atan2(knob.y, knob.x) / kRadiansPerDegree);
  power = knob.length() / limit;
  double radians = angle * kRadiansPerDegree;
  directionVector = Vec2(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
  if (Node* image = stick->getChildByTag(kImageTag)) {
    float width = image->getContentSize().width;
    if (width > 0) stick->setScaleX(knob.length() / width);
  }
  stick->setRotation(-angle);
}

void Joystick::endHold() {
  if (!active) return;
  if (autoHide && canVisible) setShown(false);
  active = false;
  stopTimer();
  resetTexturePosition();
}

void Joystick::resetTexturePosition() {
  ballOffset = Vec2(0, 0);
  power = 0;
  angle = 0;
  stick->setPosition(0, 0);
  stick->setScaleX(0);
  if (!autoHide && canVisible && hasAnimation) {
    ball->runAction(EaseElasticOut::create(MoveTo::create(0.5f, Vec2(0, 0)), 0.3f));
  } else {
    ball->setPosition(0, 0);
  }
}

void Joystick::startTimer() {
  if (delegate) delegate->onJoystickActivated(this);
  schedule([this](float dt) { timerUpdate(dt); }, kTimerKey);
}

void Joystick::stopTimer() {
  if (delegate) delegate->onJoystickDeactivated(this);
  unschedule(kTimerKey);
}

void Joystick::timerUpdate(float dt) {
  if (delegate) delegate->onJoystickUpdate(this, angle, directionVector, power);
}

// ---- steering without a finger --------------------------------------------------------------

void Joystick::steer(Vec2 push) {
  if (heldByTouch) return;
  Vec2 location = worldCentre() + push * knobTravel();
  if (steered) {
    updateTouchPoint(location);
    return;
  }
  steered = true;
  onTouchBegans(location);
}

void Joystick::releaseSteering() {
  if (!steered) return;
  steered = false;
  endHold();
}
