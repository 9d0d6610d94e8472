#pragma once

// Points every font name the game uses, and the glyph fallback, at the font files of its asset
// tree (game/rules/Fonts.h). A file the tree lacks is logged and left to the system's fonts.
void useShippedFonts();
