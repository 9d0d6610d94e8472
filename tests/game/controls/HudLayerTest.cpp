#include <gtest/gtest.h>

#include <cmath>

#include "combatants/Enemy.h"
#include "controls/GoOnHint.h"
#include "controls/Joystick.h"
#include "controls/SkillButton.h"
#include "engine/platform/FontRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "game/app/PictureMatch.h"
#include "game/controls/HudFixture.h"
#include "rules/Fonts.h"
#include "rules/GoOnArrow.h"
#include "rules/HudLayout.h"

using engine::Vec2;

namespace {

// Campaign stage 0 has no boss; stage 7 ends in a kind-9 general, the first boss.
constexpr int kPlainStage = 0;
constexpr int kBossStage = 7;

class HudLayerTest : public HudFixture {
 protected:
  // A battle whose hero is past the half second in which it refuses a first swing.
  void startReadyBattle(int level) {
    startBattle(level);
    step(31);
  }
  // A sender carrying a tag, as a menu item does.
  engine::Node* sender(int tag) {
    engine::Node* node = engine::Node::create();
    node->setTag(tag);
    return node;
  }
};

TEST_F(HudLayerTest, SkillButtonsTakeTheirSlotsFromTheSkillPositions) {
  placeSkills({{1, 1}, {3, 3}});
  startBattle(kPlainStage);
  SkillButton* first = hud->getSkillButton(1);
  SkillButton* third = hud->getSkillButton(3);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(hud->getSkillButton(2), nullptr);
  EXPECT_EQ(hud->getSkillButton(4), nullptr);
  EXPECT_EQ(childrenOfKind<SkillButton>(hud).size(), 2u);
  EXPECT_EQ(first->getPosition(), Vec2(960 - 192, 36));
  EXPECT_EQ(third->getPosition(), Vec2(960 - 104, 152));
  EXPECT_EQ(first->getTag(), 1);
  EXPECT_EQ(third->getTag(), 3);
  EXPECT_EQ(hud->getSkillType(1), 1);
  EXPECT_EQ(hud->getSkillType(2), 0);
  EXPECT_EQ(hud->getSkillType(3), 3);
  // The third skill of the table: picture "jn3", a 6 s cooldown.
  EXPECT_EQ(third->getNormalImageName(), "jn3_1.png");
  EXPECT_EQ(third->getCoolImageName(), "jn3_3.png");
  EXPECT_EQ(third->getSkillCoolTime(), 6);
  EXPECT_EQ(third->getScaleX(), 1);  // a 3:2 screen needs no correction
}

TEST_F(HudLayerTest, AllFourSlotsAndTheFirstSkillOfASlotWins) {
  placeSkills({{5, 4}, {2, 2}, {4, 1}, {6, 3}, {7, 3}, {8, 5}});
  startBattle(kPlainStage);
  const Vec2 slots[] = {{768, 36}, {800, 104}, {856, 152}, {928, 168}};
  const int types[] = {4, 2, 6, 5};
  for (int slot = 1; slot <= 4; ++slot) {
    ASSERT_NE(hud->getSkillButton(slot), nullptr) << slot;
    EXPECT_EQ(hud->getSkillButton(slot)->getPosition(), slots[slot - 1]);
    EXPECT_EQ(hud->getSkillType(slot), types[slot - 1]);
  }
  EXPECT_EQ(childrenOfKind<SkillButton>(hud).size(), 4u);  // slot 5 gets no button
}

TEST_F(HudLayerTest, ReleasingASkillButtonCommandsTheBattleAndCoolsDownRegardless) {
  placeSkills({{2, 1}});
  startBattle(kPlainStage);
  SkillButton* button = hud->getSkillButton(1);
  clearSounds();
  tap(button->getPosition());
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack3.mp3"}));  // skill 2
  EXPECT_TRUE(button->isSkillCD());
  button->resetSkillCDAction();
  // The hero is still in that attack: no second one, but the button cools down all the same.
  tap(button->getPosition());
  EXPECT_EQ(sounds().size(), 1u);
  EXPECT_TRUE(button->isSkillCD());
}

TEST_F(HudLayerTest, AttackTagsSelectTheCommand) {
  startReadyBattle(kPlainStage);
  clearSounds();
  for (int tag = 0; tag <= 9; ++tag) hud->attack(sender(tag));
  hud->attack(sender(10));
  hud->attack(sender(-1));
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3", "attack2.mp3", "attack3.mp3", "attack4.mp3",
                                                "attack4.mp3", "attack5.mp3", "attack6.mp3", "attack7.mp3",
                                                "attack6.mp3", "attack7.mp3"}));
  EXPECT_EQ(hud->getAttackItem()->getTag(), 0);
}

TEST_F(HudLayerTest, AttackButtonSitsInTheCornerAndSwings) {
  startReadyBattle(kPlainStage);
  engine::MenuItem* item = hud->getAttackItem();
  engine::Size size = item->getContentSize();
  Vec2 centre = item->getParent()->getPosition();
  EXPECT_EQ(centre, Vec2(960 - size.width / 2 + 5, size.height / 2));
  clearSounds();
  tap(centre);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3"}));
  EXPECT_EQ(hero()->getactionState(), Hero::kBasicAttack);
}

// The round buttons take touches on their round pictures only: the rim of skill button 3, which
// lies in the corner of the attack button's box, fires skill 3.
TEST_F(HudLayerTest, RoundButtonsTakeTouchesOnTheirPicturesOnly) {
  placeSkills({{1, 1}, {2, 3}});
  struct Case {
    Vec2 at;
    const char* sound;  // "" for none
    int potionsLeft;
  };
  // The attack button: 130 across about (900, 65); skill 3: 72 across about (856, 152); the
  // potion: 80 across about (480, 40).
  const Case cases[] = {{{900, 65}, "attack2.mp3", 2}, {{856, 119}, "attack3.mp3", 2}, {{870, 124}, "attack3.mp3", 2},
                        {{842, 8}, "", 2},             {{480, 40}, "", 1},              {{445, 5}, "", 2}};
  for (const Case& c : cases) {
    startReadyBattle(kPlainStage);
    clearSounds();
    tap(c.at);
    std::vector<std::string> played = sounds();
    if (*c.sound) {
      EXPECT_EQ(played, std::vector<std::string>{c.sound}) << c.at.x << ", " << c.at.y;
    } else {
      EXPECT_TRUE(played.empty()) << c.at.x << ", " << c.at.y;
    }
    EXPECT_EQ(hud->getPotions(), c.potionsLeft) << c.at.x << ", " << c.at.y;
    scene->removeAllChildren();
  }
}

TEST_F(HudLayerTest, ThreePotionsHealTwiceAndTheCounterStopsAtZero) {
  startBattle(kPlainStage);
  int max = hero()->getmaxhp();
  EXPECT_EQ(hud->getPotionLabel()->getString(), "2");
  const char* counts[] = {"1", "0", "0"};
  for (const char* count : counts) {
    hero()->sethp(1);
    tap({480, 40});
    EXPECT_EQ(hud->getPotionLabel()->getString(), count);
  }
  EXPECT_EQ(hero()->gethp(), 1);  // the third press healed nothing
  hero()->sethp(max / 4);
  EXPECT_EQ(hud->getPotions(), 0);
  hud->addHp(nullptr);
  EXPECT_EQ(hero()->gethp(), max / 4);
}

TEST_F(HudLayerTest, PotionHealsHalfTheMaximum) {
  startBattle(kPlainStage);
  int max = hero()->getmaxhp();
  hero()->sethp(max / 10);
  hud->addHp(nullptr);
  EXPECT_EQ(hero()->gethp(), max / 10 + max / 2);
}

TEST_F(HudLayerTest, HeroBarAndLevelFollowEveryFrame) {
  startBattle(kPlainStage);
  engine::ProgressTimer* bar = hud->getHeroBar();
  EXPECT_EQ(bar->getPercentage(), 100);
  EXPECT_EQ(bar->getPosition(), Vec2(165, 640 - 48));
  EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0.5f));
  int max = hero()->getmaxhp();
  hero()->sethp(max / 4);
  step();
  EXPECT_NEAR(bar->getPercentage(), 25, 0.01);
  hero()->sethp(-50);
  step();
  EXPECT_EQ(bar->getPercentage(), 0);

  EXPECT_EQ(hud->getLevelLabel()->getString(), "LV " + std::to_string(g_level));
  profile()->setPlayerLevel(g_level + 3);  // the one level there is: the profile's
  step();
  EXPECT_EQ(hud->getLevelLabel()->getString(), "LV " + std::to_string(g_level));
  EXPECT_EQ(hud->getLevelLabel()->getPosition(), Vec2(150, 625));
}

// Every font name the game uses is drawn from a file of its own asset tree, not whatever the
// system's font matching would pick, and the level label is placed by its glyphs: they sit
// inside the window, centred where the label is put.
TEST_F(HudLayerTest, TextIsDrawnWithTheShippedFontsAndPlacedByItsGlyphs) {
  const std::string shipped = std::string(HERO_ASSET_DIR) + "/fonts/";
  for (const rules::FontFace& face : rules::kFontFaces) {
    EXPECT_EQ(engine::fontFileFor(face.name), shipped + face.file) << face.name;
  }
  EXPECT_EQ(engine::fontFileFor("Some Font Nobody Ships"), shipped + "DejaVuSans.ttf");
  startBattle(kPlainStage);
  engine::Label* level = hud->getLevelLabel();
  engine::Rect box = level->getBoundingBox();
  EXPECT_EQ(Vec2(box.getMidX(), box.getMidY()), Vec2(150, 625));
  EXPECT_LE(box.getMaxY(), 640);
  EXPECT_LT(box.size.height, 24) << "the glyphs' height, not the line's";
}

TEST_F(HudLayerTest, HeroPanelPieces) {
  startBattle(kPlainStage);
  auto panel = childrenShowing(hud, "HeroState2.png");
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0]->getPosition(), Vec2(165, 610));
  EXPECT_EQ(panel[0]->getTag(), 5);
  EXPECT_EQ(panel[0]->getLocalZOrder(), 1000);
  auto frames = childrenShowing(hud, "HeroState4.png");
  ASSERT_EQ(frames.size(), 1u);
  engine::Size frame = frames[0]->getContentSize();
  EXPECT_EQ(frames[0]->getPosition(), Vec2(frame.width / 2 + 10, 640 - frame.height / 2));
  auto portraits = childrenShowing(hud, "head0.png");
  ASSERT_EQ(portraits.size(), 1u);
  engine::Size head = portraits[0]->getContentSize();
  EXPECT_EQ(portraits[0]->getPosition(), Vec2(head.width / 2 - 5, 640 - head.height / 2 + 10));
  EXPECT_EQ(hud->getBossBar(), nullptr);
  EXPECT_TRUE(childrenShowing(hud, "HeroState2.png").size() == 1u);  // no boss panel
}

// Every picture of the HUD is in the asset tree (a missing one shows as a placeholder).
void expectAllPicturesPresent(const engine::Node* node) {
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
  }
  if (auto* bar = dynamic_cast<const engine::ProgressTimer*>(node)) expectAllPicturesPresent(bar->getSprite());
  for (const engine::Node* child : node->getChildren()) expectAllPicturesPresent(child);
}

TEST_F(HudLayerTest, EveryPictureOfTheHudIsThere) {
  placeSkills({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  startBattle(kBossStage);
  ASSERT_NE(hud->getBossBar(), nullptr);
  expectAllPicturesPresent(hud);
}

// The pause button stands clear of every other control and of both panels: a touch meant for
// one never reaches another.
TEST_F(HudLayerTest, ThePauseButtonStandsClearOfEveryOtherControl) {
  placeSkills({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  startBattle(kBossStage);
  auto worldBox = [](const engine::Node* node) {
    engine::Size size = node->getContentSize();
    Vec2 a = node->convertToWorldSpace(Vec2(0, 0)), b = node->convertToWorldSpace(Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
  };
  engine::Rect pause = worldBox(hud->getPauseItem());
  EXPECT_GT(pause.size.width, 40);
  std::vector<std::pair<std::string, engine::Rect>> others = {
      {"attack", worldBox(hud->getAttackItem())},
      {"potion", worldBox(hud->getPotionItem())},
      {"stick", engine::Rect(0, 0, 270, 270)},  // the stick takes touches all over its corner
  };
  for (int slot = 1; slot <= HudLayer::kSkillSlots; ++slot) {
    others.push_back({"skill " + std::to_string(slot), worldBox(hud->getSkillButton(slot))});
  }
  for (engine::Node* child : hud->getChildren()) {
    if (child->getTag() == 5 || child->getTag() == 6) others.push_back({"panel piece", worldBox(child)});
  }
  ASSERT_GE(others.size(), 7u + 6u);  // two panels of three pictures, and the boss's name
  for (const auto& [name, box] : others) EXPECT_FALSE(pause.intersectsRect(box)) << name;
}

// Where the hint stands and which way it points, for an arrow at a point of the 960 × 640 window.
TEST(GoOnHintPlace, OverTheArrowInViewElseOnTheEdgeTowardIt) {
  struct Case {
    Vec2 arrow, at;
    float rotation;  // degrees clockwise from pointing right
  };
  const Case cases[] = {
      {{700, 300}, {700, 395}, 90},    // in view: over it, pointing down
      {{700, 520}, {700, 510}, 90},    // in view near the top: kept under the panels
      {{1500, 300}, {900, 300}, 0},    // off to the right, at its height
      {{-400, 300}, {60, 300}, 180},   // off to the left
      {{1500, 100}, {900, 230}, 12.2f},   // off to the right and low: above the buttons, pointing down to it
      {{1500, 900}, {900, 510}, -33.1f},  // off to the right and high: below the panels, pointing up
  };
  for (const Case& c : cases) {
    GoOnHintPlace place = goOnHintPlace(c.arrow, engine::Size(960, 640));
    EXPECT_NEAR(place.at.x, c.at.x, 0.01) << c.arrow.x << ", " << c.arrow.y;
    EXPECT_NEAR(place.at.y, c.at.y, 0.01) << c.arrow.x << ", " << c.arrow.y;
    EXPECT_NEAR(std::remainder(place.rotation - c.rotation, 360.0f), 0, 0.1) << c.arrow.x << ", " << c.arrow.y;
  }
}

// Once the stage is cleared the hint follows the arrow the battle shows, wherever the map puts
// it, and it is a pointer of its own, not a second arrow.
TEST_F(HudLayerTest, TheGoOnHintPointsAtTheRealArrowWhereverItStands) {
  startBattle(kPlainStage);
  for (int i = 0; i < 600 && !battle->isStageCleared(); ++i) {
    for (Enemy* enemy : battle->getEnemies()->snapshot()) {
      if (enemy->gethp() > 0) enemy->hurt(enemy->gethp() + 1, 0);
    }
    EXPECT_FALSE(hud->getGoOnHint()->isVisible());
    step();
  }
  ASSERT_TRUE(battle->isStageCleared());
  engine::Sprite* hint = hud->getGoOnHint();
  for (int frame = 1; frame <= rules::kArrowFrames; ++frame) EXPECT_FALSE(shows(hint, rules::arrowFrame(frame)));
  engine::Rect view = battle->viewRect();
  for (Vec2 where : {Vec2(view.getMidX() + 200, 250), Vec2(view.getMaxX() + 800, 150), Vec2(view.getMinX() - 300, 400)}) {
    battle->getFlow()->setPosition(where);
    step();
    ASSERT_TRUE(hint->isVisible());
    Vec2 arrow = battle->convertToWorldSpace(where), at = hint->getPosition();
    EXPECT_TRUE(engine::Rect(0, 0, 960, 640).containsPoint(at));
    float pointing = -hint->getRotation() * 3.14159265f / 180;
    Vec2 toArrow = (arrow - at).normalized();
    EXPECT_GT(toArrow.x * std::cos(pointing) + toArrow.y * std::sin(pointing), 0.99f) << where.x << ", " << where.y;
  }
  battle->getFlow()->setVisible(false);  // no way on (the next map cannot be read): no hint either
  step();
  EXPECT_FALSE(hint->isVisible());
}

TEST_F(HudLayerTest, BossBarFollowsTheBossUntilItFalls) {
  startBattle(kBossStage);
  ASSERT_TRUE(battle->getbHasBoss());
  Enemy* boss = battle->getBossEnemy();
  ASSERT_NE(boss, nullptr);
  engine::ProgressTimer* bar = hud->getBossBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getPosition(), Vec2(800, 592));
  EXPECT_EQ(childrenShowing(hud, "HeroState2.png").size(), 2u);
  auto frames = childrenShowing(hud, "HeroState4.png");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1]->getScaleX(), -1);
  GameResult row = battle->getResult();
  auto* name = dynamic_cast<engine::Label*>(hud->getChildByTag(6));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), row.boss);
  EXPECT_EQ(name->getPosition(), Vec2(810, 625));
  EXPECT_EQ(name->getColor(), engine::Color3B(0, 0, 255));

  boss->sethp(boss->getmaxhp() / 2);
  step();
  EXPECT_NEAR(bar->getPercentage(), 50, 0.1);
  boss->sethp(0);
  step();
  EXPECT_FALSE(battle->getbHasBoss());
  EXPECT_EQ(bar->getPercentage(), 0);
  // No longer read: the panel stays with its empty bar.
  boss->sethp(boss->getmaxhp());
  step();
  EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(HudLayerTest, BossFlagWithoutABossIsHarmless) {
  // A boss object of kinds 12 to 16 raises the flag but names no boss.
  startBattle(kPlainStage);
  battle->setbHasBoss(true);
  step(3);
  EXPECT_TRUE(battle->getbHasBoss());
  EXPECT_EQ(hud->getBossBar(), nullptr);
}

TEST_F(HudLayerTest, StickDrivesTheHeroAndLettingGoStandsItStill) {
  startBattle(kPlainStage);
  Joystick* stick = hud->getJoystick();
  EXPECT_EQ(stick->getPosition(), Vec2(135, 135));
  EXPECT_EQ(stick->delegate, hud);
  float x = hero()->getPositionX();
  input()->touchBegan({235, 135});
  step(10);
  EXPECT_NEAR(hero()->getPositionX(), x + 80, 0.01);  // 8 points a frame at full push
  EXPECT_TRUE(hero()->isFlippedX());                    // facing right
  EXPECT_EQ(hero()->getactionState(), Hero::kRunning);
  // Held, the stick shows one knob at the finger and a shaft under it, not a second knob.
  int knobs = 0;
  for (engine::Node* piece : {stick->getDock(), stick->getStick(), stick->getBall()}) {
    knobs += static_cast<int>(childrenShowing(piece, "buttonup.png").size());
  }
  EXPECT_EQ(knobs, 1);
  EXPECT_EQ(childrenShowing(stick->getStick(), "buttonstick.png").size(), 1u);
  input()->touchEnded({235, 135});
  step();
  EXPECT_EQ(hero()->getactionState(), Hero::kIdle);
  float stopped = hero()->getPositionX();
  step(10);
  EXPECT_EQ(hero()->getPositionX(), stopped);
}

}  // namespace

// On a touch screen the stick and a button each keep their own finger: a tap on attack with a
// second finger swings without letting go of the stick, and once the swing is over the hero
// runs on under the first finger.
TEST_F(HudLayerTest, ASecondFingerSwingsWhileTheFirstHoldsTheStick) {
  startReadyBattle(kPlainStage);
  engine::MenuItem* attack = hud->getAttackItem();
  Vec2 button = attack->getParent()->getPosition();
  input()->touchBegan({235, 135}, 1);
  step(5);
  clearSounds();
  input()->touchBegan(button, 2);
  input()->touchEnded(button, 2);
  step();
  EXPECT_EQ(sounds(), (std::vector<std::string>{"attack2.mp3"}));
  // The swing shows while he runs on.
  EXPECT_TRUE(hero()->swingShows());
  EXPECT_EQ(hero()->getactionState(), Hero::kRunning);
  float x = hero()->getPositionX();
  step(5);
  EXPECT_NEAR(hero()->getPositionX(), x + 40, 0.01);
  step(90);
  EXPECT_FALSE(hero()->swingShows());
  EXPECT_EQ(hero()->getactionState(), Hero::kRunning);
  input()->touchEnded({235, 135}, 1);
  step();
  EXPECT_EQ(hero()->getactionState(), Hero::kIdle);
}

// The HUD's buttons cover, as drawn, the boxes the maps keep their go-on arrows clear of.
TEST_F(HudLayerTest, TheButtonsCoverTheBoxesTheArrowsKeepClearOf) {
  placeSkills({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  startBattle(kPlainStage);
  auto onScreen = [](const engine::Node* node) {
    engine::Size size = node->getContentSize();
    engine::Vec2 a = node->convertToWorldSpace(Vec2(0, 0)), b = node->convertToWorldSpace(Vec2(size.width, size.height));
    return rules::Box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  };
  std::vector<const engine::Node*> drawn = {hud->getAttackItem()};
  for (int slot = 1; slot <= 4; ++slot) drawn.push_back(hud->getSkillButton(slot)->getNormalSprite());
  drawn.push_back(hud->getPotionItem());
  ASSERT_EQ(hud->getJoystick()->getDock()->getChildrenCount(), 1u);  // the base's picture
  drawn.push_back(hud->getJoystick()->getDock()->getChildren()[0]);
  drawn.push_back(hud->getPauseItem());
  ASSERT_EQ(drawn.size(), std::size(rules::kHudButtons));
  for (size_t i = 0; i < drawn.size(); ++i) {
    rules::Box box = onScreen(drawn[i]), rule = rules::kHudButtons[i].box;
    EXPECT_NEAR(box.x, rule.x, 0.01) << rules::kHudButtons[i].name;
    EXPECT_NEAR(box.y, rule.y, 0.01) << rules::kHudButtons[i].name;
    EXPECT_NEAR(box.width, rule.width, 0.01) << rules::kHudButtons[i].name;
    EXPECT_NEAR(box.height, rule.height, 0.01) << rules::kHudButtons[i].name;
  }
}
