// The ground tilesets of the battle maps, one per background theme, in the folder "map".
#include "game/rules/AssetFolders.h"
#include "tools/assetgen/Context.h"
#include "tools/assetgen/common/Canvas.h"
#include "tools/assetgen/tiles/Painter.h"

namespace assetgen {

namespace {

void generateTilesets(const Context& context) {
  for (int i = 0; i < kGroundThemes; ++i) {
    const GroundTheme& theme = groundTheme(i);
    Canvas canvas(kTilesetWidth, kTilesetHeight);
    paintTileset(theme, canvas);
    canvas.savePng(context, rules::assetPath(rules::kMapFolder, tilesetImage(theme)));
  }
}

}  // namespace

REGISTER_GENERATOR("tiles", generateTilesets);

}  // namespace assetgen
