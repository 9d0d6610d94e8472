/*
 * Checks the rules of the skills page: how many points a player may spend, how high a skill goes
 * and which skill may stand in which slot. Tests put a new profile into a wanted state with
 * setSkill or setPlayerLevel, call a rule, then read the result back from the profile's skills.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/progression/ProgressionFixture.h"
#include "progression/Skills.h"

using progression::SkillRaise;

namespace {

class SkillRulesTest : public ProgressionFixture {
 protected:
  int levelOf(int type) { return progression::skillOfType(type)->level; }
  int posOf(int type) { return progression::skillOfType(type)->pos; }
  void setSkill(int type, int level, int pos) {
    // The record is copied and then changed, so its other fields keep their values. No rule of
    // raising or placing applies here, which lets a test set levels no player could reach.
    tagServerSkillInfo skill = *progression::skillOfType(type);
    skill.level = level;
    skill.pos = pos;
    profile()->addSkills(skill);
  }
};

// A new player has skills 1 and 2 at level 1 in slots 1 and 2: two points spent at level 1.
TEST_F(SkillRulesTest, TheBudgetIsThePlayerLevel) {
  EXPECT_EQ(progression::skillPointsSpent(), 2);
  EXPECT_EQ(progression::raiseSkill(1), SkillRaise::NoSkillPoint);
  EXPECT_EQ(levelOf(1), 1);
  profile()->setPlayerLevel(2);
  EXPECT_EQ(progression::raiseSkill(1), SkillRaise::Done);
  EXPECT_EQ(levelOf(1), 2);
  EXPECT_EQ(progression::raiseSkill(2), SkillRaise::NoSkillPoint);
  // No point is left at level 2 either (three are spent), so NotOpen shows that the opening level
  // is checked before the points.
  EXPECT_EQ(progression::raiseSkill(3), SkillRaise::NotOpen) << "skill 3 opens at level 4";
  profile()->setPlayerLevel(4);
  EXPECT_EQ(progression::raiseSkill(3), SkillRaise::Done) << "learned from level 0";
  EXPECT_EQ(levelOf(3), 1);
}

// What the skills page shows: none below 0, and no overflow whatever a save file's levels add up to.
TEST_F(SkillRulesTest, ThePointsLeftAreOneAboveTheLevelLessThoseSpent) {
  struct Case {
    int playerLevel, skill1, skill2, left;
  };
  // Level 5 with two points spent leaves 5 + 1 - 2 = 4. INT_MIN and -1 would leave 2147483651,
  // held at INT_MAX.
  const Case cases[] = {{1, 1, 1, 0}, {5, 1, 1, 4}, {5, 20, 20, 0}, {1, INT_MIN, -1, INT_MAX}, {9999, INT_MAX, 1, 0}};
  for (const Case& c : cases) {
    profile()->setPlayerLevel(c.playerLevel);
    setSkill(1, c.skill1, 1);
    setSkill(2, c.skill2, 2);
    EXPECT_EQ(progression::skillPointsLeft(), c.left) << c.playerLevel << " " << c.skill1 << " " << c.skill2;
  }
}

TEST_F(SkillRulesTest, TwentyIsTheHighestLevel) {
  profile()->setPlayerLevel(60);
  setSkill(1, 19, 1);
  EXPECT_EQ(progression::raiseSkill(1), SkillRaise::Done);
  EXPECT_EQ(levelOf(1), 20);
  EXPECT_EQ(progression::raiseSkill(1), SkillRaise::TopLevel);
  EXPECT_EQ(levelOf(1), 20);
}

TEST_F(SkillRulesTest, PlacingIntoAFullOrAnEmptySlot) {
  profile()->setPlayerLevel(10);
  setSkill(3, 2, -1);
  setSkill(4, 1, -1);
  ASSERT_TRUE(progression::placeSkill(3, 2));
  EXPECT_EQ(posOf(3), 2);
  EXPECT_EQ(posOf(2), -1) << "the skill that held slot 2 leaves the bar";
  EXPECT_EQ(levelOf(3), 2) << "placing keeps the level";
  ASSERT_TRUE(progression::placeSkill(4, 3));
  EXPECT_EQ(posOf(4), 3);
  EXPECT_EQ(posOf(1), 1);
  EXPECT_FALSE(progression::placeSkill(5, 4)) << "skill 5 is not learned";
  EXPECT_FALSE(progression::placeSkill(3, 4)) << "skill 3 is on the bar already";
  // Skill 2 is learned and off the bar, so just the slot number can be refused.
  EXPECT_FALSE(progression::placeSkill(2, 5)) << "there are four slots";
  EXPECT_EQ(posOf(5), -1);
}

}  // namespace
