#include "tools/assetgen/characters/EnemySheet.h"

#include <string>

#include "game/rules/ArtworkFacing.h"

namespace assetgen {

void writeEnemySheet(const Context& context, int kind, SheetLayout layout, const MotionPainter& paint) {
  const rules::EnemyFrames counts = rules::enemyFrames(kind);
  layout.facesLeft = !rules::enemyArtFacesRight(kind);
  std::vector<CharacterFrame> frames;
  for (Motion motion : rules::kEnemyMotions) {
    addAnimation(frames, rules::enemyFramePrefix(kind, motion), counts.of(motion),
                 [paint, motion](cairo_t* cr, int i, int n) { paint(cr, motion, i, n); });
  }
  writeCharacterSheet(context, rules::enemySheet(kind), layout, frames);
}

void writeFootEnemy(const Context& context, int kind, const Fighter& fighter, MoveStyle style, double scale,
                    int maxHalfWidth, int maxHeight) {
  Moveset moves = movesetFor(style, fighter.build);
  Motions<Pose> motions{moves.idle(), moves.attack(rules::enemyFrames(kind).attack), moves.die(),
                        [moves](double phase) { return moves.run(phase); }};
  SheetLayout layout;
  layout.scale = scale;
  layout.maxHalfWidth = maxHalfWidth;
  layout.maxHeight = maxHeight;
  writeMotions(context, kind, layout, motions, mixPoses, [fighter](cairo_t* cr, Motion, Pose pose, double time) {
    pose.phase = time;
    paintFighter(cr, fighter, pose);
  });
}

}  // namespace assetgen
