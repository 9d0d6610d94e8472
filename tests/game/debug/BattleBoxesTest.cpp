// The battle's boxes (F3): they are the boxes the fight goes by, drawn over the battle only while
// shown, in their own colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/Config.h"
#include "debug/BattleBoxes.h"
#include "engine/app/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/platform/RenderView.h"
#include "engine/resource/Caches.h"
#include "fight/Bullet.h"
#include "game/battle/BattleFixture.h"
#include "rules/BattlePictures.h"
#include "rules/GoOnArrow.h"
#include "rules/WalkingBand.h"
#include "support/DrawnFrame.h"

using namespace engine;
using Kind = BattleBoxes::Kind;

namespace {

// Runs battles on one small map with the box overlay attached, and gives the tests the overlay's
// shapes by kind so they can be compared with the boxes the fight uses.
class BoxesTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Map 0 has to be written before a test calls battle(), which starts that map.
    writeMap(0, {{"translate", "", 3000, 68}}, 60);
  }
  // A battle with the boxes over it, as the battle scene puts them.
  GameLayer* battle() {
    GameLayer* layer = startBattle(0);
    BattleBoxes::attachTo(layer);
    // A fixed place for the hero, so that the enemy positions in the tests are at known distances
    // from him.
    layer->getHero()->setPosition(500, 200);
    return layer;
  }
  // Finds the overlay by its type among the layer's children. It gives null for a layer without
  // one, and of() uses the result unchecked, so layers passed there must come from battle().
  static BattleBoxes* overlay(GameLayer* layer) {
    for (Node* child : layer->getChildren()) {
      if (auto* boxes = dynamic_cast<BattleBoxes*>(child)) return boxes;
    }
    return nullptr;
  }
  // Kinds count from 1 while the type list counts from 0, hence kind - 1. The caller gives the
  // feet, and the node is placed half its height above them. It goes into the layer's children and
  // also into the enemies list, which the tests walk to build their expected boxes.
  Enemy* addEnemy(GameLayer* layer, int kind, Vec2 feet) {
    Enemy* enemy = Enemy::create(Config::sharedConfig()->getEnemyType()[kind - 1], layer);
    layer->addChild(enemy);
    enemy->setPosition(feet + Vec2(0, enemy->getContentSize().height / 2));
    layer->getEnemies()->addObject(enemy);
    return enemy;
  }
  // Keeps the overlay's own order, because the tests compare whole vectors and a different order
  // would fail them.
  static std::vector<BattleBoxes::Shape> of(GameLayer* layer, Kind kind) {
    std::vector<BattleBoxes::Shape> found;
    for (const BattleBoxes::Shape& shape : overlay(layer)->shapes()) {
      if (shape.kind == kind) found.push_back(shape);
    }
    return found;
  }
  static std::vector<Rect> boxesOf(GameLayer* layer, Kind kind) {
    std::vector<Rect> boxes;
    for (const BattleBoxes::Shape& shape : of(layer, kind)) boxes.push_back(shape.box);
    return boxes;
  }
  // Sends the release as well, so each call is one complete key press and flips the display once.
  static void press(const char* key) {
    Director::getInstance()->getEventDispatcher()->keyPressed(key);
    Director::getInstance()->getEventDispatcher()->keyReleased(key);
  }
};

// A point is a box of no size, the form in which feet and hitting points appear among the shapes.
Rect point(Vec2 p) { return Rect(p.x, p.y, 0, 0); }

TEST_F(BoxesTest, F3ShowsThemForTheRestOfTheRun) {
  GameLayer* first = battle();
  EXPECT_FALSE(BattleBoxes::isShown());
  EXPECT_TRUE(overlay(first)->shapes().empty());
  press(BattleBoxes::kToggleKey);
  EXPECT_TRUE(BattleBoxes::isShown());
  EXPECT_FALSE(overlay(first)->shapes().empty());
  // The shown state belongs to the class and not to one overlay, so it must outlive this layer and
  // apply to the next battle without another key press.
  first->removeFromParent();
  GameLayer* next = battle();
  EXPECT_FALSE(overlay(next)->shapes().empty());
  press(BattleBoxes::kToggleKey);
  EXPECT_TRUE(overlay(next)->shapes().empty());
}

TEST_F(BoxesTest, BodiesBandAndReachAreTheOnesTheFightReads) {
  GameLayer* layer = battle();
  Enemy* soldier = addEnemy(layer, 1, Vec2(900, 250));
  Enemy* general = addEnemy(layer, 8, Vec2(1300, 260));
  addEnemy(layer, 3, Vec2(1600, 240));  // an archer: it shoots, it has no reach to draw
  BattleBoxes::setShown(true);
  Hero* hero = layer->getHero();
  EXPECT_EQ(boxesOf(layer, Kind::HeroBody), std::vector<Rect>{hero->bodyBox()});
  // The hero's feet come first, then the enemies' in list order, matching the order of the drawn
  // shapes.
  std::vector<Rect> bodies, feet = {point(hero->groundPoint())};
  for (Enemy* enemy : *layer->getEnemies()) {
    bodies.push_back(enemy->getBoundingBox());
    feet.push_back(point(enemy->groundPoint()));
  }
  EXPECT_EQ(boxesOf(layer, Kind::EnemyBody), bodies);
  EXPECT_EQ(boxesOf(layer, Kind::Feet), feet);
  // Each edge is a box of no height across the whole map, the bottom one first.
  float width = static_cast<float>(layer->getMapWidth());
  std::vector<Rect> band = {Rect(0, rules::kBandBottom, width, 0),
                            Rect(0, static_cast<float>(layer->walkingBandTop()), width, 0)};
  EXPECT_EQ(boxesOf(layer, Kind::BandEdge), band);
  std::vector<Rect> reaches;
  // Leaving the archer out makes the comparison fail if it were given a reach: two boxes are
  // expected for three enemies.
  for (Enemy* enemy : {soldier, general}) reaches.push_back(enemy->strikeZone());
  EXPECT_EQ(boxesOf(layer, Kind::EnemyReach), reaches);
}

// The zone drawn is where the blow lands: the hero's feet just inside each edge let it land, just
// outside they do not.
TEST_F(BoxesTest, AnEnemysBlowLandsWhereItsDrawnZoneHoldsTheHerosFeet) {
  struct Case {
    int kind;
    const char* edge;
    float across, depth;  // where his feet stand: 0 the zone's middle, ±1 its edges
  };
  const Case cases[] = {{1, "right", 1, 0}, {1, "left", -1, 0}, {1, "top", 0, 1}, {1, "bottom", 0, -1},
                        {8, "top", 0, 1}, {8, "bottom", 0, -1}, {8, "right", 1, 0}};
  BattleBoxes::setShown(true);
  for (const Case& c : cases) {
    // The inset is added to half the zone's size, so -1 puts the feet one unit inside the edge and
    // 1 puts them one unit outside. Each try gets a fresh battle, so nothing carries over from the
    // one before.
    for (float inset : {-1.0f, 1.0f}) {  // inside, outside
      GameLayer* layer = battle();
      Enemy* enemy = addEnemy(layer, c.kind, Vec2(1000, 250));
      std::vector<Rect> zone = boxesOf(layer, Kind::EnemyReach);
      ASSERT_EQ(zone.size(), 1u);
      // For across 1, depth 0 and inset -1, x is the middle plus half the width less 1, just
      // inside the right edge, and y stays at the middle.
      Vec2 feet(zone[0].getMidX() + c.across * (zone[0].size.width / 2 + inset),
                zone[0].getMidY() + c.depth * (zone[0].size.height / 2 + inset));
      Hero* hero = layer->getHero();
      // The hero's position lies half his width to the left of his feet, so that half is taken off
      // x; y needs no change.
      hero->setPosition(feet.x - hero->getContentSize().width / 2, feet.y);
      EXPECT_EQ(enemy->reachesHero(), inset < 0) << c.kind << " " << c.edge << (inset < 0 ? " inside" : " outside");
      layer->removeFromParent();
    }
  }
}

TEST_F(BoxesTest, TheHerosBlowShowsAsTestedAndFades) {
  GameLayer* layer = battle();
  step(31);  // the basic attack's cooldown
  layer->attack();  // tested while hidden: nothing is kept
  step();
  BattleBoxes::setShown(true);
  // Showing the boxes later does not bring back a blow tested while they were hidden.
  EXPECT_TRUE(of(layer, Kind::Tested).empty());
  step(31);
  layer->attack();
  ASSERT_EQ(layer->getHeroBullets().size(), 1u);
  // Copied before the step, so the comparison does not depend on the bullet still being there
  // afterwards.
  Rect hit = layer->getHeroBullets().back()->getHitRect();
  step();
  std::vector<BattleBoxes::Shape> tested = of(layer, Kind::Tested);
  ASSERT_EQ(tested.size(), 1u);
  EXPECT_EQ(tested[0].box, hit);
  EXPECT_EQ(tested[0].strength, 1.0f);
  // Strength falls from 1 to about 0.5 over ten steps, and after ten more the box is gone from the
  // list.
  step(10);
  ASSERT_EQ(of(layer, Kind::Tested).size(), 1u);
  EXPECT_NEAR(of(layer, Kind::Tested)[0].strength, 0.5f, 0.01f);
  step(10);
  EXPECT_TRUE(of(layer, Kind::Tested).empty());
}

TEST_F(BoxesTest, ProjectilesShowTheirBoxesAndTheEnemiesShotsTheirHittingPoint) {
  GameLayer* layer = battle();
  Enemy* archer = addEnemy(layer, 3, Vec2(800, 200));  // the window shows it: it shoots
  archer->shoot(0);
  layer->attack6();  // the flying arrow
  step(3);
  // No step follows, so the shots' shapes come from where the shots are now, unlike tested blows,
  // which have to be recorded while shown.
  BattleBoxes::setShown(true);
  std::vector<Rect> flying, points;
  // The order of the two lists matters, as the result is compared with the drawn boxes in
  // sequence.
  for (RefArray<Bullet>* shots : {play_bullet, enemy_bullet}) {
    for (Bullet* shot : *shots) {
      flying.push_back(shot->getBoundingBox());
      if (shots == enemy_bullet) points.push_back(point(shot->getPosition()));
    }
  }
  ASSERT_GE(points.size(), 1u);
  // More boxes than enemy points means that the hero's arrow is in flight too; without these two
  // checks, empty lists could match and prove nothing.
  ASSERT_GT(flying.size(), points.size());
  EXPECT_EQ(boxesOf(layer, Kind::Projectile), flying);
  EXPECT_EQ(boxesOf(layer, Kind::ShotPoint), points);
}

// Drawn off screen, the boxes lie over the battle in their colours, and hidden they leave every
// pixel as it was.
class BoxesPicture : public BoxesTest {
 protected:
  void SetUp() override {
    BoxesTest::SetUp();
    // The backend is chosen before the view is created, since create() is what uses it. TearDown
    // sets it back to None because the choice is static and would reach later tests.
    RenderView::setBackend(RenderView::Backend::OffScreen);
    Director::getInstance()->setRenderView(RenderView::create("boxes"));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(rules::arrowPlist(), rules::arrowTexture());
  }
  void TearDown() override {
    BoxesTest::TearDown();
    RenderView::setBackend(RenderView::Backend::None);
  }
  // The pixel that shows design point (x, y) of the battle layer.
  static Color4B pixel(const Image& image, GameLayer* layer, float x, float y) {
    Rect view = layer->viewRect();
    // Image rows run downward while y runs upward, so the view's lowest point falls in row height
    // - 1. One image pixel stands for one design unit, and the point must lie inside the view, as
    // nothing here checks the range.
    int column = static_cast<int>(x - view.getMinX()), row = image.height - 1 - static_cast<int>(y - view.getMinY());
    const uint8_t* p = &image.pixels[(static_cast<size_t>(row) * image.width + column) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
  }
};

// Alpha is left out, so only the visible colour is compared.
bool sameColour(Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(BoxesPicture, TheyLieOverTheBattleInTheirColours) {
  GameLayer* layer = battle();
  Enemy* enemy = addEnemy(layer, 1, Vec2(900, 250));
  step();
  // No step runs between this frame and the later ones, so any difference between them comes from
  // the overlay and not from movement.
  Image hidden = drawnFrame();
  BattleBoxes::setShown(true);
  Image shown = drawnFrame();
  Rect hero = layer->getHero()->bodyBox(), soldier = enemy->getBoundingBox();
  struct Spot {
    const char* what;
    Vec2 at;
    Color4B colour;
  };
  // Half a unit inside an edge, the coordinates truncate to the pixel the outline covers.
  const Spot edges[] = {
      {"the hero's left edge", Vec2(hero.getMinX() + 0.5f, hero.getMidY()), BattleBoxes::colourOf(Kind::HeroBody)},
      {"the hero's top edge", Vec2(hero.getMidX(), hero.getMaxY() - 0.5f), BattleBoxes::colourOf(Kind::HeroBody)},
      {"the soldier's right edge", Vec2(soldier.getMaxX() - 0.5f, soldier.getMaxY() - 20),
       BattleBoxes::colourOf(Kind::EnemyBody)},
  };
  for (const Spot& spot : edges) {
    EXPECT_TRUE(sameColour(pixel(shown, layer, spot.at.x, spot.at.y), spot.colour)) << spot.what;
    // The spot must lack the colour while hidden, or the check above could pass on the battle's
    // own picture.
    EXPECT_FALSE(sameColour(pixel(hidden, layer, spot.at.x, spot.at.y), spot.colour)) << spot.what;
  }
  // Away from every box the battle shows as it was.
  for (Vec2 away : {Vec2(hero.getMidX(), hero.getMidY()), Vec2(40, 500), Vec2(700, 170)}) {
    // The hero's middle is one of these points, which shows that his box is an outline and does
    // not fill his picture.
    Color4B a = pixel(hidden, layer, away.x, away.y), b = pixel(shown, layer, away.x, away.y);
    EXPECT_TRUE(sameColour(a, b)) << away.x << ", " << away.y;
  }
  BattleBoxes::setShown(false);
  // Compares every byte of the frame, so hiding the boxes must leave no trace anywhere, not just
  // at the sampled points.
  EXPECT_EQ(drawnFrame().pixels, hidden.pixels);
}

}  // namespace
