#pragma once
// The enemy kinds' sprite sheets: "enemy<K>.plist" with the frames "enemy<K>idle-<n>.png",
// "…run-", "…attack-" and "…die-", as many of each as the kind's animations play.
#include <cairo.h>

#include <functional>

#include "tools/assetgen/CharacterFigure.h"
#include "tools/assetgen/CharacterMoves.h"
#include "tools/assetgen/CharacterSheet.h"

namespace assetgen {

enum class Motion { Idle, Run, Attack, Die };

struct FrameCounts {
  int idle, run, attack, die;
  int of(Motion motion) const;
};
// Frames per animation of enemy kind 1 … 17.
FrameCounts enemyFrameCounts(int kind);

// Kinds 7 and 12 to 17 are mirrored by the game when they are created, so their artwork
// faces right; the others face left.
bool enemyFacesLeft(int kind);

using MotionPainter = std::function<void(cairo_t*, Motion, int index, int count)>;
void writeEnemySheet(const Context& context, int kind, SheetLayout layout, const MotionPainter& paint);

// A fighter on foot moving in `style`, at `scale` points per figure unit.
void writeFootEnemy(const Context& context, int kind, const Fighter& fighter, MoveStyle style, double scale,
                    int maxHalfWidth, int maxHeight);

}  // namespace assetgen
