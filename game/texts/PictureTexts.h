#pragma once
// The texts the asset generator paints into pictures: captions of buttons and plates, the
// title, the town's signs, the world map's regions. Each translation has a copy of every
// picture that carries one, painted with its translation (rules::translatedFolder), which the
// game finds before its own while that language is shown. The game's checks read the texts from
// here too, and the generator's own copies are listed below so that a language shown anew lets
// go of the pictures it had cached.
#include <string>
#include <vector>

#include "rules/BattlePictures.h"
#include "rules/GoOnArrow.h"

namespace texts {

// X(name, context, text): a context (gettext's msgctxt) tells a translator apart two pictures
// whose Chinese is the same and whose words in another language are not.
#define HERO_PICTURE_TEXTS(X)                                                   \
  X(kPicStartGame, "", "开始游戏")                                                  \
  X(kPicToTown, "", "回城")                                                         \
  X(kPicRetry, "", "重试")                                                          \
  X(kPicFight, "", "出战")                                                          \
  X(kPicContinue, "", "继续")                                                       \
  X(kPicBuy, "", "购买")                                                            \
  X(kPicOptions, "", "设置")                                                        \
  X(kPicDefaultKeys, "", "恢复默认")                                                \
  X(kPicEquip, "", "装备")                                                          \
  X(kPicTopUp, "", "充值")                                                          \
  X(kPicBack, "", "返回")                                                           \
  X(kPicCollect, "", "领取")                                                        \
  X(kPicPaused, "", "暂停")                                                         \
  X(kPicHero, "", "角色")                                                           \
  X(kPicShop, "", "商城")                                                           \
  X(kPicSkills, "", "技能")                                                         \
  X(kPicRewards, "", "奖励")                                                        \
  X(kPicStages, "", "关卡")                                                         \
  X(kPicCampaign, "", "征战")                                                       \
  X(kPicVictory, "", "胜利")                                                        \
  X(kPicDefeat, "", "战败")                                                         \
  X(kPicGameTitle, "", "三国英雄传")                                                \
  X(kPicGameMotto, "", "群雄逐鹿 · 一统天下")                                       \
  X(kPicGoOn, "", "前进")                                                           \
  X(kPicAttack, "", "攻")                                                           \
  X(kPicTavern, "", "酒肆")                                                         \
  X(kPicArmoury, "", "兵器")                                                        \
  X(kPicApothecary, "", "药铺")                                                     \
  X(kPicInn, "", "客栈")                                                            \
  X(kPicWear, "", "穿戴")                                                           \
  X(kPicSell, "", "出售")                                                           \
  X(kPicUpgrade, "", "升级")                                                        \
  X(kPicLevelUp, "the plaque over a hero who has gained a level", "升级")          \
  X(kPicChooseStage, "", "选择关卡")                                                \
  X(kPicNorth, "", "北")                                                            \
  X(kPicWei, "", "魏")                                                              \
  X(kPicShu, "", "蜀")                                                              \
  X(kPicWu, "", "吴")                                                               \
  X(kPicHeld, "", "占")

#define HERO_PICTURE_TEXT_CONSTANT(name, context, text) \
  inline constexpr const char name[] = text;            \
  inline constexpr const char name##Context[] = context;
HERO_PICTURE_TEXTS(HERO_PICTURE_TEXT_CONSTANT)
#undef HERO_PICTURE_TEXT_CONSTANT

// Every picture that carries one of the texts above, by its name in the game's search folders.
inline constexpr const char* kCaptionedPictures[] = {
    "mainbg.png",      "mainscenebg.png", "start_1.png",     "start_2.png",      "backs_1.png",     "backs_2.png",
    "retry_1.png",     "retry_2.png",     "fight_1.png",     "fight_2.png",      "continue_1.png",  "continue_2.png",
    "totown_1.png",    "totown_2.png",    "buy_1.png",       "buy_2.png",        "options_1.png",   "options_2.png",
    "optreset_1.png",  "optreset_2.png",  "zhuangbei_0.png", "zhuangbei_1.png",  "chongzhi_1.png",  "back_1.png",
    "back_2.png",      "get_0.png",       "get_1.png",       "get_2.png",        "pause_bg.png",    "herotile.png",
    "shoptile.png",    "skilltile.png",   "jianglitile.png", "optionstile.png",  "shengli.png",     "zhanbai.png",
    "b1.png",          "b2.png",          "b3.png",          "b4.png",           "b5.png",          "b6.png",
    "chuandai_1.png",  "chuandai_2.png",  "chushou_1.png",   "chushou_2.png",    "shengji_1.png",   "shengji_2.png",
    "fubenbg.png",     "worldmap.png",    "qi4.png",         "attackicon.png",   "attackicon2.png",
    rules::kLevelPlaque,
};

// The sprite sheets among them, by their list of frames and their texture.
struct CaptionedSheet {
  std::string plist, texture;
};
inline std::vector<CaptionedSheet> captionedSheets() { return {{rules::arrowPlist(), rules::arrowTexture()}}; }

struct PictureText {
  const char* name;  // the constant's name, for reports
  const char* context;
  const char* text;
};

inline std::vector<PictureText> pictureTexts() {
#define HERO_PICTURE_TEXT_ROW(name, context, text) {#name, context, text},
  return {HERO_PICTURE_TEXTS(HERO_PICTURE_TEXT_ROW)};
#undef HERO_PICTURE_TEXT_ROW
}

}  // namespace texts
