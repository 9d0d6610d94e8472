#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/resource/Animation.h"
#include "engine/resource/SpriteFrame.h"
#include "engine/resource/Texture2D.h"

namespace engine {

// The caches below hold what they store until swept or purged. They are never destroyed,
// because textures must go before the device that made them, which purgeCaches() sees to.

// Every request to the caches (a load, a look-up) is stamped with the epoch it is made in. A
// scene opens a new epoch when it is made, so that what its building asked for is told apart
// from what the scenes before it asked for.
using CacheEpoch = uint64_t;
CacheEpoch beginCacheEpoch();

// Textures by asset name. A missing or broken picture is reported once and replaced by the
// placeholder texture, so the game goes on and the gap is visible.
class TextureCache {
 public:
  static TextureCache* getInstance();
  // `use` counts when the picture is first loaded.
  Texture2D* addImage(const std::string& name, TextureUse use = TextureUse::Picture);
  // The character map `name` cut into cells of cellWidth x cellHeight, each redrawn at
  // shownWidth x shownHeight texels (engine/platform/CellScaling.h): made once and cached under a
  // name of its own, so that text shown smaller or larger than its map is copied a texel to a
  // pixel. The placeholder when the map is missing or holds no whole cell.
  Texture2D* addScaledCharacterMap(const std::string& name, int cellWidth, int cellHeight, int shownWidth,
                                   int shownHeight);
  // Like addImage, but nullptr instead of the placeholder.
  Texture2D* findImage(const std::string& name);
  Texture2D* placeholder();
  void removeAllTextures();
  // The next request for `name` reads its file again (the search folders may find another now);
  // what shows the picture keeps the one it has.
  void forget(const std::string& name);
  size_t count() const { return textures_.size(); }
  // Starts decoding these pictures (of those not cached yet) on the worker threads, so that a
  // later request finds them ready: what a screen will show when the player opens its pages.
  // Missing ones are left for the request to report. Those nothing has asked for by the time the
  // next scene is made go then, before that scene loads its own pictures.
  void prefetch(const std::vector<std::string>& names);
  // Gives every picture loaded since the last call its texels, waiting for those still being
  // decoded: the director calls it at the end of each logic step, so a picture that does not
  // decode is reported in the step that loaded it.
  void settle();

 private:
  friend void keepCachedForGood();
  friend void sweepCaches(CacheEpoch);
  friend CacheEpoch beginCacheEpoch();
  friend class SpriteFrameCache;
  struct Entry {
    RefPtr<Texture2D> texture;
    CacheEpoch stamp;
    bool prefetched = false;  // decoded ahead, and not asked for since
  };
  Texture2D* load(const std::string& name, TextureUse use, bool reportMissing);
  // A texture of the picture, its texels to come; null (with `error`) when it cannot be read.
  static Texture2D* open(const std::string& path, const std::string& name, TextureUse use, std::string& error);
  void dropUnusedPrefetches();
  std::map<std::string, Entry> textures_;
  std::vector<WeakRef<Texture2D>> unsettled_;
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
  // A loaded sheet read again from its files, its texture too (the search folders may find others
  // now); its frames keep their names and stay cached as long as the old ones would have.
  // Nothing happens to a sheet that is not loaded.
  bool reloadSheet(const std::string& plistName, const std::string& textureName = "");
  size_t sheetCount() const { return sheets_.size(); }

 private:
  friend void keepCachedForGood();
  friend void sweepCaches(CacheEpoch);
  struct Entry {
    RefPtr<SpriteFrame> frame;
    std::string sheet;  // the plist it came from; empty for a frame added on its own
    mutable CacheEpoch stamp;
  };
  struct Sheet {
    std::vector<std::string> frames;
    mutable CacheEpoch stamp;
  };
  void add(SpriteFrame* frame, const std::string& name, const std::string& sheet);
  void sweep(CacheEpoch epoch);
  std::map<std::string, Entry> frames_;
  std::map<std::string, Sheet> sheets_;
};

// Animations by name; adding under a taken name replaces the old one.
class AnimationCache {
 public:
  static AnimationCache* getInstance();
  void addAnimation(Animation* animation, const std::string& name);
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAllAnimations();
  size_t count() const { return animations_.size(); }

 private:
  friend void keepCachedForGood();
  friend void sweepCaches(CacheEpoch);
  struct Entry {
    RefPtr<Animation> animation;
    mutable CacheEpoch stamp;
  };
  std::map<std::string, Entry> animations_;
};

// Pictures of text by what was drawn (text, font, size, box, alignment), so that a page that
// shows the same texts each time it opens, or a label set back to an earlier text, does not
// render them again. The least recently used go first once they hold more than kBudgetBytes;
// like the other caches, a scene that takes over keeps only those it shows or asked for.
class RenderedTextCache {
 public:
  static constexpr size_t kBudgetBytes = 4u << 20;
  static RenderedTextCache* getInstance();
  // The texture drawn for `key`, or nullptr; a hit counts as the latest use.
  Texture2D* find(const std::string& key);
  void add(const std::string& key, Texture2D* texture);
  void clear();
  size_t count() const { return entries_.size(); }

 private:
  friend void sweepCaches(CacheEpoch);
  struct Entry {
    RefPtr<Texture2D> texture;
    uint64_t lastUse;
    CacheEpoch stamp;
  };
  void sweep(CacheEpoch epoch);
  std::map<std::string, Entry> entries_;
  size_t bytes_ = 0;
  uint64_t uses_ = 0;
};

// Empties the caches (scene teardown of the whole engine, device change).
void purgeCaches();

// What is cached now stays until the caches are purged: the start-up loads that every later
// scene may look up by name.
void keepCachedForGood();

// Lets go of the textures, sheets and animations that nothing but the caches holds and that no
// request since `epoch` asked for: the director calls it when a scene has taken over, with that
// scene's epoch, so a battle's pictures go with it unless the next scene uses them too.
void sweepCaches(CacheEpoch epoch);

}  // namespace engine
