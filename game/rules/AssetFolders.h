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

// Translations: "i18n/<language>.po", and the pictures whose texts a translation changes under
// "i18n/<language>/", in folders of the same names as the game's own ("i18n/en/ui/start_1.png").
constexpr const char* kTranslationFolder = "i18n";

// Where a file of one of the folders lies in the tree.
inline std::string assetPath(const std::string& folder, const std::string& name) { return folder + "/" + name; }

inline std::string translationFile(const std::string& language) {
  return assetPath(kTranslationFolder, language + ".po");
}
inline std::string translatedFolder(const std::string& language, const std::string& folder) {
  return assetPath(assetPath(kTranslationFolder, language), folder);
}

inline std::vector<std::string> searchFolders() {
  return {kBackgroundFolder, kEffectFolder, kMapFolder, kUiFolder, kMusicFolder, kCharacterFolder};
}

// The search folders of a translation: its own pictures are found before the game's.
inline std::vector<std::string> searchFolders(const std::string& translation) {
  std::vector<std::string> folders;
  for (const std::string& folder : searchFolders()) folders.push_back(translatedFolder(translation, folder));
  for (const std::string& folder : searchFolders()) folders.push_back(folder);
  return folders;
}

}  // namespace rules
