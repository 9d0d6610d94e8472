#include "fight/Effect.h"

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Sprite.h"
#include "fight/DepthOrder.h"
#include "fight/FrameAnimation.h"
#include "rules/ArtworkFacing.h"
#include "rules/EffectSheets.h"
#include "rules/SheetNames.h"

using namespace engine;

// Callers pass `flip` for an attack to the left.
static_assert(rules::kEffectArtFacesRight, "effects are drawn pointing right");

Effect* Effect::create() { return makeAutoreleased<Effect>(); }

void Effect::initEffect(int t) {
  type = t;
  if (!rules::isEffectType(t)) return;
  const rules::EffectSheet& sheet = rules::effectSheet(t);
  std::string name = rules::effectSheetName(t);
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::sheetPlist(name));
  firstFrame = rules::effectFrame(t, 0);
  animationName = name;
  cacheFrameAnimation(animationName, sheet.framePrefix, 0, sheet.frames - 1, 0.1f);
}

void Effect::explode(bool flip, Node* parent, Vec2, Vec2 at) {
  position = at;
  Sprite* sprite = Sprite::createWithSpriteFrameName(firstFrame);
  if (!sprite || !parent) return;
  // Over the bodies, which stand in depth order: a blow's flash shows on whoever it meets.
  parent->addChild(sprite, depth::kEffects);
  sprite->setFlippedX(flip);
  sprite->setPosition(at);
  // The sprite outlives this factory, so its end must not call back into it.
  sprite->runAction(Sequence::create({animateCached(animationName), CallFuncN::create(&Effect::killSprite)}));
}

void Effect::killSprite(Node* node) { node->removeFromParent(); }

void Effect::play(int type, bool flip, Node* parent, Vec2 from, Vec2 at) {
  Effect* effect = create();
  effect->initEffect(type);
  effect->explode(flip, parent, from, at);
}

void Effect::prepare(int type) { create()->initEffect(type); }
