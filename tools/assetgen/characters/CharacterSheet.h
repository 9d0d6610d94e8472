#pragma once
// Turns a character's animations into its sprite sheet. Every frame of a character shares
// one canvas, fitted around the union of all its frames, because the game takes a body's
// size from its frame: the figure must not jump between frames, and the box must hug it.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "game/rules/ArtworkFacing.h"
#include "tools/assetgen/Context.h"

namespace assetgen {

struct CharacterFrame {
  std::string name;
  // Paints in figure space: ground at y = 0, y up, the body's axis at x = 0, facing +x.
  std::function<void(cairo_t*)> paint;
};

struct SheetLayout {
  double scale = 1;        // figure units to points
  bool facesLeft = !rules::kHeroArtFacesRight;  // mirror the figure so the artwork faces left
  int maxHalfWidth = 80;   // the canvas reaches at most this far to either side of the axis
  int maxHeight = 180;     // and at most this high; weapon tips beyond fade out at the border
};

// Writes one frame per entry to the character sheet `name` in the characters' folder.
void writeCharacterSheet(const Context& context, const std::string& name, const SheetLayout& layout,
                         const std::vector<CharacterFrame>& frames);

// "<prefix><n>.png" frames, n from 1, one per pose painter call.
void addAnimation(std::vector<CharacterFrame>& frames, const std::string& prefix, int count,
                  const std::function<void(cairo_t*, int index, int count)>& paint);

}  // namespace assetgen
