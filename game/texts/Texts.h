#pragma once
// Every text of the game's own code that is not plain ASCII, with the font it is drawn in. The
// code shows them from here alone (a ctest check finds any such literal elsewhere in game/),
// so that `hero --check` can make sure the font holds every character of each, and always
// through the look-up of Translation.h. A text with "%s" or "%d" in it is a format: the code
// puts its arguments in with texts::format, so that a translation may place them where its
// words want them.
#include <vector>

#include "rules/Stages.h"
#include "texts/Fonts.h"
#include "texts/Translation.h"

namespace texts {

// X(name, font, text)
#define HERO_TEXTS(X)                                                       \
  X(kCityDefender, fonts::kPlain, "守城主帅:%s")                              \
  X(kCityTaken, fonts::kNotice, "这座城市你已经攻占")                       \
  X(kStar, fonts::kPlain, "★")                                              \
  X(kThreeStars, fonts::kPlain, "★★★")                                      \
  X(kNotRaisable, fonts::kPlain, "不可升级")                                \
  X(kAboveTwicePlayerLevel, fonts::kNotice, "等级不得大于玩家等级2倍")      \
  X(kNotEnoughGold, fonts::kNotice, "金币不够")                             \
  X(kAttackBonus, fonts::kPlain, "攻击加成:%d%%")                               \
  X(kCooldown, fonts::kPlain, "冷却时间:%d")                                  \
  X(kSkillPlaced, fonts::kPlain, "已装备")                                  \
  X(kNoSkillPoint, fonts::kNotice, "技能点数不足")                          \
  X(kTopSkillLevel, fonts::kNotice, "已到最高等级")                         \
  X(kRealmTitle, fonts::kPlain, "群雄割据")                                 \
  X(kLevelPack, fonts::kPlain, "%d级\n礼包")                                \
  X(kLoginReward, fonts::kPlain, "登录奖励")                                \
  X(kCollected, fonts::kPlain, "已领取")                                    \
  X(kFirstPurchaseOffer, fonts::kPlain, "首冲送霸王枪")                     \
  X(kIngotsNeeded, fonts::kNotice, "需要金币")                              \
  X(kSaveFailed, fonts::kNotice, "存档失败：%s")                              \
  X(kCannotWrite, fonts::kNotice, "无法写入文件")                           \
  X(kDiskFull, fonts::kNotice, "磁盘空间不足")                              \
  X(kSaveFolderLocked, fonts::kNotice, "存档目录无法写入")                  \
  X(kSaveTooLarge, fonts::kNotice, "存档超过大小上限")                      \
  X(kBagFull, fonts::kNotice, "背包已满")                                   \
  X(kUnreadableSave, fonts::kNotice, "存档已损坏，原文件已另存")              \
  X(kUnreadableMap, fonts::kNotice, "关卡地图已损坏，无法开始战斗")           \
  X(kUnreadableSettings, fonts::kNotice, "设置文件已损坏，已恢复默认设置")    \
  X(kPressAKey, fonts::kPlain, "请按键")                                    \
  X(kRebindHint, fonts::kPlain, "点选一项，再按下新的按键")                 \
  X(kWaitingHint, fonts::kPlain, "请按下新的按键，Esc 取消")                \
  X(kScaleDoesNotFit, fonts::kPlain, "所选大小超出屏幕，窗口现为 %s")          \
  X(kKeyLeft, fonts::kPlain, "←")                                           \
  X(kKeyRight, fonts::kPlain, "→")                                          \
  X(kKeyUp, fonts::kPlain, "↑")                                             \
  X(kKeyDown, fonts::kPlain, "↓")                                           \
  X(kKeySpace, fonts::kPlain, "空格")                                       \
  X(kKeyReturn, fonts::kPlain, "回车")                                      \
  X(kKeyBackspace, fonts::kPlain, "退格")                                   \
  X(kKeyLeftShift, fonts::kPlain, "左Shift")                                \
  X(kKeyRightShift, fonts::kPlain, "右Shift")                               \
  X(kKeyLeftCtrl, fonts::kPlain, "左Ctrl")                                  \
  X(kKeyRightCtrl, fonts::kPlain, "右Ctrl")                                 \
  X(kKeyLeftAlt, fonts::kPlain, "左Alt")                                    \
  X(kKeyRightAlt, fonts::kPlain, "右Alt")                                \
  X(kEndingTitle, fonts::kPlain, "天下太平")                                \
  X(kEndingLevel, fonts::kPlain, "英雄等级  %d")                            \
  X(kEndingCities, fonts::kPlain, "据守城池  %d / %d")                      \
  X(kEarnedXp, fonts::kPlain, "经验")                                       \
  X(kEarnedItems, fonts::kPlain, "装备")                                    \
  X(kCityEnemyLevel, fonts::kPlain, "敌军等级 %d")                           \
  X(kYourLevel, fonts::kPlain, "你的等级 %d")                                \
  X(kCityFarAbove, fonts::kPlain, "敌军远强于你，请先提升等级")                 \
  X(kNoPurchaseHere, fonts::kPlain, "此平台无法购买元宝")                     \
  X(kLoginRewardCollected, fonts::kPlain, "奖励已领取，请稍后再来")            \
  X(kPageLoading, fonts::kPlain, "正在载入…")                               \
  X(kPageLoadingAmount, fonts::kPlain, "正在载入 %s / %s MB")               \
  X(kPageEnded, fonts::kPlain, "游戏已结束，刷新页面重新开始")               \
  X(kPageFullscreen, fonts::kPlain, "全屏")

#define HERO_TEXT_CONSTANT(name, font, text) inline constexpr const char name[] = text;
HERO_TEXTS(HERO_TEXT_CONSTANT)
#undef HERO_TEXT_CONSTANT

// The cities of the world map, by city index, on their name plates.
inline constexpr const char* kCityNames[rules::kCities] = {
    "西凉", "长安", "洛阳", "天水", "许昌", "下邳", "邺城", "新野", "汝南", "寿春", "河内",
    "南皮", "幽州", "平原", "北平", "辽东", "北海", "徐州", "汉中", "夷陵", "江夏", "长沙",
    "南郡", "鄱阳", "广陵", "建业", "豫章", "会稽", "成都", "江州", "荆州"};
inline constexpr const char* kCityNameFont = fonts::kPlain;

// The closing scene's lines, in the order they come up once the campaign is won.
inline constexpr const char* kEndingLines[] = {
    "烽烟散尽，群雄尽已归心。",
    "百姓重返田园，市井再闻笑语。",
    "将士解甲还乡，战马放归南山。",
    "英雄之名，从此传颂千秋。",
};
inline constexpr const char* kEndingLineFont = fonts::kPlain;

// The texts the browser's page around the game shows, before the game has started and after it
// has ended (web/page.js, which takes their translations from `hero --page-texts`); the page's
// title is the game's name, as the title picture paints it.
inline constexpr const char* kPageTexts[] = {kPageLoading, kPageLoadingAmount, kPageEnded, kPageFullscreen};

struct Shown {
  const char* name;  // the constant's name, for reports
  const char* font;
  const char* text;
};

// All of the above.
inline std::vector<Shown> all() {
#define HERO_TEXT_SHOWN(name, font, text) {#name, font, text},
  std::vector<Shown> shown = {HERO_TEXTS(HERO_TEXT_SHOWN)};
#undef HERO_TEXT_SHOWN
  for (const char* city : kCityNames) shown.push_back({"kCityNames", kCityNameFont, city});
  for (const char* line : kEndingLines) shown.push_back({"kEndingLines", kEndingLineFont, line});
  return shown;
}

}  // namespace texts
