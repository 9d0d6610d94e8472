#pragma once
// The fonts the game ships in its asset tree, and the file each font name it uses is drawn with.
// The game finds them by file, so the text looks the same whatever fonts the system has.
#include <string>

#include "AssetFolders.h"

namespace rules {

constexpr const char* kFontFolder = "fonts";

struct FontFace {
  const char* name;  // as the game's labels ask for it; "" is the default
  const char* file;  // in the font folder
  bool slanted;      // drawn leaning, for an italic the file does not have
};

constexpr FontFace kFontFaces[] = {
    {"", "DejaVuSans.ttf", false},
    {"Arial", "DejaVuSans.ttf", false},
    {"CourierNewPS-BoldItalicMT", "DejaVuSansMono-Bold.ttf", true},
    {"Marker Felt", "DejaVuSans-Bold.ttf", false},
};

// Characters the faces lack, the Chinese texts above all, come from this one.
constexpr const char* kFallbackFontFile = "wqy-microhei.ttc";

inline std::string fontPath(const std::string& file) { return assetPath(kFontFolder, file); }

}  // namespace rules
