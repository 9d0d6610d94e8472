/*
 * Holds the one starter that pages reach through the static start(), so that they can launch a
 * battle without knowing its scene.
 */
#include "screens/BattleStarter.h"

#include "engine/base/Log.h"

namespace {

BattleStarter* g_starter = nullptr;

}  // namespace

void BattleStarter::install(BattleStarter* starter) { g_starter = starter; }

bool BattleStarter::start(int level, float fadeSeconds) {
  if (g_starter) return g_starter->startBattle(level, fadeSeconds);
  engine::log("battle %d cannot start: no battle starter is installed", level);
  return false;
}
