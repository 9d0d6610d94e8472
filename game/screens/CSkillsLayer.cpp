/*
 * Fills the skill bar and the skill buttons from the records in the profile, and lets the player
 * place and raise skills. init loads the page and gives the buttons the tags by which the update
 * methods and touch handlers find them. A tap opens the skill list or the level panel, both under
 * kPanelTag, so one is open at a time. What was tapped is kept in selectedSlot or
 * selectedSkillType for the handler inside the panel. Changes go through progression, and the
 * widgets concerned are then filled again from the profile.
 */
#include "screens/CSkillsLayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "progression/Skills.h"
#include "rules/Combat.h"
#include "rules/Skills.h"
#include "screens/FadingNotice.h"
#include "screens/PageConvention.h"
#include "screens/PageWidgets.h"
#include "screens/UiFiles.h"
#include "texts/Texts.h"

using namespace engine;
using namespace engine::ui;
using page_widgets::setText;
using page_widgets::wrapWhenWider;

namespace {

namespace skills_page = ui_files::skills_page;
namespace skill_list = ui_files::skill_list;
namespace skill_level = ui_files::skill_level;
using ui_files::find;

const char kEmptySlot[] = "onskill_1.png";
const char kEmptySlotPressed[] = "onskill_2.png";
constexpr float kListNameWidth = 108;  // a list row's name, between the picture and the button

GameData* profile() { return GameData::shareGameData(); }

// The description, and the attack bonus at `level` on a line of its own.
std::string bonusText(const tagServerSkillInfo& skill, int level) {
  return texts::tr(skill.des) + "\n" + texts::format(texts::kAttackBonus, rules::skillPercent(skill.ap, level));
}

// The second line depends on whether the skill is open: one with openLevel 12 that is still closed
// reads "12 open", an open one at level 3 reads "LV:3".
std::string skillCaption(const tagServerSkillInfo& skill) {
  std::string name = texts::tr(skill.name);
  if (!progression::isOpen(skill)) return name + "\n " + std::to_string(skill.openLevel) + " open";
  return name + "\n LV:" + std::to_string(skill.level);
}

}  // namespace

CSkillsLayer* CSkillsLayer::create() { return makeAutoreleased<CSkillsLayer>(); }

bool CSkillsLayer::init() {
  if (!Layer::init()) return false;
  selectedSlot = 0;
  selectedSkillType = 0;
  UiPage loaded = loadUiPage(skills_page::kFile, "SkillPage");
  if (!loaded) return false;
  // The records are read here while the profile has none. updateSlots below needs them, as an
  // empty list would show each slot as an empty socket.
  if (profile()->GetSkillInfo().empty()) profile()->readSkills();
  Widget* tree = loaded.tree;
  for (int i = 1; i <= kSlotButtons; ++i) {
    auto* slot = find<Button>(tree, skills_page::kBarSlot, i);
    if (!slot) break;
    // The slot's number becomes its tag. updateSlots finds the button by it and compares it with a
    // skill's pos, and OnCreateChangeSkillLayer takes it as the selected slot.
    slot->setTag(i);
    slot->addTouchEventListener([this](Widget* w, TouchEventType t) { OnCreateChangeSkillLayer(w, t); });
  }
  auto* close = find<Widget>(tree, skills_page::kClose);
  if (!close) return false;  // a page without its close button could not be left
  close->addTouchEventListener([this](Widget* w, TouchEventType t) { OnClosePlayerInfoPage(w, t); });
  for (int j = 1; j <= rules::kSkillTypes; ++j) {
    auto* button = find<Button>(tree, skills_page::kSkillButton, j);
    // A button is wired only together with its caption, and the first gap ends the loop, so the
    // buttons after it get no handler.
    if (!button || !find<Text>(tree, skills_page::kSkillCaption, j)) break;
    button->setTag(kSkillButtonTag + j);
    button->addTouchEventListener([this](Widget* w, TouchEventType t) { OnChangeSkill(w, t); });
  }
  // The page has to be added before the updates below run: they reach their widgets through
  // page(), which starts from the child tagged kPageTag.
  addChild(loaded.root, kPageZOrder, kPageTag);
  markPage(this, "CSkillsLayer", [this] { removeFromParent(); });
  updateSlots();
  for (int j = 1; j <= rules::kSkillTypes; ++j) updateSkill(j);
  updatePoints();
  return true;
}

// Looked up on each call instead of being kept as a pointer, so there is nothing to reset when the
// page goes. The name is the one init passes to loadUiPage.
Widget* CSkillsLayer::page() const { return findChild<Widget>(getChildByTag(kPageTag), "SkillPage"); }

// Each slot button shows the skill placed in it, or the empty socket.
void CSkillsLayer::updateSlots() {
  // The list is held in a local for the whole method because placed points into it.
  std::vector<tagServerSkillInfo> skills = profile()->GetSkillInfo();
  for (int i = 1; i <= kSlotButtons; ++i) {
    auto* slot = findChild<Button>(page(), i);
    if (!slot) break;
    const tagServerSkillInfo* placed = nullptr;
    for (const tagServerSkillInfo& skill : skills) {
      // pos counts from 1 like the slot tags, and a skill with pos 0 matches no slot. If two
      // records had the same pos, the later one in the list would be shown.
      if (skill.pos == i) placed = &skill;
    }
    if (placed) {
      slot->loadTextures(rules::skillButton(placed->picture), rules::skillPressed(placed->picture), "");
    } else {
      slot->loadTextures(kEmptySlot, kEmptySlotPressed, "");
    }
  }
}

// A skill's button and caption: a skill the player level has not opened yet cannot be tapped.
void CSkillsLayer::updateSkill(int type) {
  // Type 3 is the button with tag 103. A missing button or a type without a record leaves the page
  // as it was.
  auto* button = findChild<Button>(page(), kSkillButtonTag + type);
  std::optional<tagServerSkillInfo> skill = progression::skillOfType(type);
  if (!button || !skill) return;
  button->loadTextures(rules::skillButton(skill->picture), rules::skillPressed(skill->picture),
                       rules::skillCooling(skill->picture));
  bool open = progression::isOpen(*skill);
  button->setEnabled(open);
  button->setTouchEnabled(open);
  setText(find<Text>(page(), skills_page::kSkillCaption, type), skillCaption(*skill));
}

void CSkillsLayer::updatePoints() {
  setText(find<Text>(page(), skills_page::kPoints), std::to_string(progression::skillPointsLeft()));
}

void CSkillsLayer::OnClosePlayerInfoPage(Widget*, TouchEventType) { removeFromParent(); }

// Both panels are added under the same tag, so this closes whichever is open.
void CSkillsLayer::closePanel() { removeChildByTag(kPanelTag); }

void CSkillsLayer::OnCreateChangeSkillLayer(Widget* slotButton, TouchEventType type) {
  // While a panel is open, taps on the slots do nothing, so selectedSlot cannot change under an
  // open list.
  if (type != TouchEventType::Ended || getChildByTag(kPanelTag)) return;
  // Kept until a row's button is tapped: OnChangeSkillSelect puts the chosen skill into this slot.
  selectedSlot = slotButton->getTag();
  UiPage loaded = loadUiPage(skill_list::kFile, "SkillChangePage");
  if (!loaded) return;
  loaded.tree->setContentSize(getContentSize());
  if (auto* close = find<Widget>(loaded.tree, skill_list::kClose)) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { onCloseSkills(w, t); });
  }
  if (auto* list = find<ListView>(loaded.tree, skill_list::kList)) {
    list->setDirection(ScrollDirection::Vertical);
    std::vector<tagServerSkillInfo> skills = profile()->GetSkillInfo();
    for (size_t i = 0; i < skills.size(); ++i) {
      // Skills at level 0 get no row, but a row keeps its index in the full list. If skills 0 and
      // 2 are learned, the two rows carry the indexes 0 and 2, not 0 and 1.
      if (skills[i].level > 0) list->pushBackCustomItem(makeListRow(static_cast<int>(i)));
    }
  }
  markPage(loaded.root, "SkillChangePage", [this] { closePanel(); });
  addChild(loaded.root, kPageZOrder, kPanelTag);
}

// A row of the list: the skill's picture and name, and "已装备" when it is on the bar or a
// button to put it into the selected slot.
Widget* CSkillsLayer::makeListRow(int index) {
  // The index is used unchecked, so the caller must take it from the same profile list, as
  // OnCreateChangeSkillLayer does.
  tagServerSkillInfo skill = profile()->GetSkillInfo()[index];
  ImageView* row = ImageView::create("cell.png");
  float middle = row->getContentSize().height / 2;
  ImageView* picture = ImageView::create(rules::skillButton(skill.picture));
  picture->setPosition(Vec2(50, middle));
  row->addChild(picture);
  Text* name = Text::create(texts::tr(skill.name), "", 20);
  name->setPosition(Vec2(140, middle));
  row->addChild(wrapWhenWider(name, kListNameWidth));
  if (skill.pos > 0) {
    Text* placed = Text::create(texts::tr(texts::kSkillPlaced), fonts::kPlain, 20);
    placed->setPosition(Vec2(280, middle));
    row->addChild(placed);
  } else {
    Button* equip = Button::create("zhuangbei_0.png", "zhuangbei_1.png");
    equip->setPosition(Vec2(280, middle));
    // The tag carries the index to OnChangeSkillSelect: index 3 becomes tag 203 and is turned back
    // there.
    equip->setTag(kEquipButtonTag + index);
    equip->addTouchEventListener([this](Widget* w, TouchEventType t) { OnChangeSkillSelect(w, t); });
    row->addChild(equip);
  }
  return row;
}

void CSkillsLayer::OnChangeSkillSelect(Widget* equipButton, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  // The list is fetched again, so the index in the tag is right as long as the records keep the
  // order they had when the rows were made.
  std::vector<tagServerSkillInfo> skills = profile()->GetSkillInfo();
  int index = equipButton->getTag() - kEquipButtonTag;
  if (index < 0 || index >= static_cast<int>(skills.size())) return;
  // When the skill cannot be placed, the list stays open and the bar is left as it is.
  if (!progression::placeSkill(skills[index].type, selectedSlot)) return;
  // All slots are filled again, not just the selected one, so whatever placeSkill changed on the
  // bar shows.
  updateSlots();
  std::printf("pic2===%s\n", rules::skillButton(skills[index].picture).c_str());
  // The tapped button belongs to the panel, so the panel goes last, when nothing here uses the
  // button any more.
  closePanel();
}

void CSkillsLayer::onCloseSkills(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) closePanel();
}

void CSkillsLayer::OnChangeSkill(Widget* skillButton, TouchEventType type) {
  if (type != TouchEventType::Ended || getChildByTag(kPanelTag)) return;
  // The reverse of the tag given in init: tag 104 is skill type 4. A type without a record opens
  // no panel and leaves selectedSkillType alone.
  int skillType = skillButton->getTag() - kSkillButtonTag;
  if (!progression::skillOfType(skillType)) return;
  // OnLevelUp raises this skill, and onCloseSkillsInfo refreshes its button after the panel has
  // gone.
  selectedSkillType = skillType;
  UiPage loaded = loadUiPage(skill_level::kFile, "SkillUp");
  if (!loaded) return;
  if (auto* close = find<Widget>(loaded.tree, skill_level::kClose)) {
    close->addTouchEventListener([this](Widget* w, TouchEventType t) { onCloseSkillsInfo(w, t); });
  }
  if (auto* raise = find<Widget>(loaded.tree, skill_level::kRaise)) {
    raise->addTouchEventListener([this](Widget* w, TouchEventType t) { OnLevelUp(w, t); });
  }
  if (auto* icon = find<ImageView>(loaded.tree, skill_level::kIcon)) icon->loadTexture(rules::skillPanelIcon(skillType));
  // The tree is passed in because the panel is not yet a child of the layer. After a raise,
  // OnLevelUp finds it there by name instead.
  showLevel(loaded.tree, skillType);
  // Closing by this way passes Ended to the close handler, so it also refreshes the skill's
  // button, just as a tap on the close button does.
  markPage(loaded.root, "SkillUp", [this] { onCloseSkillsInfo(nullptr, TouchEventType::Ended); });
  addChild(loaded.root, kPageZOrder, kPanelTag);
}

// The panel for the skill's level now: its attack bonus, and its cooldown and bonus one level up.
void CSkillsLayer::showLevel(Widget* panel, int type) {
  // The record is fetched on each call, so a call after a raise shows the new level.
  std::optional<tagServerSkillInfo> skill = progression::skillOfType(type);
  if (!skill) return;
  int level = skill->level;
  setText(find<Text>(panel, skill_level::kTitle), texts::tr(skill->name) + "\nLV:" + std::to_string(level));
  // The cooldown is taken from the record as it stands, while the bonus is worked out for one
  // level more: at level 4 this text gives the bonus of level 5.
  std::string next = texts::format(texts::kCooldown, skill->skillscd) + "\n" +
                     texts::format(texts::kAttackBonus, rules::skillPercent(skill->ap, level + 1));
  for (auto [id, text] : {std::pair<skill_level::Id, std::string>{skill_level::kBonus, bonusText(*skill, level)},
                          {skill_level::kNext, next}}) {
    // Both texts get the same fixed area to wrap in. It is set only when setText returns a label.
    if (Text* label = setText(find<Text>(panel, id), text)) label->setTextAreaSize(Size(160, 160));
  }
}

void CSkillsLayer::OnLevelUp(Widget*, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  // Only Done reaches the refresh below. The other results return with the page unchanged, all but
  // NotOpen after showing a notice.
  switch (progression::raiseSkill(selectedSkillType)) {
    case progression::SkillRaise::Done: break;
    case progression::SkillRaise::NoSkillPoint: showFadingNotice(this, texts::tr(texts::kNoSkillPoint)); return;
    case progression::SkillRaise::TopLevel: showFadingNotice(this, texts::tr(texts::kTopSkillLevel)); return;
    case progression::SkillRaise::NotOpen: return;
    case progression::SkillRaise::NotSaved: showFadingNotice(this, texts::tr(texts::kSaveTooLarge)); return;
  }
  // The panel is filled again in place and stays open, so the player can raise the skill several
  // times in a row.
  if (Node* panel = getChildByTag(kPanelTag)) showLevel(findChild<Widget>(panel, "SkillUp"), selectedSkillType);
  updateSkill(selectedSkillType);
  // A raise spends a point, so the number left changes along with the skill's caption.
  updatePoints();
}

void CSkillsLayer::onCloseSkillsInfo(Widget*, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  closePanel();
  updateSkill(selectedSkillType);
}
