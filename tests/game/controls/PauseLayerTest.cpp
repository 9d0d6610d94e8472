/*
 * Drives the battle's pause overlay with simulated keys, pad buttons, taps and a lost window
 * focus, and checks what stops and what comes back. The fixture has a battle under way before each
 * test body, and the tests then read the director's pause flag, the overlay found on the scene
 * and, in places, the recorded audio calls. Flag and overlay are checked side by side because
 * either could change without the other. A scene given to replaceScene becomes the running one
 * only with a later step, so the tests step before they look at it.
 */
#include <gtest/gtest.h>

#include "app/CGameOver.h"
#include "app/GameApp.h"
#include "app/SceneGame.h"
#include "controls/Joystick.h"
#include "controls/PauseLayer.h"
#include "controls/SkillButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "game/app/PictureMatch.h"
#include "game/controls/HudFixture.h"
#include "screens/CNFTownScene.h"
#include "screens/OptionsLayer.h"
#include "screens/PageConvention.h"
#include "screens/UiFiles.h"
#include "texts/Languages.h"
#include "texts/Translation.h"

using engine::Vec2;

namespace {

class PauseLayerTest : public HudFixture {
 protected:
  // The base fixture goes first, and the skill is placed before the battle starts, so that the
  // tests find its button on the HUD.
  void SetUp() override {
    HudFixture::SetUp();
    placeSkills({{1, 1}});
    startBattle(0);
    step(31);
  }
  PauseLayer* overlay() { return PauseLayer::find(scene); }
  engine::Director* director() { return engine::Director::getInstance(); }
  // The overlay's buttons, top to bottom: continue, the options, back to town.
  Vec2 buttonCentre(int index) {
    // An item's position is relative to its menu, so the menu converts it to the world point that
    // a tap needs. at() throws for a missing menu or item, which fails the test instead of reading
    // past the list.
    auto menus = childrenOfKind<engine::Menu>(overlay());
    auto items = childrenOfKind<engine::MenuItem>(menus.at(0));
    return menus[0]->convertToWorldSpace(items.at(index)->getPosition());
  }
};

// The skill's cooling mask serves as the battle's clock: read partway down, it must be exactly the
// same after 120 steps under the panel, and lower after 30 more once the panel is gone.
TEST_F(PauseLayerTest, EscapeFreezesTheBattleBehindThePanelAndEscapeGoesOn) {
  SkillButton* skill = hud->getSkillButton(1);
  tap(skill->getPosition());
  step(30);
  float mask = skill->getCoolMask()->getPercentage();
  Vec2 heroAt = hero()->getPosition();
  // The audio lists below are compared whole, so calls left from the fight would break them.
  audio()->clear();

  input()->keyPressed("Escape");
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(director()->isPaused());
  EXPECT_EQ(overlay()->getLocalZOrder(), PauseLayer::kZOrder);
  EXPECT_EQ(childrenShowing(overlay(), "pause_bg.png").size(), 1u);
  auto menus = childrenOfKind<engine::Menu>(overlay());
  ASSERT_EQ(menus.size(), 1u);
  const std::vector<std::string> pictures = {"continue_1.png", "continue_2.png", "options_1.png",
                                             "options_2.png",  "totown_1.png",   "totown_2.png"};
  EXPECT_EQ(buttonPictures(menus[0], pictures), pictures);
  EXPECT_EQ(audioCalls(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));
  step(120);
  EXPECT_EQ(skill->getCoolMask()->getPercentage(), mask);
  EXPECT_EQ(hero()->getPosition(), heroAt);

  audio()->clear();
  input()->keyPressed("Escape");
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(director()->isPaused());
  EXPECT_EQ(audioCalls(), (std::vector<std::string>{"resumeBackgroundMusic", "resumeAllEffects"}));
  step(30);
  EXPECT_LT(skill->getCoolMask()->getPercentage(), mask);
}

// A mouse or a finger pauses with the HUD's button: the same pause as Esc, which the button
// under it cannot open twice.
TEST_F(PauseLayerTest, TheHudsPauseButtonOpensIt) {
  Vec2 button = hud->getPauseItem()->getParent()->convertToWorldSpace(hud->getPauseItem()->getPosition());
  Vec2 heroAt = hero()->getPosition();
  tap(button);
  PauseLayer* opened = overlay();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(director()->isPaused());
  // The same point is tapped with the panel now over it. The pointer shows that the first overlay
  // was not replaced, the count that no second one was added beside it.
  tap(button);
  EXPECT_EQ(overlay(), opened);
  EXPECT_EQ(childrenOfKind<PauseLayer>(scene).size(), 1u);
  tap(buttonCentre(0));
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(director()->isPaused());
  EXPECT_EQ(hero()->getPosition(), heroAt);
}

TEST_F(PauseLayerTest, ThePanelTakesEveryTouchButItsButtons) {
  input()->keyPressed("Escape");
  // Drops what was heard up to here, so that an empty list at the end speaks for the two touches
  // alone.
  clearSounds();
  tap(hud->getAttackItem()->getParent()->getPosition());
  // The finger stays down while the stick is read; lifting it first could let the stick go and
  // hide a touch that got through the panel.
  input()->touchBegan({135, 135});
  EXPECT_FALSE(hud->getJoystick()->isActive());
  input()->touchEnded({135, 135});
  EXPECT_TRUE(sounds().empty());
  tap(buttonCentre(0));  // continue
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(director()->isPaused());
}

TEST_F(PauseLayerTest, BackToTownLeavesTheBattle) {
  input()->controllerButton("start", true);
  ASSERT_NE(overlay(), nullptr);
  audio()->clear();
  tap(buttonCentre(2));
  // Leaving must also end the pause, or the director would carry the freeze into the town. The two
  // audio calls are read by place, as their order counts: effects resumed, then the battle's music
  // stopped.
  EXPECT_FALSE(director()->isPaused());
  EXPECT_EQ(audioCalls().at(0), "resumeAllEffects");
  EXPECT_EQ(audioCalls().at(1), "stopBackgroundMusic");
  step(2);
  engine::Scene* town = director()->getRunningScene();
  ASSERT_NE(town, scene);
  EXPECT_EQ(childrenOfKind<CNFTownScene>(town).size(), 1u);
}

// The options open over the panel; Esc or B close them first, and only then go on with the battle.
TEST_F(PauseLayerTest, TheOptionsOpenOverThePanelAndGoFirst) {
  // Both rounds open the pause with Escape and differ in the way back, so the second also shows
  // that the first left nothing behind.
  for (const char* back : {"Escape", "b"}) {
    input()->keyPressed("Escape");
    ASSERT_NE(overlay(), nullptr);
    tap(buttonCentre(1));
    auto* options = dynamic_cast<OptionsLayer*>(overlay()->getChildByTag(kPageTag));
    ASSERT_NE(options, nullptr);
    EXPECT_GT(options->getLocalZOrder(), 1) << "over the panel and its buttons";
    tap(buttonCentre(0));  // continue lies under the options page
    EXPECT_TRUE(director()->isPaused());

    // Held as a std::string so that == compares the text; on the bare const char* it would compare
    // addresses.
    std::string key = back;
    auto goBack = [&] { key == "b" ? input()->controllerButton("b", true) : input()->keyPressed("Escape"); };
    goBack();
    EXPECT_EQ(overlay()->getChildByTag(kPageTag), nullptr) << back;
    EXPECT_TRUE(director()->isPaused()) << back;
    goBack();
    EXPECT_EQ(overlay(), nullptr) << back;
    EXPECT_FALSE(director()->isPaused()) << back;
    // Within a round b is pressed twice with no release between, so it is the press that goes
    // back. The release here keeps it from staying held into later input.
    input()->controllerButton("b", false);
  }
}

// Another language chosen over the pause shows on its panel at once, the options staying open
// over it; the running battle's HUD keeps what it was built with, and the next battle's reads in
// the new language.
TEST_F(PauseLayerTest, ALanguageChosenOverThePauseShowsOnItsPanelAndOnTheNextHud) {
  input()->keyPressed("Escape");
  tap(buttonCentre(1));
  auto* options = dynamic_cast<OptionsLayer*>(overlay()->getChildByTag(kPageTag));
  ASSERT_NE(options, nullptr);
  // Both references outlast the rebuild: the old panel can still be asked for its parent, and the
  // old texture's address cannot be reused, so a different pointer below does mean a different
  // picture.
  engine::RefPtr<engine::Node> panel(childrenShowing(overlay(), "pause_bg.png").at(0));
  engine::RefPtr<engine::Texture2D> chinese(static_cast<engine::Sprite*>(panel.get())->getTexture());
  auto* english = ui_files::find<engine::ui::Button>(options->getTree(), ui_files::options_page::kLanguage, 2);
  tap(english->convertToWorldSpace(Vec2(english->getContentSize().width / 2, english->getContentSize().height / 2)));

  EXPECT_EQ(overlay()->getChildByTag(kPageTag), options);
  EXPECT_EQ(panel->getParent(), nullptr) << "the panel is built again";
  auto panels = childrenShowing(overlay(), "pause_bg.png");
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_NE(static_cast<engine::Sprite*>(panels[0])->getTexture(), chinese.get());
  EXPECT_EQ(engine::FileUtils::getInstance()->treePath("pause_bg.png"), "i18n/en/ui/pause_bg.png");
  EXPECT_TRUE(director()->isPaused());

  // The pause and the options are still up here, so the director is set going by hand and the
  // scene emptied before the next battle is built.
  director()->resume();
  scene->removeAllChildren();
  startBattle(7);  // its boss, Yan Liang
  auto* name = dynamic_cast<engine::Label*>(hud->getChildByTag(6));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "Yan Liang");
  texts::setLanguage(texts::kOwnLanguage);
}

// The key comes up while the panel is open. Had the stick stayed held, the hero would walk on
// after the pause, so ten steps without movement show that it let go for good.
TEST_F(PauseLayerTest, AStickHeldByKeysLetsGoAtThePause) {
  input()->keyPressed("Right");
  step(5);
  input()->keyPressed("Escape");
  EXPECT_FALSE(hud->getJoystick()->isActive());
  input()->keyReleased("Right");
  input()->keyPressed("Escape");
  Vec2 heroAt = hero()->getPosition();
  step(10);
  EXPECT_EQ(hero()->getPosition(), heroAt);
}

// Both ways in are refused, the key and the direct call, whose refusal is a null result.
TEST_F(PauseLayerTest, NeverOverTheGameOverPanel) {
  profile()->setstageWon(false);
  scene->addChild(CGameOver::create(), 100);
  input()->keyPressed("Escape");
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(PauseLayer::pauseBattle(scene), nullptr);
  EXPECT_TRUE(director()->isPaused());  // still the panel's pause
}

// The old battle is still handed over, but the step has made another scene the running one; a
// pause now would freeze that scene instead.
TEST_F(PauseLayerTest, NotWhileTheBattleIsNotTheRunningScene) {
  engine::Scene* elsewhere = engine::Scene::create();
  director()->replaceScene(elsewhere);
  step();
  EXPECT_EQ(PauseLayer::pauseBattle(scene), nullptr);
  EXPECT_FALSE(director()->isPaused());
}

// Focus is lost twice: over a scene that is no SceneGame, where nothing may happen, and over a
// running battle, where the overlay must open. Gaining focus in between must not pause either.
TEST_F(PauseLayerTest, LosingTheWindowFocusPausesARunningBattle) {
  GameApp app;
  app.applicationFocusChanged(false);  // the fixture's scene is no battle scene
  EXPECT_FALSE(director()->isPaused());

  director()->replaceScene(SceneGame::create(0));
  step();
  auto* battleScene = dynamic_cast<SceneGame*>(director()->getRunningScene());
  ASSERT_NE(battleScene, nullptr);
  app.applicationFocusChanged(true);
  EXPECT_FALSE(director()->isPaused());
  app.applicationFocusChanged(false);
  EXPECT_TRUE(director()->isPaused());
  EXPECT_NE(PauseLayer::find(battleScene), nullptr);
  // Coming back leaves the choice to the player.
  app.applicationFocusChanged(true);
  EXPECT_TRUE(director()->isPaused());
}

}  // namespace
