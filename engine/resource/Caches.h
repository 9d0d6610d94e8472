#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/resource/Animation.h"
#include "engine/resource/SpriteFrame.h"
#include "engine/resource/Texture2D.h"

namespace engine {

// The caches below hold what they store until purged. They are never destroyed, because
// textures must go before the device that made them, which purgeCaches() sees to.

// Textures by asset name. A missing or broken picture is reported once and replaced by the
// placeholder texture, so the game goes on and the gap is visible.
class TextureCache {
 public:
  static TextureCache* getInstance();
  // `use` counts when the picture is first loaded.
  Texture2D* addImage(const std::string& name, TextureUse use = TextureUse::Picture);
  // Like addImage, but nullptr instead of the placeholder.
  Texture2D* findImage(const std::string& name);
  Texture2D* placeholder();
  void removeAllTextures();

 private:
  Texture2D* load(const std::string& name, TextureUse use, bool reportMissing);
  std::map<std::string, RefPtr<Texture2D>> textures_;
  RefPtr<Texture2D> placeholder_;
};

// Frames of the sprite sheets loaded so far, by frame name. Loading a sheet twice is free.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  // `textureName` may be empty: the sheet then names its own texture, beside the plist.
  bool addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName = "");
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrames();

 private:
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::set<std::string> loadedSheets_;
};

// Animations by name; adding under a taken name replaces the old one.
class AnimationCache {
 public:
  static AnimationCache* getInstance();
  void addAnimation(Animation* animation, const std::string& name);
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAllAnimations();

 private:
  std::map<std::string, RefPtr<Animation>> animations_;
};

// Empties the three caches (scene teardown of the whole engine, device change).
void purgeCaches();

}  // namespace engine
