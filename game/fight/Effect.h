#pragma once
#include <string>

#include "engine/scene/Node.h"

// One-shot battle animations (slashes, sparks, blasts) of nineteen types. An Effect is a
// short-lived factory: prepared for a type, it plays a sprite on a parent node that removes
// itself when its animation has run; the Effect itself never joins the scene.
class Effect : public engine::Node {
 public:
  static Effect* create();
  // Loads the type's sheet and (re)builds its animation; types outside 1..19 do nothing more.
  void initEffect(int type);
  // Plays the effect at `at` on `parent`, mirrored when `flip`. `from` is not used.
  void explode(bool flip, engine::Node* parent, engine::Vec2 from, engine::Vec2 at);
  static void killSprite(engine::Node* node);
  // Creates, prepares and plays an effect of `type` in one go, as the attack code does.
  static void play(int type, bool flip, engine::Node* parent, engine::Vec2 from, engine::Vec2 at);
  // Loads the type's sheet and animation now, so that its first play loads nothing.
  static void prepare(int type);

  int getType() const { return type; }
  const std::string& getFirstFrame() const { return firstFrame; }
  const std::string& getAnimationName() const { return animationName; }
  engine::Vec2 getEffectPosition() const { return position; }

 private:
  int type = 0;
  std::string firstFrame;
  std::string animationName;
  engine::Vec2 position;
};
