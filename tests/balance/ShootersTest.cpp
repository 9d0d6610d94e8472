// A kind planted as a shooter in a copy of the shooters' table is one in the battle and in the
// balance tool alike: the game's enemy of that kind looses volleys, and the tool's threat and
// report count its hits as shots, met by the hero's magic defence.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "fight/Bullet.h"
#include "game/battle/BattleFixture.h"
#include "rules/Combat.h"
#include "tools/balance/Report.h"
#include "tools/balance/Steward.h"

namespace {

constexpr int kPlanted = 2;  // a swordsman in the game's own table
constexpr int kLevel = 10;

class PlantedShooterTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    writeMap(0, {{"translate", "", 3000, 68}}, 60);
    layer = startBattle(0);
    hero = layer->getHero();
    hero->setPosition(1000, 200);
    hero->sethp(1000000);
    layer->setViewpointCenter(hero->bodyCentre());
    planted.add({kPlanted, rules::kThrownStone, 2, 1, {-140, 0}});
  }
  // An enemy of the planted kind, its feet 400 points right of the hero's, in the window.
  Enemy* place(const rules::Shooters& table) {
    EnemyType row = Config::sharedConfig()->getEnemyType()[kPlanted - 1];
    row.level = kLevel;
    Enemy* enemy = Enemy::create(row, layer, table);
    layer->addChild(enemy);
    enemy->setPosition(hero->groundPoint() + engine::Vec2(400, enemy->getContentSize().height / 2));
    layer->getEnemies()->addObject(enemy);
    return enemy;
  }
  // The report's cell of kind `kind` for one battle against it, of a hero whose armour stops
  // every blow of it and who has no magic defence: "hits to kill/with the skill · blows survived".
  static std::string reportCell(const rules::Shooters& table, int kind) {
    BattleRecord record;
    record.level = 5;
    record.heroIn.ap = 1000;
    record.heroIn.hp = 5000;
    record.heroIn.defend = 100000;
    record.heroIn.magic = 0;
    record.bestSkillPercent = 100;
    record.outcome.kinds = {{kind, kLevel}};
    std::istringstream lines(fightTable({record}, table));
    std::string header, rule, row;
    std::getline(lines, header);
    std::getline(lines, rule);
    std::getline(lines, row);
    auto cells = [](const std::string& line) {
      std::vector<std::string> found;
      std::istringstream in(line);
      for (std::string cell; std::getline(in, cell, '|');) found.push_back(cell);
      return found;
    };
    std::vector<std::string> names = cells(header), values = cells(row);
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
      if (names[i] == " k" + std::to_string(kind) + " ") return values[i];
    }
    return "";
  }
  GameLayer* layer = nullptr;
  Hero* hero = nullptr;
  rules::Shooters planted = rules::shooters();
};

}  // namespace

TEST_F(PlantedShooterTest, TheBattleShootsWithItsVolley) {
  Enemy* striker = place(rules::shooters());
  Enemy* shooter = place(planted);
  EXPECT_FALSE(striker->isRanged());
  EXPECT_TRUE(shooter->isRanged());
  // From 400 points the shooter attacks where it stands and looses a stone at the hero; the
  // striker walks up to strike and looses nothing.
  for (int frame = 0; frame < 120 && enemy_bullet->empty(); ++frame) step();
  ASSERT_EQ(enemy_bullet->count(), 1u);
  Bullet* stone = enemy_bullet->objectAtIndex(0);
  EXPECT_EQ(stone->getKind(), 2);
  EXPECT_EQ(stone->getAP(), shooter->getattackPower());
  EXPECT_FLOAT_EQ(stone->getPositionX(), shooter->getPositionX() - 140);
}

TEST_F(PlantedShooterTest, TheBalanceToolCountsItsHitsAsShots) {
  Threat threat = threatOf({{kPlanted, kLevel}}, {{kPlanted, 3}}, planted);
  ASSERT_EQ(threat.foes.size(), 1u);
  EXPECT_TRUE(threat.foes[0].ranged);
  EXPECT_EQ(threat.foes[0].hit.way, rules::Hit::Way::Shot);
  Threat unplanted = threatOf({{kPlanted, kLevel}}, {{kPlanted, 3}});
  EXPECT_FALSE(unplanted.foes[0].ranged);
  // Fighting power reckons with the defence the hits meet: the armour stops the blows only.
  Stats armoured{1000, 5000, 100000, 0};
  EXPECT_LT(fightingPower(armoured, threat), fightingPower(armoured, unplanted));

  // A blow of kind 2 at level 10 (attack 400) gets through no armour: the least loss, 10 a blow,
  // so the hero survives more than 99; a shot meets his magic defence of 0 and takes 398. Its
  // 9000 hit points take 12 basic hits, or 10 of the skill.
  EXPECT_EQ(reportCell(rules::shooters(), kPlanted), " 12/10 · >99 ");
  EXPECT_EQ(reportCell(planted, kPlanted), " 12/10 · 12 ");
}
