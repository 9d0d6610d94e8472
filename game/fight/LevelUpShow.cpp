#include "fight/LevelUpShow.h"

#include <string>

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/resource/Caches.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "fight/FrameAnimation.h"
#include "rules/BattlePictures.h"
#include "rules/SheetNames.h"

using namespace engine;

namespace {

constexpr float kBurstFrameSeconds = 0.07f;
constexpr float kMarkAboveHead = 24;   // the level's baseline over the top of the body
constexpr float kMarkRise = 56;        // how far the level floats up while it shows
constexpr float kMarkSeconds = 1.5f;
constexpr float kMarkFadeSeconds = 0.5f;

// Behind the body, so that he stands in the light.
void playBurst(Node* body) {
  const std::string sheet = rules::kLevelUpSheet;
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::sheetPlist(sheet));
  cacheFrameAnimation(sheet, sheet, 1, rules::kLevelUpFrames, kBurstFrameSeconds);
  Sprite* burst = Sprite::createWithSpriteFrameName(rules::frameName(sheet, 1));
  if (!burst) return;
  Size size = body->getContentSize();
  burst->setPosition(size.width / 2, size.height / 2);
  body->addChild(burst, -1);
  burst->runAction(Sequence::create({animateCached(sheet), RemoveSelf::create()}));
}

// "LV" and the number, side by side and centred as one line.
Node* levelLine(int level) {
  Node* line = Node::create();
  line->setCascadeOpacityEnabled(true);
  Sprite* mark = Sprite::create(rules::kLevelMark);
  LabelAtlas* number = LabelAtlas::create(std::to_string(level), rules::kLevelDigits, rules::kLevelDigitWidth,
                                          rules::kLevelDigitHeight, '0');
  float markWidth = mark->getContentSize().width;
  float numberWidth = number->getContentSize().width;
  float left = -(markWidth + numberWidth) / 2;
  mark->setAnchorPoint(Vec2(0, 0));
  mark->setPosition(left, 0);
  number->setAnchorPoint(Vec2(0, 0));
  number->setPosition(left + markWidth, (mark->getContentSize().height - rules::kLevelDigitHeight) / 2);
  line->addChild(mark);
  line->addChild(number);
  return line;
}

}  // namespace

void playLevelUpShow(Node* body, int level) {
  if (!body) return;
  playBurst(body);
  Node* line = levelLine(level);
  Size size = body->getContentSize();
  line->setPosition(size.width / 2, size.height + kMarkAboveHead);
  body->addChild(line, 1);
  line->runAction(MoveBy::create(kMarkSeconds, Vec2(0, kMarkRise)));
  line->runAction(Sequence::create({DelayTime::create(kMarkSeconds - kMarkFadeSeconds),
                                    FadeOut::create(kMarkFadeSeconds), RemoveSelf::create()}));
}
