/*
 * Drives the skills page through its two panels, one that raises a skill's level and one that puts
 * a learned skill into a slot. Player level and skills are set in the profile before the page
 * opens. On the main page the tags from 1 are the slots and those from 101 the level buttons. Both
 * panels hang under tag 1004, and a panel that isn't open is found as null, which is how the tests
 * see that it has closed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/screens/PageFixture.h"
#include "screens/CSkillsLayer.h"

using namespace engine;
using engine::ui::Button;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

class SkillsPageTest : public PageFixture {
 protected:
  CSkillsLayer* openSkills() { return skills = open<CSkillsLayer>(kSkills); }
  Widget* tree() { return at<Widget>(skills, {"#1003", "SkillPage"}); }
  Widget* panel(const char* root) { return at<Widget>(skills, {"#1004", root}); }
  std::string text(Node* from, const std::string& name) { return textAt(from, {name}); }
  void setSkill(int type, int level, int pos) {
    // Each entry is a copy, so the change reaches the profile only through addSkills. A type the
    // profile doesn't list is passed over without a failure.
    for (tagServerSkillInfo skill : profile()->GetSkillInfo()) {
      if (skill.type != type) continue;
      skill.level = level;
      skill.pos = pos;
      profile()->addSkills(skill);
    }
  }
  int posOf(int type) {
    for (const tagServerSkillInfo& skill : profile()->GetSkillInfo()) {
      if (skill.type == type) return skill.pos;
    }
    // No skill of this type. It can't be taken for a place, since slots count from 1 and a skill
    // off the bar has -1.
    return 0;
  }

  CSkillsLayer* skills = nullptr;
};

TEST_F(SkillsPageTest, ANewProfileShowsItsTwoSkillsAndHasNoPointToSpend) {
  openSkills();
  EXPECT_EQ(at<Button>(tree(), {"#1"})->getNormalFile(), "jn1_1.png");
  EXPECT_EQ(at<Button>(tree(), {"#3"})->getNormalFile(), "onskill_1.png");
  EXPECT_EQ(text(tree(), "Label_skills1"), "横扫千军\n LV:1");
  EXPECT_EQ(text(tree(), "Label_skills3"), "长虹贯日\n 4 open");
  EXPECT_FALSE(at<Button>(tree(), {"#103"})->isTouchEnabled());
  pressNode(at(tree(), {"#101"}));
  // The panel opens even without a point to spend; only the raise itself is refused.
  ASSERT_TRUE(panel("SkillUp"));
  pressNode(at(panel("SkillUp"), {"Button_up"}));
  EXPECT_TRUE(noticeShown(skills, "技能点数不足"));
}

TEST_F(SkillsPageTest, ALevelPanelRaisesTheSkillAndTheMainPageFollows) {
  // Level 2 gives a single point: the first raise uses it and the second gets the notice.
  profile()->setPlayerLevel(2);
  openSkills();
  pressNode(at(tree(), {"#101"}));
  Widget* up = panel("SkillUp");
  ASSERT_TRUE(up);
  EXPECT_EQ(text(up, "Label_tile"), "横扫千军\nLV:1");
  EXPECT_EQ(text(up, "Label_skills"), "挥刀横扫身前，斩伤正面一排敌人\n攻击加成:130%");
  EXPECT_EQ(text(up, "Label_next"), "冷却时间:3\n攻击加成:140%");
  pressNode(at(up, {"Button_up"}));
  EXPECT_EQ(text(up, "Label_tile"), "横扫千军\nLV:2");
  // The lower text runs one level ahead: 130% at level 1, 140% at level 2, so at level 2 it
  // promises 150%.
  EXPECT_EQ(text(up, "Label_next"), "冷却时间:3\n攻击加成:150%");
  pressNode(at(up, {"Button_up"}));
  EXPECT_TRUE(noticeShown(skills, "技能点数不足"));
  pressNode(at(up, {"Button_close"}));
  EXPECT_FALSE(panel("SkillUp"));
  EXPECT_EQ(text(tree(), "Label_skills1"), "横扫千军\n LV:2");
}

TEST_F(SkillsPageTest, TwentyIsTheTop) {
  // A high player level leaves points to spare, so the second raise is stopped by the top level
  // and not by missing points.
  profile()->setPlayerLevel(60);
  setSkill(2, 19, 2);
  openSkills();
  pressNode(at(tree(), {"#102"}));
  pressNode(at(panel("SkillUp"), {"Button_up"}));
  EXPECT_EQ(text(panel("SkillUp"), "Label_tile"), "破军斩\nLV:20");
  pressNode(at(panel("SkillUp"), {"Button_up"}));
  EXPECT_TRUE(noticeShown(skills, "已到最高等级"));
}

TEST_F(SkillsPageTest, TheSlotListPutsALearnedSkillIntoTheSlot) {
  profile()->setPlayerLevel(4);
  // Learned but in no slot, which is what gives its row an equip button.
  setSkill(3, 1, -1);
  openSkills();
  pressNode(at(tree(), {"#3"}));
  Widget* list = panel("SkillChangePage");
  ASSERT_TRUE(list);
  auto* rows = at<ui::ListView>(list, {"ListView_skills"});
  ASSERT_EQ(rows->getItemCount(), 3u) << "the learned skills 1, 2 and 3";
  EXPECT_FALSE(ui::findChild<Button>(rows->getItem(0), CSkillsLayer::kEquipButtonTag + 0)) << "skill 1 is placed";
  // Button tags follow the row index from 0, so skill 3 is in row 2.
  Button* equip = ui::findChild<Button>(rows->getItem(2), CSkillsLayer::kEquipButtonTag + 2);
  ASSERT_TRUE(equip);
  pressNode(equip);
  EXPECT_FALSE(panel("SkillChangePage"));
  EXPECT_EQ(posOf(3), 3);
  EXPECT_EQ(at<Button>(tree(), {"#3"})->getNormalFile(), "jn3_1.png");
}

// Four skills on the bar fill the list's shown rows; a pad reaches the equip button below them.
TEST_F(SkillsPageTest, APadReachesTheEquipButtonBelowTheShownRows) {
  profile()->setPlayerLevel(60);
  // Skills 1 to 4 take the slots of the same number; 5 to 9 are learned but unplaced, so the first
  // equip button is in the fifth row.
  for (int type = 1; type <= 9; ++type) setSkill(type, 1, type <= 4 ? type : -1);
  openSkills();
  pressNode(at(tree(), {"#4"}));
  Widget* list = panel("SkillChangePage");
  ASSERT_TRUE(list);
  auto* rows = at<ui::ListView>(list, {"ListView_skills"});
  ASSERT_EQ(rows->getItemCount(), 9u);
  Button* fifth = ui::findChild<Button>(rows->getItem(4), CSkillsLayer::kEquipButtonTag + 4);
  ASSERT_TRUE(fifth);
  // Lists what the focus can reach at this moment. The fifth row's button is told apart by its
  // pointer and appears as "equip", the others by their node names.
  auto shown = [&] {
    std::vector<std::string> names;
    for (const ui::FocusTarget& target : ui::focusTargets(director()->getRunningScene())) {
      names.push_back(target.node == fifth ? "equip" : target.node->getName());
    }
    return names;
  };
  ASSERT_EQ(shown(), (std::vector<std::string>{"Button_close"})) << "the list shows the four skills on the bar";

  ui::FocusNavigator* focus = ui::FocusNavigator::create([this] { return director()->getRunningScene(); });
  director()->setOverlay(focus);
  input()->controllerButton("dpdown", true);  // shows the focus
  input()->controllerButton("dpdown", true);
  EXPECT_EQ(focus->focused(), fifth) << "down from the close button, into the list";
  EXPECT_EQ(shown(), (std::vector<std::string>{"equip", "Button_close"})) << "scrolled into sight";
  // Press and release are both sent, then a frame runs before the result is read.
  input()->controllerButton("a", true);
  input()->controllerButton("a", false);
  step();
  EXPECT_FALSE(panel("SkillChangePage"));
  // Slot 4 was pressed to open the list, so skill 5 takes the place skill 4 had.
  EXPECT_EQ(posOf(5), 4) << "the fifth skill went into the fourth slot";
  // The director is shared, so the navigator is taken off before the next test.
  director()->setOverlay(nullptr);
}

}  // namespace
