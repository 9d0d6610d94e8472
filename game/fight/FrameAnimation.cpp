/*
 * Builds animations from cached sprite frames and makes actions that play them. The two functions
 * meet only in the animation cache, by name, so cacheFrameAnimation() has to run before
 * animateCached() can find its animation.
 */
#include "fight/FrameAnimation.h"

#include <vector>

#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/resource/Caches.h"
#include "rules/SheetNames.h"

using namespace engine;

Animation* cacheFrameAnimation(const std::string& name, const std::string& prefix, int first, int last,
                               float delay) {
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  std::vector<SpriteFrame*> found;
  for (int n = first; n <= last; ++n) {
    std::string frameName = rules::frameName(prefix, n);
    SpriteFrame* frame = frames->getSpriteFrameByName(frameName);
    if (frame) {
      found.push_back(frame);
    } else {
      // The gap closes up: four frames found out of five at 0.1 s run 0.4 s.
      reportMissingAsset(frameName);
    }
  }
  Animation* animation = Animation::create(found, delay, 1);
  AnimationCache::getInstance()->addAnimation(animation, name);
  return animation;
}

Animate* animateCached(const std::string& name) {
  return Animate::create(AnimationCache::getInstance()->getAnimation(name));
}
