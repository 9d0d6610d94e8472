/*
 * Plays a one-shot frame animation at a point under a given parent. The static play makes a
 * short-lived factory object, has initEffect load the type's frames and note their names, then has
 * explode put up a sprite that removes itself. initEffect must come first, since explode reads the
 * names it sets.
 */
#include "battle/Effect.h"

#include "battle/FrameAnimation.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Frame names of each type: the prefix followed by 0 .. frames − 1 and ".png".
struct EffectSheet {
  const char* framePrefix;
  int frames;
};

// Row t − 1 serves type t: type 4 reads {"400", 4}, so its frames run from 4000.png to 4003.png.
const EffectSheet kSheets[Effect::kTypes] = {
    {"100", 6}, {"200", 6}, {"300", 7},  {"400", 4}, {"500", 5}, {"600", 6}, {"700", 8},
    {"800", 5}, {"900", 14}, {"1000", 10}, {"110", 3}, {"120", 7}, {"130", 6}, {"140", 4},
    {"150", 4}, {"160", 5}, {"170", 3},  {"180", 5}, {"190", 4},
};

}  // namespace

Effect* Effect::create() { return makeAutoreleased<Effect>(); }

void Effect::initEffect(int t) {
  type = t;
  // A type out of range loads nothing, which also keeps the table index within bounds.
  if (t < 1 || t > kTypes) return;
  const EffectSheet& sheet = kSheets[t - 1];
  std::string name = "effect" + std::to_string(t);
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist");
  firstFrame = std::string(sheet.framePrefix) + "0.png";
  animationName = name;
  cacheFrameAnimation(animationName, sheet.framePrefix, 0, sheet.frames - 1, 0.1f);
}

// The unnamed start point is ignored; `at` is in the parent's coordinates.
void Effect::explode(bool flip, Node* parent, Vec2, Vec2 at) {
  position = at;
  Sprite* sprite = Sprite::createWithSpriteFrameName(firstFrame);
  if (!sprite || !parent) return;
  parent->addChild(sprite);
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
