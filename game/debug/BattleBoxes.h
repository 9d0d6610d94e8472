#pragma once
#include <array>
#include <vector>

#include "battle/TestedBoxWatcher.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "options/KeyMap.h"

namespace engine {
class Label;
}
class GameLayer;

// The boxes the battle's rules go by, drawn over the battle for whoever builds or balances a
// stage; F3 shows and hides them for the rest of the run (they are never saved). In the battle
// layer's coordinates, so they move with the view:
// - the walking band: the lowest and highest the hero's feet go, across the map (cyan);
// - the hero's body (green) and every enemy's (red), each with a cross at its ground point;
// - each melee enemy's strike zone, where the hero's ground point lets its blow land (orange;
//   bold and filled while it strikes);
// - every projectile's box (pink), and for the enemies' shots the point that hits the hero's body
//   when it enters it (a white cross);
// - the boxes the combat code tested against the enemies this frame (yellow, filled): the hero's
//   melee hit boxes and the ground his arrows swept. They linger, fading, for a third of a second
//   of battle, so that a blow can be seen.
// The boxes are those the combat code reads (the bodies' and projectiles' boxes, the enemies'
// strike zones, the tested boxes as they were tested), never worked out anew. A legend under the top of
// the view names the colours. Hidden, it draws nothing and keeps nothing.
class BattleBoxes : public engine::Node, public TestedBoxWatcher {
 public:
  static constexpr const char* kToggleKey = options::kBattleBoxesKey;
  static constexpr int kZOrder = 10000;  // over the bodies, the effects and the projectiles

  enum class Kind { BandEdge, EnemyReach, HeroBody, EnemyBody, Feet, Projectile, ShotPoint, Tested };
  struct Shape {
    Kind kind;
    engine::Rect box;     // a point (Feet, ShotPoint) has no size; a band edge no height
    float strength = 1;   // 0 to 1: how strongly it is drawn
  };

  static BattleBoxes* create(GameLayer* battle);
  // Made and put over `battle` as its child, hearing of the boxes it tests.
  static BattleBoxes* attachTo(GameLayer* battle);
  static engine::Color4B colourOf(Kind kind);
  static bool isShown();
  static void setShown(bool shown);

  // Every box the combat code tests against the enemies, as it tests it.
  void tested(const engine::Rect& box) override;
  // What it draws now, back to front (empty while hidden).
  const std::vector<Shape>& shapes();

  void update(float dt) override;
  void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform, uint8_t parentOpacity) override;
  void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint8_t opacity) override;

 private:
  friend class engine::Creation;
  explicit BattleBoxes(GameLayer* battle) : battle_(battle) {}
  bool init() override;
  void collectShapes();
  void addBodies();
  void addProjectiles();
  void addTested();
  void makeLegend();
  void placeLegend();
  void drawLegendChips(engine::Renderer* renderer, const engine::AffineTransform& transform);

  struct TestedBox {
    engine::Rect box;
    long step = -1;  // the battle step it was tested in; -1: none
  };
  static constexpr int kLingerSteps = 20;

  GameLayer* battle_;  // the parent
  std::vector<Shape> shapes_;
  std::array<TestedBox, 32> recent_{};
  size_t nextRecent_ = 0;
  long steps_ = 0;  // battle steps run (none while the battle is paused)
  std::vector<engine::Label*> legend_;  // children, made when first shown
};
