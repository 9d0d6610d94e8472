#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AdBridge.h"
#include "app/GameState.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/EventDispatcher.h"
#include "engine/platform/JavaBridge.h"
#include "engine/resource/Caches.h"
#include "engine/storage/Settings.h"
#include "game/controls/AssetFixture.h"
#include "rules/GoOnArrow.h"
#include "rules/HeroSheet.h"
#include "rules/SheetNames.h"
#include "support/TempFolder.h"

// The game's assets, a new profile on a fresh writable folder, the hero's sprite sheet loaded
// as a battle loads it, a silent audio recorder, and a stand-in activity that counts the
// advertisements asked for.
class AppFixture : public AssetFixture {
 protected:
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    oldWritable_ = files->writablePathSetting();  // the player's own folder is never claimed
    files->setWritablePath(dataFolder_.path() + "/");
    dropProfile();
    engine::AudioEngine::install(nullptr);
    AssetFixture::SetUp();
    prepareView();
    // The sheets a battle draws from: the go-on arrow's (loaded at start-up) and the hero's.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
    engine::keepCachedForGood();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::sheetPlist(rules::kHeroSheet),
                                                                     rules::sheetTexture(rules::kHeroSheet));
    installActivity();
  }
  void TearDown() override {
    engine::JavaBridge::getInstance()->unregisterClass(kActivityClass);
    AssetFixture::TearDown();
    dropProfile();
    engine::FileUtils::getInstance()->setWritablePath(oldWritable_);
  }

  // Gives the director a view before any picture is loaded; none by default.
  virtual void prepareView() {}

  GameData* profile() { return GameData::shareGameData(); }
  engine::RecordingAudio* audio() { return static_cast<engine::RecordingAudio*>(engine::AudioEngine::getInstance()); }
  // The audio calls made so far, by name.
  std::vector<std::string> audioCalls() {
    std::vector<std::string> names;
    for (const engine::AudioCall& call : audio()->calls()) names.push_back(call.method);
    return names;
  }
  engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }
  void tap(engine::Vec2 p) {
    input()->touchBegan(p);
    input()->touchEnded(p);
  }

  int adsShown = 0;

 private:
  static void dropProfile() { game_state::startFresh(); }
  void installActivity() {
    engine::JavaClass activity;
    activity.addStaticObjectMethod("MyActivity", "()Ljava/lang/Object;",
                                   [] { return engine::JavaObject{kActivityClass, ""}; });
    activity.addVoidStringMethod("showInterstitial", "(Ljava/lang/String;)V",
                                 [this](const engine::JavaObject&, const std::string& text) {
                                   if (text == "show") ++adsShown;
                                 });
    engine::JavaBridge::getInstance()->registerClass(kActivityClass, activity);
  }

  std::string oldWritable_;
  TempFolder dataFolder_{"hero-app"};
};
