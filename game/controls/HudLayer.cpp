/*
 * Builds the battle's on-screen controls and status panels and keeps them in step with the fight.
 * Button presses and stick callbacks travel from here to the battle layer, with attacks passing as
 * type numbers through one switch; keyboard and pad input reaches the same buttons and stick
 * through a child node. In the other direction, a scheduled pass reads hit points, the level, the
 * go-on arrow and the bag's state and redraws what shows them. The layer itself holds the potion
 * count and the skill type of each slot, which are set up before the parts that read them.
 */
#include "controls/HudLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "controls/DesktopControls.h"
#include "controls/GoOnHint.h"
#include "controls/Joystick.h"
#include "controls/PauseLayer.h"
#include "controls/ScreenMetrics.h"
#include "controls/SkillButton.h"
#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/base/Trace.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "rules/BattlePictures.h"
#include "rules/HudLayout.h"
#include "rules/Skills.h"
#include "screens/FadingNotice.h"
#include "texts/Fonts.h"
#include "texts/Texts.h"
#include "texts/Translation.h"

using namespace engine;

namespace {

// Above the z orders 0 to 20 that the controls and the go-on hint use, so the panels are drawn
// over them.
constexpr int kPanelZ = 1000;
constexpr int kPanelTag = 5;
constexpr int kBossNameTag = 6;
constexpr float kBossNameWidth = 190;
const Color3B kBlue(0, 0, 255);
constexpr float kHintNod = 8;  // points, toward the arrow and back
constexpr float kHintNodsPerSecond = 1.5f;
constexpr float kPi = 3.14159265f;
static_assert(HudLayer::kSkillSlots == rules::kHudSkillSlots, "a button for every slot of the skill bar");

Size winSize() { return Director::getInstance()->getWinSize(); }

Label* centredLabel(const std::string& text, const std::string& font, float size) {
  Label* label = Label::createWithSystemFont(text, font, size, Size(), TextHAlignment::Center, TextVAlignment::Center);
  label->setColor(kBlue);
  return label;
}

// A hit-point bar of "HeroState3.png" that empties toward its left end.
ProgressTimer* hitPointBar() {
  ProgressTimer* bar = ProgressTimer::create(Sprite::create("HeroState3.png"));
  bar->setType(ProgressTimer::Type::Bar);
  // The fixed end is the left edge and only the width changes with the percentage, so at 25 the
  // left quarter of the picture remains.
  bar->setMidpoint(Vec2(0, 0.5f));
  bar->setBarChangeRate(Vec2(1, 0));
  bar->setPercentage(100);
  return bar;
}

// A menu holding one picture button, scaled by the window's horizontal correction.
Menu* singleButtonMenu(MenuItem* item) {
  item->setScale(horizontalCorrection(), 1);
  return Menu::create({item});
}

}  // namespace

HudLayer* HudLayer::create(GameLayer* battle) { return makeAutoreleased<HudLayer>(battle); }

// The order counts: the potion label prints the count set just before it, the trace reads the slot
// types that the skill buttons fill in, and levelup() writes to a label that must exist by then.
// Without a battle the layer refuses to initialise, since nearly every method here goes through
// that pointer.
bool HudLayer::init() {
  if (!battle || !Layer::init()) return false;
  potions = 2;
  jinengban();
  addHeroPanel();
  if (battle->getbHasBoss()) addBossPanel();
  levelLabel = centredLabel("", fonts::kStatus, 24);
  levelLabel->setPosition(150, winSize().height - 15);
  // Above the panel it is written on.
  addChild(levelLabel, kPanelZ);
  levelup();
  traceStart();
  schedule([this](float dt) { healthBarLogic(dt); }, "healthBarLogic");
  addJoystick();
  addPauseButton();
  addGoOnHint();
  // It keeps a plain pointer to this layer and works its stick and buttons. Being a child, it goes
  // through the same scene graph as the controls it drives.
  desktopControls = DesktopControls::create(this);
  addChild(desktopControls);
  return true;
}

void HudLayer::traceStart() const {
  // Leaves before the profile's totals are fetched, so a run without tracing does no work here.
  if (!trace::enabled()) return;
  HeroType totals = GameData::shareGameData()->getHero();
  trace::emit("hud", {{"skills", {skillType1, skillType2, skillType3, skillType4}},
                      {"level", GameData::shareGameData()->getlevel()},
                      {"hp", totals.hp},
                      {"ap", totals.ap},
                      {"defend", totals.defend},
                      {"magic", totals.magic}});
}

// ---- building -------------------------------------------------------------------------------

void HudLayer::jinengban() {
  potionItem = MenuItemImage::create("eat1.png", "eat2.png", [this](Ref* sender) { addHp(sender); });
  potionItem->setRoundHitArea(true);
  Menu* potionMenu = singleButtonMenu(potionItem);
  potionMenu->setPosition(rules::kPotionButtonX, rules::kPotionButtonY);
  addChild(potionMenu, 4);

  potionLabel = centredLabel(std::to_string(potions), "", 32);
  potionLabel->setPosition(rules::kPotionButtonX - 5, rules::kPotionButtonY - 10);
  // One step above the potion button's menu, so the count is drawn on the button's picture.
  addChild(potionLabel, 5);

  attackItem = MenuItemImage::create("attackicon.png", "attackicon2.png", [this](Ref* sender) { attack(sender); });
  // The tag is what attack() hands to command(), where 0 means the basic attack.
  attackItem->setTag(0);
  // Round, so that the corner of its box does not cover the rim of skill button 3.
  attackItem->setRoundHitArea(true);
  Menu* attackMenu = singleButtonMenu(attackItem);
  attackMenu->setPosition(rules::kAttackButtonX, rules::kAttackButtonY);
  addChild(attackMenu, 2);

  addSkillButtons();
}

void HudLayer::addSkillButtons() {
  const std::vector<tagServerSkillInfo> skills = GameData::shareGameData()->GetSkillInfo();
  // Pointers to the four members let the loop below fill them by slot number; the handlers are
  // paired with the slots in the same way.
  int* slotTypes[kSkillSlots] = {&skillType1, &skillType2, &skillType3, &skillType4};
  void (HudLayer::*attacks[kSkillSlots])(float) = {&HudLayer::skillattack1, &HudLayer::skillattack2,
                                                   &HudLayer::skillattack3, &HudLayer::skillattack4};
  for (int slot = 1; slot <= kSkillSlots; ++slot) {
    // Slots count from 1 and the arrays from 0. The first skill placed in a slot wins; a slot with
    // none gets no button, and its type and button entry stay as they were initialised.
    auto skill = std::find_if(skills.begin(), skills.end(), [slot](const tagServerSkillInfo& s) { return s.pos == slot; });
    if (skill == skills.end()) continue;
    SkillButton* button = SkillButton::create(rules::skillButton(skill->picture), rules::skillCooling(skill->picture),
                                              static_cast<float>(skill->skillscd));
    const float* centre = rules::kSkillSlotCentres[slot - 1];
    button->setPosition(centre[0], centre[1]);
    button->setTag(skill->type);
    button->setScaleX(horizontalCorrection());
    addChild(button, 0);
    *slotTypes[slot - 1] = skill->type;
    // Copied out of the local array, because the callback runs long after this function has
    // returned. The handler reads its slot's type member at the time of the press.
    auto handler = attacks[slot - 1];
    button->addClickCallback([this, handler](float pressTime) { (this->*handler)(pressTime); });
    skillButtons[slot - 1] = button;
  }
}

void HudLayer::addHeroPanel() {
  float top = winSize().height;
  float z = horizontalCorrection();
  Sprite* background = Sprite::create("HeroState2.png");
  background->setPosition(165, top - 30);
  addChild(background, kPanelZ, kPanelTag);

  heroBar = hitPointBar();
  heroBar->setPosition(165, top - 48);
  addChild(heroBar, kPanelZ);

  Sprite* frame = Sprite::create("HeroState4.png");
  Size frameSize = frame->getContentSize();
  // Half the width plus 10 leaves a gap of 10 points at the window's left: a frame 200 wide has
  // its middle at 110. Half the height below the top puts its upper edge flush with the window's.
  frame->setPosition(frameSize.width / 2 + 10, top - frameSize.height / 2);
  addChild(frame, kPanelZ, kPanelTag);

  Sprite* portrait = Sprite::create(rules::kHeroPortrait);
  Size portraitSize = portrait->getContentSize();
  portrait->setScaleX(z);
  portrait->setPosition(portraitSize.width / 2 - 5, top - portraitSize.height / 2 + 10);
  addChild(portrait, kPanelZ, kPanelTag);
}

void HudLayer::addBossPanel() {
  Size win = winSize();
  float z = horizontalCorrection();
  // The stage's row names the boss and its picture, so the panel can be built without the boss
  // object itself.
  GameResult row = battle->getResult();
  Sprite* background = Sprite::create("HeroState2.png");
  background->setPosition(win.width - 160, win.height - 30);
  addChild(background, kPanelZ, kPanelTag);

  bossBar = hitPointBar();
  bossBar->setPosition(win.width - 160, win.height - 48);
  addChild(bossBar, kPanelZ);

  Sprite* frame = Sprite::create("HeroState4.png");
  Size frameSize = frame->getContentSize();
  // The same picture as the hero's frame, mirrored, so that the two panels face each other across
  // the screen.
  frame->setScaleX(-1);
  frame->setPosition(win.width - frameSize.width / 2 - 10, win.height - frameSize.height / 2);
  addChild(frame, kPanelZ, kPanelTag);

  // A row without a picture falls back to the hero's portrait rather than asking for a file with
  // an empty name.
  Sprite* portrait = Sprite::create(row.picture.empty() ? rules::kHeroPortrait : row.picture);
  Size portraitSize = portrait->getContentSize();
  portrait->setScaleX(z);
  portrait->setPosition(win.width - portraitSize.width / 2 + 10, win.height - portraitSize.height / 2 + 10);
  addChild(portrait, kPanelZ, kPanelTag);

  Label* name = centredLabel("", fonts::kStatus, 24);
  name->setMaxWidth(kBossNameWidth);  // a longer name stays on the panel, clear of the portrait
  name->setString(texts::tr(row.boss));
  name->setPosition(win.width - 150, win.height - 15);
  addChild(name, kPanelZ, kBossNameTag);
}

void HudLayer::addJoystick() {
  joystick = Joystick::create(25, 60, false, true, false, true);
  joystick->setBallTexture("buttonup.png");
  // A shaft of its own under the knob: the knob's picture stretched there read as a second knob.
  joystick->setStickTexture("buttonstick.png");
  joystick->setDockTexture("buttonbg.png");
  joystick->setPosition(rules::kStickX, rules::kStickY);
  // The stick reports its moves, activation and release to this layer, which passes moves and
  // releases on to the battle.
  joystick->delegate = this;
  addChild(joystick, 20);
}

// At the top between the hero's panel and the boss's, clear of every other control.
void HudLayer::addPauseButton() {
  pauseItem = MenuItemImage::create(rules::kHudPause, rules::kHudPausePressed, [this](Ref* sender) { pauseBattle(sender); });
  pauseItem->setRoundHitArea(true);
  Menu* menu = singleButtonMenu(pauseItem);
  menu->setPosition(rules::kPauseButtonX, rules::kPauseButtonY);
  addChild(menu, kPanelZ);
}

// Gives null for a number outside 1 to 4 and for a slot without a skill, so callers have to check
// before they use the button.
SkillButton* HudLayer::getSkillButton(int slot) const {
  return slot >= 1 && slot <= kSkillSlots ? skillButtons[slot - 1] : nullptr;
}

bool HudLayer::heroFacesRight() const {
  Hero* hero = battle->getHero();
  // The hero's picture looks left when it is not flipped, so flipped means facing right. Without a
  // hero the answer is left.
  return hero && hero->isFlippedX();
}

int HudLayer::getSkillType(int slot) const {
  const int types[kSkillSlots] = {skillType1, skillType2, skillType3, skillType4};
  return slot >= 1 && slot <= kSkillSlots ? types[slot - 1] : 0;
}

// ---- the stick ------------------------------------------------------------------------------

void HudLayer::onJoystickUpdate(Node* stick, float angle, Vec2 direction, float power) {
  battle->onJoystickUpdate(stick, angle, direction, power);
}

// Puts back the knob and the dock only; the shaft's picture is set once when the stick is built.
void HudLayer::resetStickImages() {
  joystick->setBallTexture("buttonup.png");
  joystick->setDockTexture("buttonbg.png");
}

void HudLayer::onJoystickActivated(Node* stick) {
  if (stick == joystick) resetStickImages();
}

void HudLayer::onJoystickDeactivated(Node* stick) {
  if (stick != joystick) return;
  resetStickImages();
  // The battle hears of the release only for this layer's own stick.
  battle->onJoystickDeactivated(stick);
}

// ---- buttons --------------------------------------------------------------------------------

void HudLayer::command(int type) {
  // Type 0 is the basic attack and 1 to 9 are the skill attacks; other numbers are ignored.
  switch (type) {
    case 0: battle->attack(); break;
    case 1: battle->attack1(); break;
    case 2: battle->attack2(); break;
    case 3: battle->attack3(); break;
    case 4: battle->attack4(); break;
    case 5: battle->attack5(); break;
    case 6: battle->attack6(); break;
    case 7: battle->attack7(); break;
    case 8: battle->attack8(); break;
    case 9: battle->attack9(); break;
    default: break;
  }
}

void HudLayer::attack(Ref* sender) {
  if (auto* node = dynamic_cast<Node*>(sender)) command(node->getTag());
}

// A skill slot holds a type from 1 to 9; anything else (an empty slot) does nothing.
void HudLayer::skillattack1(float) { if (skillType1 > 0) command(skillType1); }
// The check on zero is needed because command(0) is the basic attack: without it an empty slot
// would swing the sword instead of doing nothing.
void HudLayer::skillattack2(float) { if (skillType2 > 0) command(skillType2); }
void HudLayer::skillattack3(float) { if (skillType3 > 0) command(skillType3); }
void HudLayer::skillattack4(float) { if (skillType4 > 0) command(skillType4); }

void HudLayer::pauseBattle(Ref*) {
  // A key or a stick held when the pause comes lets go, so the hero stands when it ends.
  if (PauseLayer::pauseBattle(dynamic_cast<Scene*>(getParent()))) desktopControls->releaseAll();
}

void HudLayer::addHp(Ref*) {
  // With none left a press neither heals nor counts, so the number shown never falls below 0.
  // Otherwise a potion is spent whatever the hero's hit points were: from 2, two presses leave 0
  // and a third is ignored.
  if (potions <= 0) return;
  battle->addHeroHP();
  --potions;
  potionLabel->setString(std::to_string(potions));
}

// ---- per frame ------------------------------------------------------------------------------

// A pointer of its own look, never the arrow's picture: shown while the arrow is, it points at it.
void HudLayer::addGoOnHint() {
  goOnHint = Sprite::create(rules::kGoOnHint);
  goOnHint->setVisible(false);
  addChild(goOnHint, 0);
}

void HudLayer::updateGoOnHint(float dt) {
  Sprite* arrow = battle->getFlow();
  // An arrow alone is not enough: the stage must be cleared and the battle still going on.
  bool shown = arrow && arrow->isVisible() && battle->isStageCleared() && !battle->isBattleStopped();
  goOnHint->setVisible(shown);
  if (!shown) return;
  // The arrow's position is turned from the battle layer's coordinates into the window's, because
  // that layer can be scrolled while the hint is placed against the window's edges.
  GoOnHintPlace place = goOnHintPlace(battle->convertToWorldSpace(arrow->getPosition()), winSize());
  // It nods toward the arrow and back.
  hintClock += dt;
  // The clock advances only while the hint shows, so the nod picks up where it left off. One full
  // swing lasts two thirds of a second; a sixth of a second in, the sine is 1 and the hint is 8
  // points forward.
  float nod = kHintNod * std::sin(hintClock * kHintNodsPerSecond * 2 * kPi);
  // Rotation is clockwise in degrees, while sine and cosine take counter-clockwise radians, hence
  // the minus sign. A hint turned by 90 gives the direction (0, -1), straight down.
  float way = -place.rotation * kPi / 180;
  goOnHint->setPosition(place.at + Vec2(std::cos(way), std::sin(way)) * nod);
  goOnHint->setRotation(place.rotation);
}

void HudLayer::healthBarLogic(float dt) {
  updateEnemyHp();
  levelup();
  updateGoOnHint(dt);
  tellBagFull();
  Hero* hero = battle->getHero();
  // The cast comes before the division, which would otherwise be done in whole numbers and drop to
  // 0 below full health: 30 of 120 gives 25 percent.
  if (hero) heroBar->setPercentage(static_cast<float>(hero->gethp()) / hero->getmaxhp() * 100);
}

void HudLayer::updateEnemyHp() {
  if (!battle->getbHasBoss()) return;
  Enemy* boss = battle->getBossEnemy();
  // Some boss objects raise the flag without naming a boss; there is no bar to fill then.
  if (!boss || !bossBar) return;
  int hp = boss->gethp();
  // Lowering the flag ends these updates from the next pass on. This pass still goes on to the
  // line below, so the bar shows the final blow.
  if (hp < 1) battle->setbHasBoss(false);
  bossBar->setPercentage(static_cast<float>(hp) / boss->getmaxhp() * 100);
}

void HudLayer::tellBagFull() {
  // The flag is set at the first notice and not cleared here, so a bag that stays full does not
  // raise a new notice at each pass.
  if (bagFullTold || !battle->isBagFull()) return;
  bagFullTold = true;
  showFadingNotice(this, texts::tr(texts::kBagFull));
}

void HudLayer::levelup() {
  char text[32];
  // Runs at every pass as well as once while building, so a level gained in the fight shows
  // without any signal. The text is "LV " and a whole number, such as "LV 12", which fits the
  // buffer easily.
  std::snprintf(text, sizeof(text), "LV %d", int{g_level});
  levelLabel->setString(text);
}
