/*
 * Takes the process-wide services down one by one, then puts the defaults that launch sets back in
 * place, so the next run begins on fresh ones.
 */
#include "app/GameState.h"

#include "app/AdBridge.h"
#include "app/BattleReload.h"
#include "app/Notices.h"
#include "app/SceneFlow.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "debug/BattleBoxes.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/platform/JavaBridge.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteLog.h"
#include "fight/Bullet.h"
#include "progression/GameClock.h"
#include "screens/BattleStarter.h"
#include "texts/Languages.h"
#include "texts/Translation.h"

namespace game_state {

void startFresh() {
  // The arrays first, while the director that the projectiles' actions belong to is there.
  for (engine::RefArray<Bullet>* shots : {play_bullet, enemy_bullet}) {
    // Either pointer may be null, which counts as nothing in flight; the array itself stays and is
    // only emptied.
    if (shots) shots->removeAllObjects();
  }
  engine::Director::destroy();
  // Comes after the director, so that whatever its teardown leaves in the pool goes now too.
  engine::AutoreleasePool::getInstance()->clear();
  GameData::destroyInstance();
  Config::destroyInstance();
  engine::Settings::reset();
  engine::WriteLog::getInstance()->reset();
  engine::AudioEngine::install(nullptr);
  engine::JavaBridge::getInstance()->unregisterClass(kActivityClass);
  BattleBoxes::setShown(false);
  BattleReload::setWatching(false);
  // Forgets the reasons already told as well, so the next run can report the same failure again.
  forgetNotices();
  game_clock::useMachineTime();
  engine::unseedRandom();
  BattleStarter::install(&SceneFlow::shared());
  texts::setLanguage(texts::kOwnLanguage);
}

}  // namespace game_state
