#pragma once
#include "app/GameFonts.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "rules/AssetFolders.h"
#include "support/EngineFixture.h"

// A touch-enabled layer that counts the touches reaching it: what a screen below an overlay
// would hear.
struct TouchCounter : engine::Layer {
  int touches = 0;
  bool onTouchBegan(engine::Touch*) override { return ++touches, true; }
  static TouchCounter* addTo(engine::Node* parent, int zOrder) {
    auto* counter = engine::makeAutoreleased<TouchCounter>();
    counter->setTouchEnabled(true);
    parent->addChild(counter, zOrder);
    return counter;
  }
};

// A fresh director that finds the game's generated pictures, as a run of the game does.
class AssetFixture : public EngineFixture {
 protected:
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    oldRoot_ = files->getAssetRoot();
    oldSearchPaths_ = files->getSearchPaths();
    files->setAssetRoot(HERO_ASSET_DIR);
    files->setSearchPaths(rules::searchFolders());
    useShippedFonts();
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::FileUtils::getInstance()->setAssetRoot(oldRoot_);
    engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths_);
  }

 private:
  std::string oldRoot_;
  std::vector<std::string> oldSearchPaths_;
};
