// Fuzzes the map reader and the map node: each input is a TMX file beside a small tileset file
// and picture; it is parsed, built into a map node and drawn for one frame on the null device.
#include <cstdint>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TMXTiledMap.h"
#include "engine/storage/FileUtils.h"
#include "FuzzFolder.h"

namespace {

engine::Scene* stage() {
  static engine::Scene* scene = nullptr;
  if (!scene) {
    const std::string& root = fuzz::folder();
    engine::FileUtils::getInstance()->setAssetRoot(root);
    engine::FileUtils::getInstance()->setSearchPaths({});
    // A tileset file and its picture, and an object template, for maps that name them.
    for (const char* file : {"ground.tsx", "ground.png", "group.tx"}) {
      std::ifstream in(std::string(HERO_FUZZ_FILES) + "/" + file, std::ios::binary);
      std::ofstream(root + file, std::ios::binary) << in.rdbuf();
    }
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // The scene and the caches go before the caches' own statics are destroyed.
    engine::TextureCache::getInstance();
    engine::SpriteFrameCache::getInstance();
    engine::AnimationCache::getInstance();
    std::atexit([] { engine::Director::destroy(); });
    engine::Director::getInstance()->stepLogic();
  }
  return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  engine::Scene* scene = stage();
  fuzz::writeFile(fuzz::folder() + "m.tmx", bytes, size);
  engine::resetMissingAssetReports();
  if (engine::TMXTiledMap* map = engine::TMXTiledMap::create("m.tmx")) {
    scene->addChild(map);
    // Scrolled as a battle scrolls it, so culling and the tile rectangles are all worked.
    map->setPosition(-map->getContentSize().width * 0.5f, 0);
    engine::Director::getInstance()->drawFrame();
    map->removeFromParent();
  }
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
