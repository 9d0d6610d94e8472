// Fuzzes the sprite sheet reader and the frame cache: each input is a property list that is
// parsed and built into sprite frames, with a small picture beside it for sheets that name it.
#include <cstdint>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static bool ready = false;
  if (!ready) {
    const std::string& root = fuzz::folder();
    engine::FileUtils::getInstance()->setAssetRoot(root);
    engine::FileUtils::getInstance()->setSearchPaths({});
    std::ifstream png(std::string(HERO_FUZZ_FILES) + "/ground.png", std::ios::binary);
    std::ofstream(root + "sheet.png", std::ios::binary) << png.rdbuf();
    engine::Director::getInstance();
    // The scene and the caches go before the caches' own statics are destroyed.
    engine::TextureCache::getInstance();
    engine::SpriteFrameCache::getInstance();
    engine::AnimationCache::getInstance();
    std::atexit([] { engine::Director::destroy(); });
    ready = true;
  }
  fuzz::writeFile(fuzz::folder() + "sheet.plist", bytes, size);
  engine::resetMissingAssetReports();
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("sheet.plist");
  frames->removeSpriteFrames();
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
