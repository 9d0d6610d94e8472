/*
 * Produces the sprite sheets of the enemy kinds, with frame numbers taken from one table.
 * writeFootEnemy builds the poses of a walking fighter and passes them to writeMotions with a
 * function that paints one pose. writeEnemySheet is the general way in: it takes any painter,
 * lists the four motions in order and writes the sheet.
 */
#include "tools/assetgen/CharacterEnemy.h"

#include <string>

namespace assetgen {

int FrameCounts::of(Motion motion) const {
  switch (motion) {
    case Motion::Idle: return idle;
    case Motion::Run: return run;
    case Motion::Attack: return attack;
    case Motion::Die: return die;
  }
  return 0;
}

FrameCounts enemyFrameCounts(int kind) {
  // Rows are kinds 1 to 17 and columns are idle, run, attack and die, so kind 7 reads row 6: 6, 6,
  // 6 and 5. Other kinds get zeros.
  static const FrameCounts kCounts[] = {
      {5, 6, 9, 9},   {2, 8, 13, 12}, {6, 6, 10, 10}, {5, 6, 9, 6},  {3, 6, 10, 8},  {5, 6, 11, 9},
      {6, 6, 6, 5},   {3, 8, 9, 7},   {3, 6, 14, 8},  {6, 6, 12, 13}, {6, 8, 14, 8}, {5, 6, 10, 1},
      {5, 6, 9, 1},   {8, 8, 12, 1},  {8, 8, 10, 1},  {2, 6, 9, 1},  {4, 2, 8, 1},
  };
  return kind >= 1 && kind <= 17 ? kCounts[kind - 1] : FrameCounts{0, 0, 0, 0};
}

bool enemyFacesLeft(int kind) { return kind != 7 && kind < 12; }

void writeEnemySheet(const Context& context, int kind, SheetLayout layout, const MotionPainter& paint) {
  const std::string name = "enemy" + std::to_string(kind);
  const FrameCounts counts = enemyFrameCounts(kind);
  // The layout is a copy, and the kind decides the facing whatever the caller had set.
  layout.facesLeft = enemyFacesLeft(kind);
  std::vector<CharacterFrame> frames;
  const std::pair<Motion, const char*> motions[] = {
      {Motion::Idle, "idle-"}, {Motion::Run, "run-"}, {Motion::Attack, "attack-"}, {Motion::Die, "die-"}};
  for (const auto& [motion, suffix] : motions) {
    // Before C++20 a lambda cannot capture a structured binding, so the motion is copied to a
    // plain variable first.
    Motion m = motion;
    addAnimation(frames, name + suffix, counts.of(motion),
                 [paint, m](cairo_t* cr, int i, int n) { paint(cr, m, i, n); });
  }
  writeCharacterSheet(context, "enemy", name, layout, frames);
}

void writeFootEnemy(const Context& context, int kind, const Fighter& fighter, MoveStyle style, double scale,
                    int maxHalfWidth, int maxHeight) {
  Moveset moves = movesetFor(style, fighter.build);
  // Only the attack is built to the kind's frame count. The run function holds its own copy of the
  // moves and does not depend on this local.
  Motions<Pose> motions{moves.idle(), moves.attack(enemyFrameCounts(kind).attack), moves.die(),
                        [moves](double phase) { return moves.run(phase); }};
  SheetLayout layout;
  layout.scale = scale;
  layout.maxHalfWidth = maxHalfWidth;
  layout.maxHeight = maxHeight;
  writeMotions(context, kind, layout, motions, mixPoses, [fighter](cairo_t* cr, Motion, Pose pose, double time) {
    // The pose arrives by value, so setting its phase leaves the caller's pose unchanged.
    pose.phase = time;
    paintFighter(cr, fighter, pose);
  });
}

}  // namespace assetgen
