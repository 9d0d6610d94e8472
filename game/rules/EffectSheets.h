#pragma once
// The nineteen battle effects: sheet "effect<t>.plist", frames named by the type's prefix and
// the frame's index from 0 ("100" + "0" … for type 1, "1000" + "0" … for type 10, "110" + "0"
// … for type 11), so type 9 runs 9000.png … 9009.png, 90010.png … 90013.png.
#include <string>

namespace rules {

constexpr int kEffectTypes = 19;
constexpr bool isEffectType(int type) { return type >= 1 && type <= kEffectTypes; }

struct EffectSheet {
  const char* framePrefix;
  int frames;
};

constexpr EffectSheet kEffectSheets[kEffectTypes] = {
    {"100", 6}, {"200", 6},  {"300", 7},   {"400", 4}, {"500", 5}, {"600", 6}, {"700", 8},
    {"800", 5}, {"900", 14}, {"1000", 10}, {"110", 3}, {"120", 7}, {"130", 6}, {"140", 4},
    {"150", 4}, {"160", 5},  {"170", 3},   {"180", 5}, {"190", 4},
};
constexpr const EffectSheet& effectSheet(int type) { return kEffectSheets[type - 1]; }

inline std::string effectSheetName(int type) { return "effect" + std::to_string(type); }
// Frame `index` of the type, from 0.
inline std::string effectFrame(int type, int index) {
  return effectSheet(type).framePrefix + std::to_string(index) + ".png";
}

}  // namespace rules
