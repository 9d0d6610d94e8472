#pragma once
#include <string>
#include <vector>

#include "app/SceneFlow.h"
#include "battle/GameLayer.h"
#include "combatants/Hero.h"
#include "controls/HudLayer.h"
#include "game/app/AppFixture.h"

// A real battle of the game's own stages with its HUD above it, as the battle scene builds
// them, in the fixture's running scene.
class HudFixture : public AppFixture {
 protected:
  // Puts the player's skills on the bar: (type, slot) pairs, every other skill off it.
  void placeSkills(const std::vector<std::pair<int, int>>& slots) {
    for (tagServerSkillInfo skill : profile()->GetSkillInfo()) {
      skill.pos = -1;
      for (auto [type, slot] : slots) {
        if (skill.type == type) skill.pos = slot, skill.level = 1;
      }
      profile()->addSkills(skill);
    }
  }
  void startBattle(int level) {
    if (level < 100) profile()->setmapLevel(level);
    battle = GameLayer::create(level, SceneFlow::shared());
    scene->addChild(battle, 10);
    hud = HudLayer::create(battle);
    scene->addChild(hud, 20);
    step();
  }
  Hero* hero() const { return battle->getHero(); }
  // Effects played since the last clearSounds(), by file.
  std::vector<std::string> sounds() {
    std::vector<std::string> files;
    for (const engine::AudioCall& call : audio()->calls()) {
      if (call.method == "playEffect") files.push_back(call.file);
    }
    return files;
  }
  void clearSounds() { audio()->clear(); }

  GameLayer* battle = nullptr;
  HudLayer* hud = nullptr;
};
