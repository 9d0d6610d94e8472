#include "fight/LevelUpShow.h"

#include <memory>
#include <string>

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/WeakRef.h"
#include "engine/resource/Caches.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "fight/DepthOrder.h"
#include "fight/FrameAnimation.h"
#include "rules/BattlePictures.h"
#include "rules/SheetNames.h"

using namespace engine;

namespace {

constexpr float kBurstFrameSeconds = 0.07f;
constexpr float kPlaqueAboveHead = 40;  // the plaque's middle over the top of the body
constexpr float kPlaqueRise = 50;       // how far it floats up while it shows
constexpr float kPlaqueSeconds = 1.6f;
constexpr float kPlaqueFadeSeconds = 0.5f;

// Behind the body, so that he stands in the light.
void playBurst(Node* body) {
  const std::string sheet = rules::kLevelUpSheet;
  prepareLevelUpShow();
  Sprite* burst = Sprite::createWithSpriteFrameName(rules::frameName(sheet, 1));
  Size size = body->getContentSize();
  burst->setPosition(size.width / 2, size.height / 2);
  body->addChild(burst, -1);
  burst->runAction(Sequence::create({animateCached(sheet), RemoveSelf::create()}));
}

// The plaque with "LV" and the number side by side, centred as one line on its right part.
Sprite* levelPlaque(int level) {
  Sprite* plaque = Sprite::create(rules::kLevelPlaque);
  plaque->setCascadeOpacityEnabled(true);
  Sprite* mark = Sprite::create(rules::kLevelMark);
  LabelAtlas* number = LabelAtlas::create(std::to_string(level), rules::kLevelDigits, rules::kLevelDigitWidth,
                                          rules::kLevelDigitHeight, '0');
  float left = rules::kLevelLineMiddle - (rules::kLevelMarkWidth + number->getContentSize().width) / 2;
  float bottom = (rules::kLevelPlaqueHeight - rules::kLevelDigitHeight) / 2.0f;
  mark->setAnchorPoint(Vec2(0, 0));
  mark->setPosition(left, bottom);
  number->setAnchorPoint(Vec2(0, 0));
  number->setPosition(left + rules::kLevelMarkWidth, bottom);
  plaque->addChild(mark);
  plaque->addChild(number);
  return plaque;
}

// Over his head on the field, above the numbers of the fight around him, and with him as he
// moves, floating up as it fades.
void showLevel(Node* body, int level) {
  Node* field = body->getParent();
  if (!field) return;
  Sprite* plaque = levelPlaque(level);
  field->addChild(plaque, depth::kLevelShow);
  WeakRef<Node> bearer(body);
  auto rise = std::make_shared<float>(0.0f);
  auto follow = [plaque, bearer, rise](float dt) {
    Node* over = bearer.get();
    if (!over) return;
    *rise += kPlaqueRise / kPlaqueSeconds * dt;
    Rect box = over->getBoundingBox();
    plaque->setPosition(box.getMidX(), box.getMaxY() + kPlaqueAboveHead + *rise);
  };
  follow(0);
  plaque->schedule(follow, "follow");
  plaque->runAction(Sequence::create({DelayTime::create(kPlaqueSeconds - kPlaqueFadeSeconds),
                                      FadeOut::create(kPlaqueFadeSeconds), RemoveSelf::create()}));
}

}  // namespace

void playLevelUpShow(Node* body, int level) {
  playBurst(body);
  showLevel(body, level);
}

void prepareLevelUpShow() {
  const std::string sheet = rules::kLevelUpSheet;
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::sheetPlist(sheet));
  cacheFrameAnimation(sheet, sheet, 1, rules::kLevelUpFrames, kBurstFrameSeconds);
}
