#pragma once
// The roster: the hero's figure, and one row for each enemy kind with its outfit, its weapon,
// how its sheet is drawn and at what size, and the backdrop of its portrait. The frames of
// each motion and the way the artwork faces are the game's (game/rules/EnemyKinds.h,
// game/rules/ArtworkFacing.h), so a row holds only how the kind looks.
#include <vector>

#include "tools/assetgen/characters/EnemySheet.h"
#include "tools/assetgen/characters/Figure.h"

namespace assetgen {

Fighter heroFighter();
// The hero on guard, as its idle motion starts.
Pose heroStance();

struct EnemyKind {
  int kind;
  Fighter (*outfit)();  // build, clothes, headgear and face
  Weapon weapon;        // what it holds; the engines' crews hold none
  SheetPainter sheet;   // how it moves on its sheet
  SheetLayout layout;   // its scale there and the most room its frames may take
  Rgb backdrop{};       // behind its portrait on the HUD's boss panel (the big kinds)

  // The outfit holding the weapon.
  Fighter fighter() const;
};

// Kinds 1 … 17 in order. Each row registers the generator "enemy-<kind>" of its sheet.
const std::vector<EnemyKind>& enemyKinds();

}  // namespace assetgen
