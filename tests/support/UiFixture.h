#pragma once
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

// The widget kit's tests: a running scene stepped by hand, the pictures of tests/fixtures/ui
// as the asset tree, and a finger driven in world coordinates.
class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    oldRoot_ = files->getAssetRoot();
    oldPaths_ = files->getSearchPaths();
    files->setAssetRoot(HERO_FIXTURE_DIR);
    files->setSearchPaths({"ui"});
    engine::resetMissingAssetReports();
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->setAssetRoot(oldRoot_);
    engine::FileUtils::getInstance()->setSearchPaths(oldPaths_);
  }

  static engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }
  void down(float x, float y) { input()->touchBegan(engine::Vec2(x, y)); }
  void move(float x, float y) { input()->touchMoved(engine::Vec2(x, y)); }
  void up(float x, float y) { input()->touchEnded(engine::Vec2(x, y)); }
  void tap(float x, float y) {
    down(x, y);
    step();
    up(x, y);
    step();
  }
  // A finger drawn from one point to another in `moves` even moves, one frame apart, then lifted.
  void swipe(engine::Vec2 from, engine::Vec2 to, int moves = 6) {
    down(from.x, from.y);
    step();
    for (int i = 1; i <= moves; ++i) {
      engine::Vec2 at = from + (to - from) * (static_cast<float>(i) / moves);
      move(at.x, at.y);
      step();
    }
    up(to.x, to.y);
  }

 private:
  std::string oldRoot_;
  std::vector<std::string> oldPaths_;
};
