#pragma once
// The UI description files the screens load, and every widget a screen looks up in them: where
// it lies in the file's tree and the kind the screen takes it as. The screens find these
// widgets only through the tables below and `hero --check` reads the same tables, so a widget
// renamed, moved or changed in kind, in a file or in the code, cannot pass unnoticed.
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/ui/Widget.h"
#include "rules/Skills.h"
#include "rules/StageSelect.h"
#include "rules/Stages.h"

namespace engine::ui {
class Button;
class ImageView;
class Layout;
class ListView;
class PageView;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace ui_files {

enum class Kind { Widget, Layout, Button, ImageView, Text, ScrollView, PageView, ListView };

// One widget a screen looks up, or a numbered run of them. The path goes down from the tree's
// root one child a step, steps parted by "/": a name, or "@" and a tag. A "#" in a step stands
// for the number, which runs from `first` to `last`; a single widget has neither.
struct Slot {
  int id;  // its place in its file's table
  const char* path;
  Kind kind;
  int first = 0, last = 0;
  constexpr bool numbered() const { return first != last || first != 0; }
};

struct File {
  const char* name;     // the description file, found through the asset search folders
  const char* shownBy;  // the screen that loads it, for reports
  const Slot* slots;
  size_t count;
};

template <size_t N>
constexpr bool inOrder(const Slot (&slots)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (slots[i].id != static_cast<int>(i)) return false;
  }
  return true;
}

// ---- the stage select --------------------------------------------------------------------

namespace stage_frame {
inline constexpr char kFile[] = "FuBen_1.json";
enum Id { kStrip, kClose, kIds };
inline constexpr Slot kSlots[kIds] = {
    {kStrip, "ScrollView_fuben", Kind::ScrollView},
    {kClose, "Button_close", Kind::Button},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace stage_frame

namespace stage_page {
inline constexpr char kFile[] = "fuben1_1.json";
enum Id { kStageButton, kIds };
inline constexpr Slot kSlots[kIds] = {
    {kStageButton, "Button_level#", Kind::Button, 1, rules::kStagesPerPage},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace stage_page

namespace stage_info {
inline constexpr char kFile[] = "FuBeninfo_1.json";
enum Id { kClose, kPlay, kName, kXp, kCoin, kSword, kCard, kIds };
inline constexpr Slot kSlots[kIds] = {
    {kClose, "Button_close", Kind::Button}, {kPlay, "Button_play", Kind::Button},
    {kName, "Label_name", Kind::Text},      {kXp, "Label_xp", Kind::Text},
    {kCoin, "Label_coin", Kind::Text},      {kSword, "Image_sword", Kind::ImageView},
    {kCard, "Image_card", Kind::ImageView},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace stage_info

// ---- the role page -----------------------------------------------------------------------

namespace role_page {
inline constexpr char kFile[] = "heroInfoLayer_1.json";
inline constexpr int kBodySlotTag = 201;  // body slot k (0 … 5) is the picture tagged 201 + k
inline constexpr int kBodySlots = 6;
inline constexpr int kBagPages = 3;
enum Id {
  kClose, kBag, kBagMarker, kBodySlot, kLevel, kCoin, kMoney, kHp, kAp, kDefend, kMagic,
  // the panel of an item in the bag
  kBagPanel, kBagClose, kBagWear, kBagSell, kBagItem, kBagName, kBagStar, kBagAp, kBagHp, kBagDe, kBagMg,
  // the panel of a worn item
  kWornPanel, kWornBackdrop, kWornClose, kWornRaise, kWornPrice, kWornItem, kWornName, kWornStar, kWornAp,
  kWornHp, kWornDe, kWornMg,
  kIds
};
inline constexpr Slot kSlots[kIds] = {
    {kClose, "Button_close", Kind::Widget},
    {kBag, "Panel_bag/PageView_bag", Kind::PageView},
    {kBagMarker, "Image_select#", Kind::ImageView, 1, kBagPages},
    {kBodySlot, "@#", Kind::ImageView, kBodySlotTag, kBodySlotTag + kBodySlots - 1},
    {kLevel, "Label_hero", Kind::Text},
    {kCoin, "Label_coin", Kind::Text},
    {kMoney, "Label_money", Kind::Text},
    {kHp, "Label_hp", Kind::Text},
    {kAp, "Label_ap", Kind::Text},
    {kDefend, "Label_defend", Kind::Text},
    {kMagic, "Label_magic", Kind::Text},
    {kBagPanel, "Panel_baginfo", Kind::Widget},
    {kBagClose, "Panel_baginfo/Button_close", Kind::Widget},
    {kBagWear, "Panel_baginfo/Button_user", Kind::Widget},
    {kBagSell, "Panel_baginfo/Button_sell", Kind::Widget},
    {kBagItem, "Panel_baginfo/Image_item", Kind::ImageView},
    {kBagName, "Panel_baginfo/Label_name", Kind::Text},
    {kBagStar, "Panel_baginfo/Label_star", Kind::Text},
    {kBagAp, "Panel_baginfo/Label_ap", Kind::Text},
    {kBagHp, "Panel_baginfo/Label_hp", Kind::Text},
    {kBagDe, "Panel_baginfo/Label_de", Kind::Text},
    {kBagMg, "Panel_baginfo/Label_mg", Kind::Text},
    {kWornPanel, "Panel_info", Kind::Widget},
    {kWornBackdrop, "Panel_info/Image_bg", Kind::Widget},
    {kWornClose, "Panel_info/Button_close", Kind::Widget},
    {kWornRaise, "Panel_info/Button_up", Kind::Widget},
    {kWornPrice, "Panel_info/Label_needmoney", Kind::Text},
    {kWornItem, "Panel_info/Image_item", Kind::ImageView},
    {kWornName, "Panel_info/Label_name", Kind::Text},
    {kWornStar, "Panel_info/Label_star", Kind::Text},
    {kWornAp, "Panel_info/Label_ap", Kind::Text},
    {kWornHp, "Panel_info/Label_hp", Kind::Text},
    {kWornDe, "Panel_info/Label_de", Kind::Text},
    {kWornMg, "Panel_info/Label_mg", Kind::Text},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace role_page

namespace bag_page {
inline constexpr char kFile[] = "Page_bag_1.json";
inline constexpr int kCells = 25;
enum Id { kCell, kIds };
inline constexpr Slot kSlots[kIds] = {
    {kCell, "Image_bag#_0", Kind::ImageView, 1, kCells},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace bag_page

// ---- the skills page ---------------------------------------------------------------------

namespace skills_page {
inline constexpr char kFile[] = "skillsLayer_1.json";
inline constexpr int kBarSlots = 4;
enum Id { kBarSlot, kClose, kSkillButton, kSkillCaption, kPoints, kIds };
inline constexpr Slot kSlots[kIds] = {
    {kBarSlot, "Button_sk#", Kind::Button, 1, kBarSlots},
    {kClose, "Button_close", Kind::Widget},
    {kSkillButton, "Button_skills#", Kind::Button, 1, rules::kSkillTypes},
    {kSkillCaption, "Label_skills#", Kind::Text, 1, rules::kSkillTypes},
    {kPoints, "Label_points", Kind::Text},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace skills_page

namespace skill_list {
inline constexpr char kFile[] = "skillChange_1.json";
enum Id { kClose, kList, kIds };
inline constexpr Slot kSlots[kIds] = {
    {kClose, "Button_close", Kind::Widget},
    {kList, "ListView_skills", Kind::ListView},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace skill_list

namespace skill_level {
inline constexpr char kFile[] = "skillsUp_1.json";
enum Id { kClose, kRaise, kIcon, kTitle, kBonus, kNext, kIds };
inline constexpr Slot kSlots[kIds] = {
    {kClose, "Button_close", Kind::Widget}, {kRaise, "Button_up", Kind::Widget},
    {kIcon, "Image_icon", Kind::ImageView}, {kTitle, "Label_tile", Kind::Text},
    {kBonus, "Label_skills", Kind::Text},   {kNext, "Label_next", Kind::Text},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace skill_level

// ---- the world map -----------------------------------------------------------------------

namespace world_map {
inline constexpr char kFile[] = "mapLayer_1.json";
enum Id { kCity, kIds };
// City c (0 … 30) is the widget tagged c + 1.
inline constexpr Slot kSlots[kIds] = {
    {kCity, "@#", Kind::Widget, 1, rules::kCities},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace world_map

// ---- the options ------------------------------------------------------------------------

namespace options_page {
inline constexpr char kFile[] = "options.json";
inline constexpr int kScales = 3;   // the window scales, in the order of options::kWindowScales
inline constexpr int kKeys = 10;    // the key map's actions, in the order of options::Action
inline constexpr int kLanguages = 2;  // the languages, in the order of texts::kLanguages
enum Id {
  kClose, kMusicDown, kMusicUp, kMusicValue, kMusicFill, kEffectsDown, kEffectsUp, kEffectsValue, kEffectsFill,
  kWindow, kFullscreen, kScale, kKey, kHint, kReset, kScaleNote, kLanguage, kIds
};
inline constexpr Slot kSlots[kIds] = {
    {kClose, "Button_close", Kind::Button},
    {kMusicDown, "Button_music_down", Kind::Button},
    {kMusicUp, "Button_music_up", Kind::Button},
    {kMusicValue, "Text_music_value", Kind::Text},
    {kMusicFill, "Panel_music_fill", Kind::Layout},
    {kEffectsDown, "Button_effects_down", Kind::Button},
    {kEffectsUp, "Button_effects_up", Kind::Button},
    {kEffectsValue, "Text_effects_value", Kind::Text},
    {kEffectsFill, "Panel_effects_fill", Kind::Layout},
    {kWindow, "Button_window", Kind::Button},
    {kFullscreen, "Button_fullscreen", Kind::Button},
    {kScale, "Button_scale#", Kind::Button, 1, kScales},
    {kKey, "Button_key#", Kind::Button, 1, kKeys},
    {kHint, "Text_hint", Kind::Text},
    {kReset, "Button_reset", Kind::Button},
    {kScaleNote, "Text_scale_note", Kind::Text},
    {kLanguage, "Button_language#", Kind::Button, 1, kLanguages},
};
constexpr const Slot& slotOf(Id id) { return kSlots[id]; }
}  // namespace options_page

static_assert(inOrder(stage_frame::kSlots) && inOrder(stage_page::kSlots) && inOrder(stage_info::kSlots) &&
                  inOrder(role_page::kSlots) && inOrder(bag_page::kSlots) && inOrder(skills_page::kSlots) &&
                  inOrder(skill_list::kSlots) && inOrder(skill_level::kSlots) && inOrder(world_map::kSlots) &&
                  inOrder(options_page::kSlots),
              "every slot stands at the place its id names");

inline constexpr File kFiles[] = {
    {stage_frame::kFile, "the stage select", stage_frame::kSlots, stage_frame::kIds},
    {stage_page::kFile, "the stage select", stage_page::kSlots, stage_page::kIds},
    {stage_info::kFile, "the stage select", stage_info::kSlots, stage_info::kIds},
    {role_page::kFile, "the role page", role_page::kSlots, role_page::kIds},
    {bag_page::kFile, "the role page", bag_page::kSlots, bag_page::kIds},
    {skills_page::kFile, "the skills page", skills_page::kSlots, skills_page::kIds},
    {skill_list::kFile, "the skills page", skill_list::kSlots, skill_list::kIds},
    {skill_level::kFile, "the skills page", skill_level::kSlots, skill_level::kIds},
    {world_map::kFile, "the world map", world_map::kSlots, world_map::kIds},
    {options_page::kFile, "the options", options_page::kSlots, options_page::kIds},
};

// ---- look-ups ----------------------------------------------------------------------------

const char* kindName(Kind kind);
// The kind of the widget as the tables name kinds: the most derived one it is.
Kind kindOf(const engine::Node* node);
bool isOfKind(engine::Node* node, Kind kind);
// The path with the number in place of "#".
std::string pathOf(const Slot& slot, int n = 0);
// The node at the slot's path under `root`, whatever its kind; nullptr when a step is missing.
engine::Node* findNode(engine::Node* root, const Slot& slot, int n = 0);

template <class T>
constexpr Kind kindFor() {
  namespace ui = engine::ui;
  if constexpr (std::is_same_v<T, ui::Layout>) return Kind::Layout;
  if constexpr (std::is_same_v<T, ui::Button>) return Kind::Button;
  if constexpr (std::is_same_v<T, ui::ImageView>) return Kind::ImageView;
  if constexpr (std::is_same_v<T, ui::Text>) return Kind::Text;
  if constexpr (std::is_same_v<T, ui::ScrollView>) return Kind::ScrollView;
  if constexpr (std::is_same_v<T, ui::PageView>) return Kind::PageView;
  if constexpr (std::is_same_v<T, ui::ListView>) return Kind::ListView;
  return Kind::Widget;
}

// Logs that a screen asked for a slot as another kind than its table gives.
void reportKindMismatch(const Slot& slot, Kind asked);

// The widget of the slot (number `n` of a numbered one) as the kind its table gives, which must
// be T; nullptr when the file has none there or it is of another kind.
template <class T>
T* find(engine::Node* root, const Slot& slot, int n = 0) {
  if (slot.kind != kindFor<T>()) {
    reportKindMismatch(slot, kindFor<T>());
    return nullptr;
  }
  return dynamic_cast<T*>(findNode(root, slot, n));
}

// The same by the slot's id in its file's table.
template <class T, class Id, class = std::enable_if_t<std::is_enum_v<Id>>>
T* find(engine::Node* root, Id id, int n = 0) {
  return find<T>(root, slotOf(id), n);
}

}  // namespace ui_files
