#include "tools/balance/BattleRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "controls/HudLayer.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "fight/Bullet.h"
#include "tools/balance/Bot.h"
#include "tools/balance/Sandbox.h"

using namespace engine;

namespace {

constexpr int kAfterglowFrames = 180;  // enough for the game-over panel or the fade to the next stage

void noteEnemies(const GameLayer* battle, BattleOutcome& outcome) {
  // Enemies of one map object stand within a few hundred points; the next object is further on.
  constexpr float kGroupGap = 250;
  std::map<int, std::vector<float>> places;
  for (Enemy* enemy : *battle->getEnemies()) {
    int& highest = outcome.kinds[enemy->gettype()];
    highest = std::max(highest, enemy->getlevel());
    places[enemy->gettype()].push_back(enemy->getPositionX());
  }
  for (auto& [kind, xs] : places) {
    std::sort(xs.begin(), xs.end());
    int run = 0, largest = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
      run = i > 0 && xs[i] - xs[i - 1] <= kGroupGap ? run + 1 : 1;
      largest = std::max(largest, run);
    }
    outcome.largestGroup[kind] = largest;
  }
  outcome.spawned = static_cast<int>(battle->getEnemies()->count());
}

// After the end: the game-over panel pauses the engine (a loss, or a won city), a won stage
// fades to the next one. Let that happen as it would, then hand back a running director.
void settle(bool campaignWin) {
  Director* director = Director::getInstance();
  for (int i = 0; i < kAfterglowFrames && !director->isPaused(); ++i) {
    Sandbox::step();
    if (campaignWin && !director->getRunningScene()->isTransition()) break;
  }
  director->resume();
}

void describe(const GameLayer* battle, int frame) {
  const Hero* hero = battle->getHero();
  std::fprintf(stderr, "%5.1f s  hero (%4.0f, %3.0f) %s hp %d/%d state %d  shots %zu |", frame / 60.0,
               hero->getPositionX(), hero->getPositionY(), hero->isFlippedX() ? ">" : "<", hero->gethp(),
               hero->getmaxhp(), hero->getactionState(), enemy_bullet->count());
  std::vector<Enemy*> near(battle->getEnemies()->begin(), battle->getEnemies()->end());
  auto distance = [hero](const Enemy* e) { return std::fabs(e->getPositionX() - hero->getPositionX()); };
  std::sort(near.begin(), near.end(), [&](const Enemy* a, const Enemy* b) { return distance(a) < distance(b); });
  for (size_t i = 0; i < near.size() && i < 4; ++i) {
    const Enemy* e = near[i];
    std::fprintf(stderr, " k%d (%4.0f, %3.0f) %d%% s%d", e->gettype(), e->getPositionX(), e->getPositionY(),
                 100 * e->gethp() / std::max(1, e->getmaxhp()), e->getactionState());
  }
  std::fprintf(stderr, "  [%zu left, %zu loot]\n", battle->getEnemies()->count(), battle->getPickups()->count());
}

}  // namespace

BattleOutcome playBattle(int level, int frameLimit, bool watch) {
  BattleOutcome outcome;
  RefPtr<SceneGame> scene = SceneGame::create(level);  // read after the run has replaced it
  Director::getInstance()->replaceScene(scene.get());
  Sandbox::step();
  GameLayer* battle = scene->getGameLayer();
  HudLayer* hud = scene->getHudLayer();
  if (!battle || !hud) return outcome;
  noteEnemies(battle, outcome);
  Hero* hero = battle->getHero();
  outcome.maxHp = hero->getmaxhp();
  Bot bot(battle, hud);
  for (; outcome.frames < frameLimit && !battle->isBattleStopped(); ++outcome.frames) {
    bot.act();
    int before = hero->gethp();
    Sandbox::step();
    if (watch && outcome.frames % 60 == 0) describe(battle, outcome.frames);
    if (!battle->isStageCleared()) {
      outcome.damageTaken += std::max(0, before - hero->gethp());
      outcome.clearFrame = outcome.frames + 1;
      outcome.hpLeft = hero->gethp();
      outcome.lowestHp = std::min(outcome.lowestHp, static_cast<float>(hero->gethp()) / outcome.maxHp);
    }
  }
  bot.letGo();
  // Stopped with the stage clear and the hero standing: it walked into the go-on arrow.
  outcome.won = battle->isBattleStopped() && battle->isStageCleared() && hero->getactionState() != Hero::kDead;
  outcome.timedOut = !battle->isBattleStopped();
  outcome.hpLeft = std::max(outcome.hpLeft, 0);
  outcome.lowestHp = std::max(outcome.lowestHp, 0.0f);
  outcome.potionsUsed = 2 - hud->getPotions();
  outcome.kills = outcome.spawned - static_cast<int>(battle->getEnemies()->count());
  if (!outcome.timedOut) settle(outcome.won && level < 100);
  Sandbox::forgetSounds();
  return outcome;
}
