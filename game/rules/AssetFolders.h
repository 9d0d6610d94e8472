#pragma once
// The folders of the asset tree: where each kind of file lies, and the order in which the game
// searches them for a bare file name.
#include <string>
#include <vector>

namespace rules {

constexpr const char* kBackgroundFolder = "bg";  // the battle backgrounds
constexpr const char* kEffectFolder = "effect";  // the battle effects' sheets
constexpr const char* kMapFolder = "map";        // stage maps and the stage tables
constexpr const char* kUiFolder = "ui";          // pictures, icons, the item and skill tables
constexpr const char* kMusicFolder = "music";    // music and sound effects
constexpr const char* kCharacterFolder = "enemy";  // the hero's and the enemies' sheets

// Where a file of one of the folders lies in the tree.
inline std::string assetPath(const std::string& folder, const std::string& name) { return folder + "/" + name; }

inline std::vector<std::string> searchFolders() {
  return {kBackgroundFolder, kEffectFolder, kMapFolder, kUiFolder, kMusicFolder, kCharacterFolder};
}

}  // namespace rules
