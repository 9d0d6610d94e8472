/*
 * Builds an enemy kind's sheet by asking the rules for each motion's frame count and name prefix,
 * gathering all the frames in one list and writing them together; for fighters on foot it also
 * supplies the four motions from a moveset.
 */
#include "tools/assetgen/characters/EnemySheet.h"

#include <string>

#include "game/rules/ArtworkFacing.h"

namespace assetgen {

void writeEnemySheet(const Context& context, int kind, SheetLayout layout, const MotionPainter& paint) {
  const rules::EnemyFrames counts = rules::enemyFrames(kind);
  // `layout` is a copy, so replacing its facing leaves the caller's untouched.
  layout.facesLeft = !rules::enemyArtFacesRight(kind);
  std::vector<CharacterFrame> frames;
  for (Motion motion : rules::kEnemyMotions) {
    addAnimation(frames, rules::enemyFramePrefix(kind, motion), counts.of(motion),
                 [paint, motion](cairo_t* cr, int i, int n) { paint(cr, motion, i, n); });
  }
  writeCharacterSheet(context, rules::enemySheet(kind), layout, frames);
}

SheetPainter onFoot(MoveStyle style) {
  return [style](const Context& context, int kind, const Fighter& fighter, const SheetLayout& layout) {
    Moveset moves = movesetFor(style, fighter.build);
    Motions<Pose> motions{moves.idle(), moves.attack(rules::enemyFrames(kind).attack), moves.die(),
                          [moves](double phase) { return moves.run(phase); }};
    writeMotions(context, kind, layout, motions, mixPoses, [fighter](cairo_t* cr, Motion, Pose pose, double time) {
      // The frame's time replaces the blended phase, which drives the sway of cape and skirt.
      pose.phase = time;
      paintFighter(cr, fighter, pose);
    });
  };
}

}  // namespace assetgen
