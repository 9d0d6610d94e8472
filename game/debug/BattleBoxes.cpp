/*
 * Draws the battle's boxes as an overlay node that a key switches on and off. While shown, visit()
 * places the legend and draw() has shapes() rebuild its list from the live battle, then paints the
 * list in order, so what is collected first lies underneath. Boxes handed to tested() wait in a
 * fixed ring and fade by the step count that update() advances. The shown flag belongs to the file
 * and not to a node, so it carries over from one overlay to the next.
 */
#include "debug/BattleBoxes.h"

#include <string>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "engine/app/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/scene/Label.h"
#include "fight/Bullet.h"
#include "rules/WalkingBand.h"
#include "texts/Fonts.h"

using namespace engine;

namespace {

bool g_shown = false;

struct Look {
  Color4B colour;
  float line;  // outline width; a point's cross is this thick
  uint8_t fill;  // alpha of the fill inside, 0 for none
  const char* legend;  // nullptr: not in the legend
};

const Look& lookOf(BattleBoxes::Kind kind) {
  static const Look kBand{Color4B(40, 220, 255, 230), 2, 0, "band"};
  static const Look kReach{Color4B(255, 150, 30, 255), 1, 28, "reach"};
  static const Look kHero{Color4B(70, 240, 100, 255), 2, 0, "hero"};
  static const Look kEnemy{Color4B(255, 64, 64, 255), 2, 0, "enemy"};
  static const Look kFeet{Color4B(255, 255, 255, 255), 2, 0, nullptr};
  static const Look kProjectile{Color4B(255, 96, 230, 255), 2, 0, "shot"};
  static const Look kShotPoint{Color4B(255, 255, 255, 255), 2, 0, nullptr};
  static const Look kTested{Color4B(255, 230, 40, 255), 2, 80, "hit"};
  switch (kind) {
    case BattleBoxes::Kind::BandEdge: return kBand;
    case BattleBoxes::Kind::EnemyReach: return kReach;
    case BattleBoxes::Kind::HeroBody: return kHero;
    case BattleBoxes::Kind::EnemyBody: return kEnemy;
    case BattleBoxes::Kind::Feet: return kFeet;
    case BattleBoxes::Kind::Projectile: return kProjectile;
    case BattleBoxes::Kind::ShotPoint: return kShotPoint;
    case BattleBoxes::Kind::Tested: return kTested;
  }
  return kFeet;
}

// The legend's entries, left to right.
constexpr BattleBoxes::Kind kLegend[] = {BattleBoxes::Kind::BandEdge, BattleBoxes::Kind::HeroBody,
                                         BattleBoxes::Kind::EnemyBody, BattleBoxes::Kind::EnemyReach,
                                         BattleBoxes::Kind::Tested, BattleBoxes::Kind::Projectile};
constexpr float kChip = 10, kChipGap = 4, kEntryGap = 14, kLegendBelowTop = 72, kLegendPad = 5;
constexpr float kPointArm = 5;

// Strength scales the alpha alone and must stay within 0 to 1 for the result to fit the byte:
// alpha 255 at 0.5 gives 127, the fraction cut off.
Color4B scaled(Color4B colour, float strength, uint8_t alpha) {
  colour.a = static_cast<uint8_t>(alpha * strength);
  return colour;
}

// Every entry counts a gap after it, and the last one's is taken off again: labels 30 and 40 wide
// give 58 + 68 - 14 = 112. An empty list would give -14, so the legend must be made first.
float legendWidth(const std::vector<Label*>& labels) {
  float width = 0;
  for (const Label* label : labels) width += kChip + kChipGap + label->getContentSize().width + kEntryGap;
  return width - kEntryGap;
}

Rect pointBox(Vec2 p) { return Rect(p.x, p.y, 0, 0); }

void drawShape(Renderer* renderer, const AffineTransform& transform, const BattleBoxes::Shape& shape) {
  const Look& look = lookOf(shape.kind);
  const Rect& box = shape.box;
  Color4B line = scaled(look.colour, shape.strength, look.colour.a);
  switch (shape.kind) {
    case BattleBoxes::Kind::BandEdge:
      renderer->fillRect(transform, Rect(box.getMinX(), box.getMinY() - look.line / 2, box.size.width, look.line), line);
      return;
    case BattleBoxes::Kind::Feet:
    case BattleBoxes::Kind::ShotPoint: {
      float half = look.line / 2;
      renderer->fillRect(transform, Rect(box.getMinX() - kPointArm, box.getMinY() - half, 2 * kPointArm, look.line), line);
      renderer->fillRect(transform, Rect(box.getMinX() - half, box.getMinY() - kPointArm, look.line, 2 * kPointArm), line);
      return;
    }
    default:
      // Fills cost the software renderer most; a reach is filled only while it strikes.
      if (look.fill && (shape.kind != BattleBoxes::Kind::EnemyReach || shape.strength >= 1)) {
        renderer->fillRect(transform, box, scaled(look.colour, shape.strength, look.fill));
      }
      // Below full strength the outline thins to 1, so a tested box is bold only until the next
      // step.
      renderer->strokeRect(transform, box, shape.strength >= 1 ? look.line : 1, line);
      return;
  }
}

}  // namespace

BattleBoxes* BattleBoxes::create(GameLayer* battle) { return makeAutoreleased<BattleBoxes>(battle); }

BattleBoxes* BattleBoxes::attachTo(GameLayer* battle) {
  BattleBoxes* boxes = create(battle);
  battle->addChild(boxes, kZOrder);
  battle->watchTestedBoxes(boxes);
  return boxes;
}

Color4B BattleBoxes::colourOf(Kind kind) { return lookOf(kind).colour; }

bool BattleBoxes::isShown() { return g_shown; }
void BattleBoxes::setShown(bool shown) { g_shown = shown; }

bool BattleBoxes::init() {
  if (!Node::init()) return false;
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [](const std::string& key) {
    if (key == kToggleKey) setShown(!isShown());
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
  // Without this steps_ would stand still and tested boxes would never fade.
  scheduleUpdate();
  return true;
}

// Counts on while hidden too, so boxes recorded before hiding have aged when the overlay comes
// back.
void BattleBoxes::update(float) { ++steps_; }

void BattleBoxes::tested(const Rect& box) {
  if (!g_shown) return;
  recent_[nextRecent_] = TestedBox{box, steps_};
  // After slot 31 comes slot 0, so a 33rd box overwrites the oldest, even one still fading.
  nextRecent_ = (nextRecent_ + 1) % recent_.size();
}

const std::vector<BattleBoxes::Shape>& BattleBoxes::shapes() {
  shapes_.clear();
  if (g_shown) collectShapes();
  return shapes_;
}

void BattleBoxes::collectShapes() {
  float width = static_cast<float>(battle_->getMapWidth());
  for (int feet : {rules::kBandBottom, battle_->walkingBandTop()}) {
    shapes_.push_back({Kind::BandEdge, Rect(0, static_cast<float>(feet), width, 0)});
  }
  addBodies();
  addProjectiles();
  addTested();
}

void BattleBoxes::addBodies() {
  // Separate passes over the enemies keep the layers whole: the reaches lie under the bodies, and
  // the crosses on top of both.
  for (Enemy* enemy : *battle_->getEnemies()) {
    if (!enemy->isActive() || enemy->isRanged()) continue;
    bool striking = enemy->getactionState() == Enemy::kAttacking;
    // drawShape() reads the strength: 1 gives the fill, 0.5 a faint outline only.
    shapes_.push_back({Kind::EnemyReach, enemy->strikeZone(), striking ? 1.0f : 0.5f});
  }
  Hero* hero = battle_->getHero();
  shapes_.push_back({Kind::HeroBody, hero->bodyBox()});
  for (Enemy* enemy : *battle_->getEnemies()) shapes_.push_back({Kind::EnemyBody, enemy->getBoundingBox()});
  shapes_.push_back({Kind::Feet, pointBox(hero->groundPoint())});
  for (Enemy* enemy : *battle_->getEnemies()) shapes_.push_back({Kind::Feet, pointBox(enemy->groundPoint())});
}

void BattleBoxes::addProjectiles() {
  for (RefArray<Bullet>* shots : {play_bullet, enemy_bullet}) {
    if (!shots) continue;
    for (Bullet* shot : *shots) {
      // The arrays outlast a battle, so a shot may hang on another parent, whose coordinates would
      // not fit here.
      if (shot->getParent() != battle_) continue;
      shapes_.push_back({Kind::Projectile, shot->getBoundingBox()});
      if (shots == enemy_bullet) shapes_.push_back({Kind::ShotPoint, pointBox(shot->getPosition())});
    }
  }
}

void BattleBoxes::addTested() {
  for (const TestedBox& box : recent_) {
    long age = steps_ - box.step;
    // Unused slots need their own check: at step 3 a step of -1 makes an age of 4, which would
    // pass as recent.
    if (box.step < 0 || age >= kLingerSteps) continue;
    // Ages 0, 5 and 19 give strengths 1, 0.75 and 0.05.
    shapes_.push_back({Kind::Tested, box.box, 1.0f - static_cast<float>(age) / kLingerSteps});
  }
}

// ---- drawing --------------------------------------------------------------------------------

void BattleBoxes::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
  // Leaving before Node::visit() skips the label children as well as draw().
  if (!g_shown) return;
  if (legend_.empty()) makeLegend();
  // Done each frame before the children are visited, since the view moves over the layer and the
  // labels must follow it.
  placeLegend();
  Node::visit(renderer, parentTransform, parentOpacity);
}

void BattleBoxes::draw(Renderer* renderer, const AffineTransform& transform, uint8_t) {
  for (const Shape& shape : shapes()) drawShape(renderer, transform, shape);
  drawLegendChips(renderer, transform);
}

void BattleBoxes::makeLegend() {
  for (Kind kind : kLegend) {
    Label* label = Label::createWithSystemFont(lookOf(kind).legend, fonts::kPlain, 13);
    // A line's box, not the glyphs' ink, so that the words share one baseline.
    label->setDimensions(Size(label->getContentSize().width + 2, kChip + 8));
    label->setVerticalAlignment(TextVAlignment::Center);
    // Anchored at the left middle, so a label's x is where its text box starts, and its chip
    // begins 14 to the left of that.
    label->setAnchorPoint(Vec2(0, 0.5f));
    addChild(label);
    // Kept in kLegend order, since drawLegendChips() pairs labels and colours by index.
    legend_.push_back(label);
  }
}

// A row at the top middle of the view, under the frame-time display's place.
void BattleBoxes::placeLegend() {
  Rect view = battle_->viewRect();
  float x = view.getMidX() - legendWidth(legend_) * 0.5f, y = view.getMaxY() - kLegendBelowTop;
  for (Label* label : legend_) {
    label->setPosition(x + kChip + kChipGap, y);
    x += kChip + kChipGap + label->getContentSize().width + kEntryGap;
  }
}

void BattleBoxes::drawLegendChips(Renderer* renderer, const AffineTransform& transform) {
  float width = legendWidth(legend_);
  // Relies on placeLegend() having set the positions this frame; front() on an empty list would be
  // undefined.
  Vec2 first = legend_.front()->getPosition();
  float left = first.x - kChip - kChipGap, y = first.y;
  Rect strip(left - kLegendPad, y - kChip / 2 - kLegendPad, width + 2 * kLegendPad, kChip + 2 * kLegendPad);
  renderer->fillRect(transform, strip, Color4B(12, 14, 20, 170));
  for (size_t i = 0; i < legend_.size(); ++i) {
    float x = legend_[i]->getPositionX() - kChip - kChipGap;
    renderer->fillRect(transform, Rect(x, y - kChip / 2, kChip, kChip), lookOf(kLegend[i]).colour);
  }
}
