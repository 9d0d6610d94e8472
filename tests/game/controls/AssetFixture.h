#pragma once
#include "engine/resource/FileUtils.h"
#include "support/EngineFixture.h"

// A fresh director that finds the game's generated pictures, as a run of the game does.
class AssetFixture : public EngineFixture {
 protected:
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    oldRoot_ = files->getAssetRoot();
    oldSearchPaths_ = files->getSearchPaths();
    files->setAssetRoot(HERO_ASSET_DIR);
    files->setSearchPaths({"bg", "effect", "map", "ui", "music", "enemy"});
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
