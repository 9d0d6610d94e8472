#pragma once
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "screens/UiFiles.h"

// The skills page: the four slots of the skill bar and the nine skills. A slot opens the list
// of learned skills to put one into it; a skill that is open at the player's level opens its
// level panel, where a skill point raises it (the player level is the budget, the sum of all
// skill levels what is spent, and 20 the highest level).
class CSkillsLayer : public engine::Layer {
 public:
  static constexpr int kSlotButtons = ui_files::skills_page::kBarSlots;
  static constexpr int kSkillButtonTag = 100;  // skill j's button has tag 100 + j
  static constexpr int kEquipButtonTag = 200;  // the list row of skill index i: tag 200 + i

  static CSkillsLayer* create();
  bool init() override;

  int getSelectedSlot() const { return selectedSlot; }

 private:
  using TouchEventType = engine::ui::TouchEventType;
  using Widget = engine::ui::Widget;

  void OnClosePlayerInfoPage(Widget*, TouchEventType);
  void OnCreateChangeSkillLayer(Widget* slotButton, TouchEventType type);
  void OnChangeSkillSelect(Widget* equipButton, TouchEventType type);
  void onCloseSkills(Widget*, TouchEventType type);
  void OnChangeSkill(Widget* skillButton, TouchEventType type);
  void OnLevelUp(Widget*, TouchEventType type);
  void onCloseSkillsInfo(Widget*, TouchEventType type);

  Widget* page() const;
  void updateSlots();
  void updateSkill(int type);
  void updatePoints();
  void showLevel(Widget* panel, int type);
  Widget* makeListRow(int index);
  void closePanel();

  int selectedSlot = 0;
  int selectedSkillType = 0;  // the skill whose level panel is open
};
