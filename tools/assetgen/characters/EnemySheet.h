#pragma once
// The enemy kinds' sprite sheets: "enemy<K>.plist" with the frames "enemy<K>idle-<n>.png",
// "…run-", "…attack-" and "…die-", as many of each as the kind's animations play
// (game/rules/EnemyKinds.h), facing the way the game expects (game/rules/ArtworkFacing.h).
#include <cairo.h>

#include <functional>

#include "game/rules/EnemyKinds.h"
#include "tools/assetgen/characters/CharacterSheet.h"
#include "tools/assetgen/characters/Figure.h"
#include "tools/assetgen/characters/Moves.h"

namespace assetgen {

using Motion = rules::EnemyMotion;

using MotionPainter = std::function<void(cairo_t*, Motion, int index, int count)>;
void writeEnemySheet(const Context& context, int kind, SheetLayout layout, const MotionPainter& paint);

// A kind's four motions in terms of its own state T (a pose, a rider on a beast, an engine):
// keyed idle, attack and death (a one-frame death may hold a single key) and a run that is
// worked out from its phase.
template <typename T>
struct Motions {
  std::vector<Keyed<T>> idle, attack, die;
  std::function<T(double phase)> run;
};

// Writes the kind's sheet: each frame's state, sampled from its motion, goes to
// `paint(cr, motion, state, time)` with the frame's time through the animation (0 … 1).
template <typename T, typename Mix, typename Paint>
void writeMotions(const Context& context, int kind, const SheetLayout& layout, const Motions<T>& motions, Mix mix,
                  Paint paint) {
  writeEnemySheet(context, kind, layout, [=](cairo_t* cr, Motion m, int i, int n) {
    double time = double(i) / n;
    const auto& keys = m == Motion::Idle ? motions.idle : m == Motion::Attack ? motions.attack : motions.die;
    T state = m == Motion::Run ? motions.run(time) : sampleKeyed(keys, i, n, m == Motion::Idle, mix);
    paint(cr, m, state, time);
  });
}

// Draws the sheet of enemy kind `kind`, figure `fighter`, at the size `layout` gives.
using SheetPainter =
    std::function<void(const Context& context, int kind, const Fighter& fighter, const SheetLayout& layout)>;

// A fighter on foot moving in `style`.
SheetPainter onFoot(MoveStyle style);

}  // namespace assetgen
