#pragma once
#include "controls/JoystickDelegate.h"
#include "engine/scene/Scene.h"

class DesktopControls;
class GameLayer;
class Joystick;
class SkillButton;
namespace engine {
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The controls and status drawn over the battle: the stick, the attack and potion buttons, the
// skill buttons of the player's skill bar, the pause button, the hero's bar with portrait and
// level and, in a stage with a boss, the boss's bar. It turns presses into the battle layer's commands, and the
// desktop keys and game pad drive the same controls (DesktopControls).
class HudLayer : public engine::Layer, public JoystickDelegate {
 public:
  static constexpr int kSkillSlots = 4;

  static HudLayer* create(GameLayer* battle);

  void onJoystickUpdate(engine::Node* joystick, float angle, engine::Vec2 direction, float power) override;
  void onJoystickActivated(engine::Node* joystick) override;
  void onJoystickDeactivated(engine::Node* joystick) override;

  void attack(engine::Ref* sender);
  void addHp(engine::Ref* sender);
  // Opens the pause over the battle, as Esc and the pad's start do (they press this button).
  void pauseBattle(engine::Ref* sender);
  void skillattack1(float pressTime);
  void skillattack2(float pressTime);
  void skillattack3(float pressTime);
  void skillattack4(float pressTime);
  void healthBarLogic(float dt);

  Joystick* getJoystick() const { return joystick; }
  engine::MenuItem* getAttackItem() const { return attackItem; }
  engine::MenuItem* getPotionItem() const { return potionItem; }
  engine::MenuItem* getPauseItem() const { return pauseItem; }
  // The button of skill-bar slot 1 to 4, or nullptr for an empty slot.
  SkillButton* getSkillButton(int slot) const;
  int getSkillType(int slot) const;
  int getPotions() const { return potions; }
  engine::Label* getPotionLabel() const { return potionLabel; }
  engine::Label* getLevelLabel() const { return levelLabel; }
  engine::ProgressTimer* getHeroBar() const { return heroBar; }
  engine::ProgressTimer* getBossBar() const { return bossBar; }
  // The hint that points at the go-on arrow while the arrow shows (goOnHintPlace).
  engine::Sprite* getGoOnHint() const { return goOnHint; }
  bool heroFacesRight() const;

 private:
  friend class engine::Creation;
  explicit HudLayer(GameLayer* battle) : battle(battle) {}
  bool init() override;
  void jinengban();
  void addSkillButtons();
  void addHeroPanel();
  void addBossPanel();
  void addJoystick();
  void addPauseButton();
  void addGoOnHint();
  void updateGoOnHint(float dt);
  void updateEnemyHp();
  void levelup();
  // Says once a battle that the bag is full, when an item is left on the ground for it.
  void tellBagFull();
  // Records in the trace what the HUD starts with: the skill of each slot (0 for none), the level
  // and the hero's totals the battle fights with.
  void traceStart() const;
  // The battle command for a skill type: 0 the basic attack, 1 to 9 the skill attacks.
  void command(int type);
  void resetStickImages();

  GameLayer* battle;  // the sibling below in the same scene, which frees both together
  Joystick* joystick = nullptr;
  engine::ProgressTimer* heroBar = nullptr;
  engine::ProgressTimer* bossBar = nullptr;
  engine::Sprite* goOnHint = nullptr;
  float hintClock = 0;
  bool bagFullTold = false;
  engine::Label* levelLabel = nullptr;
  engine::Label* potionLabel = nullptr;
  int potions = 2;
  int skillType1 = 0, skillType2 = 0, skillType3 = 0, skillType4 = 0;
  engine::MenuItem* attackItem = nullptr;
  engine::MenuItem* potionItem = nullptr;
  engine::MenuItem* pauseItem = nullptr;
  DesktopControls* desktopControls = nullptr;
  SkillButton* skillButtons[kSkillSlots] = {};
};
