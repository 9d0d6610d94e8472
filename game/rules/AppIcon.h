#pragma once
// The game's icon. The asset generator draws it in the icon theme's own layout under "desktop/"
// (outside the game's search folders), which an install copies into the theme as it is, at every
// size a desktop asks for and as a drawing that scales; and once more as a picture of the game's
// tree, which the window shows.
#include <string>

#include "AssetFolders.h"

namespace rules {

constexpr const char* kIconName = "hero";  // the desktop entry's Icon=
constexpr const char* kIconThemeFolder = "desktop/icons";
constexpr int kIconSizes[] = {48, 64, 128, 256};

// "desktop/icons/hicolor/128x128/apps/hero.png"
inline std::string themedIcon(int side) {
  std::string size = std::to_string(side);
  return std::string(kIconThemeFolder) + "/hicolor/" + size + "x" + size + "/apps/" + kIconName + ".png";
}
inline std::string scalableIcon() {
  return std::string(kIconThemeFolder) + "/hicolor/scalable/apps/" + kIconName + ".svg";
}

// The window's picture, by its name in the game's tree.
constexpr const char* kWindowIcon = "windowicon.png";
constexpr int kWindowIconSize = 128;
inline std::string windowIconPath() { return assetPath(kUiFolder, kWindowIcon); }

}  // namespace rules
