#pragma once
// What the game benchmarks share: the engine started as the game starts it (the built asset tree,
// a scratch data folder, off-screen drawing in software), and the start-up step's loads.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdlib.h>

#include "data/Config.h"
#include "engine/app/Director.h"
#include "engine/platform/RenderView.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "rules/AssetFolders.h"
#include "rules/GoOnArrow.h"

inline void startEngine() {
  static bool started = false;
  if (started) return;
  started = true;
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetRoot(HERO_ASSET_DIR);
  files->setSearchPaths(rules::searchFolders());
  char folder[] = "/tmp/hero-bench-XXXXXX";
  files->setWritablePath(::mkdtemp(folder));
  engine::RenderView::setBackend(engine::RenderView::Backend::OffScreen);
  engine::Director::getInstance()->setRenderView(engine::RenderView::create("bench"));
  Config::sharedConfig();
}

// What the start-up step loads, for good.
inline void loadStartupSheets() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
  engine::keepCachedForGood();
}
