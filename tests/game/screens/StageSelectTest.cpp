/*
 * Opens the stage select from the hub, scrolls its long strip and taps stages, then follows the
 * chosen stage into battle, a retry and the campaign's end. The strip's container holds five page
 * layouts with the buttons, and the stage names and stars lie beside them as separate texts, so
 * positions are converted from page to strip before they are compared. The profile decides which
 * stages are open and must be set before the page is built. A tap opens the info panel, which has
 * to be closed before the next stage is tapped.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/CGameOver.h"
#include "app/EndingLayer.h"
#include "app/SceneGame.h"
#include "battle/GameLayer.h"
#include "combatants/Enemy.h"
#include "combatants/Hero.h"
#include "data/GameData.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "game/screens/ScreenFixture.h"
#include "rules/AssetFolders.h"
#include "rules/Stages.h"
#include "screens/CNormalFb.h"

using engine::Vec2;
using namespace engine::ui;

namespace {

constexpr float kPageWidth = 1920, kStripWidth = 8100;

std::string buttonName(int k) { return "Button_level" + std::to_string(k); }

class StageSelectTest : public ScreenFixture {
 protected:
  CNormalFb* openStageSelect() {
    openHub();
    // The cast gives null if the hub opened some other page, which the tests assert against before
    // they use the strip.
    page_ = dynamic_cast<CNormalFb*>(hub_->openPage(2));
    step();
    return page_;
  }
  ScrollView* strip() const {
    Widget* frame = findChild<Widget>(page_->getChildByTag(kPageTag), "FbSelectPageLayer");
    return frame ? findChild<ScrollView>(frame, "ScrollView_fuben") : nullptr;
  }
  // The five page trees in the strip, left to right.
  std::vector<Layout*> pages() const {
    std::vector<Layout*> found;
    for (engine::Node* child : strip()->getInnerContainer()->getChildren()) {
      // Names and stars are children of the same container, so only the layouts are kept, in child
      // order.
      if (auto* page = dynamic_cast<Layout*>(child)) found.push_back(page);
    }
    return found;
  }
  Button* stageButton(int stage) const {
    // Fifteen stages to a page, with button names from 1: stage 14 is button 15 of page 0, and
    // stage 63 is button 4 of page 4.
    return findChild<Button>(pages().at(stage / 15), buttonName(stage % 15 + 1));
  }
  // Where stage `stage`'s button stands in the strip.
  Vec2 inStrip(int stage) const { return stageButton(stage)->getPosition() + pages().at(stage / 15)->getPosition(); }
  // The texts of the strip showing `text` at `at`.
  int textsAt(const std::string& text, Vec2 at) const {
    int found = 0;
    for (engine::Node* child : strip()->getInnerContainer()->getChildren()) {
      auto* label = dynamic_cast<Text*>(child);
      // Positions must match exactly, so callers have to build the expected point from the
      // button's own position and the page's offsets.
      if (label && label->getString() == text && label->getPosition() == at) ++found;
    }
    return found;
  }
  // Scrolls the strip so that the stage shows, and taps it.
  void tapStage(int stage) {
    ScrollView* view = strip();
    // Moves the container left until the button is in the middle of the view: in a view 960 wide,
    // a button at 5000 needs 480 - 5000 = -4520. The height stays as it is.
    view->jumpTo(Vec2(view->getContentSize().width / 2 - inStrip(stage).x, view->getInnerContainerPosition().y));
    tapCentre(stageButton(stage));
  }
  Widget* infoPanel() const {
    engine::Node* root = page_->getChildByTag(kPanelTag);
    return root ? findChild<Widget>(root, "FuBeninfo") : nullptr;
  }
  std::string panelText(const std::string& name) const { return findChild<Text>(infoPanel(), name)->getString(); }
  std::string panelPicture(const std::string& name) const {
    return findChild<ImageView>(infoPanel(), name)->getTextureFile();
  }
  GameResult stageRow(int stage) { return profile()->getResult().at(stage); }

  CNormalFb* page_ = nullptr;
};

TEST_F(StageSelectTest, ANewProfileOpensTheFirstTwoStagesOnly) {
  ASSERT_NE(openStageSelect(), nullptr);
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    bool open = stage <= 1;
    Vec2 at = inStrip(stage);
    EXPECT_EQ(textsAt(stageRow(stage).name, at + Vec2(-60, -90)), 1) << "every stage shows its name";
    // The stars stand only under open stages, so they also show which ones are locked.
    EXPECT_EQ(textsAt("★★★", at + Vec2(0, -80)), open ? 1 : 0);
    tapStage(stage);
    // A tap on a locked stage must open nothing.
    ASSERT_EQ(infoPanel() != nullptr, open);
    if (!open) continue;
    EXPECT_EQ(page_->getSelectedStage(), stage);
    page_->OnNormalFbInfoCloseClick(nullptr, TouchEventType::Ended);
    EXPECT_EQ(infoPanel(), nullptr);
  }
}

// The strip is 8100 points long: every one of the 64 stages must lie inside it to be reached.
TEST_F(StageSelectTest, EveryStageCanBeScrolledIntoViewAndTapped) {
  // Stage 63 is the last, so every stage is open.
  profile()->setMapMaxLevel(63);
  ASSERT_NE(openStageSelect(), nullptr);
  EXPECT_EQ(strip()->getInnerContainerSize(), engine::Size(kStripWidth, 640));
  for (int stage = 0; stage < 64; ++stage) {
    SCOPED_TRACE(stage);
    // Five pages of 1920 make 9600 points, more than the strip's 8100. The last page begins at
    // 7680 and has only 420 points inside the strip, so the right edge of its buttons is what
    // could fall outside.
    EXPECT_LE(inStrip(stage).x + stageButton(stage)->getContentSize().width / 2, kStripWidth);
    tapStage(stage);
    ASSERT_NE(infoPanel(), nullptr);
    EXPECT_EQ(page_->getSelectedStage(), stage);
    EXPECT_EQ(panelText("Label_xp"), std::to_string(stageRow(stage).xp));
    page_->OnNormalFbInfoCloseClick(nullptr, TouchEventType::Ended);
  }
}

TEST_F(StageSelectTest, TheLastPageShowsStagesSixtyToSixtyThreeAndLiftsOnlyTheFifthButtonMore) {
  ASSERT_NE(openStageSelect(), nullptr);
  ASSERT_EQ(profile()->getResult().size(), 64u);
  ASSERT_EQ(pages().size(), 5u);
  Layout* last = pages()[4];
  EXPECT_EQ(last->getPosition(), Vec2(4 * kPageWidth, 0));
  EXPECT_EQ(last->getContentSize(), engine::Size(kPageWidth, 640));
  // A fresh copy of the page's description gives the positions and tags from before the page
  // changed them.
  Widget* described = UiLoader::load("fuben1_1.json");
  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    Button* button = findChild<Button>(last, buttonName(k));
    Button* asDescribed = findChild<Button>(described, buttonName(k));
    ASSERT_TRUE(button && asDescribed);
    // The first five buttons are raised by 40 and tagged 60 to 64, although stages end at 63: the
    // fifth is moved and tagged but has no name to check. Buttons 6 to 15 stay as described.
    bool moved = k <= 5;
    EXPECT_EQ(button->getPosition(), asDescribed->getPosition() + Vec2(0, moved ? 40 : 0));
    EXPECT_EQ(button->getTag(), moved ? 59 + k : asDescribed->getTag());
    Vec2 name = button->getPosition() + last->getPosition() + Vec2(-60, -90);
    if (k <= 4) {
      EXPECT_EQ(textsAt(stageRow(59 + k).name, name), 1);
    }
  }
  // Names: 64 stages, nothing for the places past the last.
  int names = 0;
  for (engine::Node* child : strip()->getInnerContainer()->getChildren()) {
    auto* text = dynamic_cast<Text*>(child);
    // Stars are texts too and are left out of the count; children that aren't texts add 0.
    names += text && text->getString() != "★★★" ? 1 : 0;
  }
  EXPECT_EQ(names, 64);
}

TEST_F(StageSelectTest, AnEmptyStageTableIsReadAgainBeforeThePagesAreBuilt) {
  GameData::destroyInstance();
  // With only these two folders to search, the profile is built without finding the stage table.
  // The full list is put back before the page opens, so the page's own second reading can succeed.
  engine::FileUtils::getInstance()->setSearchPaths({rules::kUiFolder, rules::kBackgroundFolder});
  ASSERT_TRUE(profile()->getResult().empty());
  engine::FileUtils::getInstance()->setSearchPaths(rules::searchFolders());
  ASSERT_NE(openStageSelect(), nullptr);
  EXPECT_EQ(profile()->getResult().size(), 64u);
  EXPECT_EQ(textsAt(stageRow(63).name, inStrip(63) + Vec2(-60, -90)), 1);
}

TEST_F(StageSelectTest, ThePanelShowsTheStagesRewards) {
  profile()->setMapMaxLevel(63);
  ASSERT_NE(openStageSelect(), nullptr);
  std::map<int, ZhuangBeiType> items = Config::sharedConfig()->getZhuangBei();
  // The second reward by the row's card: -1 ingots, 0 gold.
  for (int card : {0, -1}) {
    int stage = -1;
    // The search stops at the first stage with this card. -1 can mark "not found" because stages
    // count from 0.
    for (int s = 0; s < 64 && stage < 0; ++s) stage = stageRow(s).card == card ? s : -1;
    ASSERT_GE(stage, 0) << "the table has a stage with card " << card;
    SCOPED_TRACE(stage);
    tapStage(stage);
    ASSERT_NE(infoPanel(), nullptr);
    EXPECT_EQ(panelText("Label_name"), stageRow(stage).name);
    EXPECT_EQ(panelText("Label_coin"), std::to_string(stageRow(stage).coin));
    // The stage row holds only the item's number; the picture comes from the item table, and at()
    // throws if that number isn't in it.
    EXPECT_EQ(panelPicture("Image_sword"), items.at(stageRow(stage).sword).picture);
    EXPECT_EQ(panelPicture("Image_card"), card == 0 ? "ui_coin.png" : "yuanbao1.png");
    // The tap alone stores the stage in the profile, before play is pressed.
    EXPECT_EQ(profile()->getmapLevel(), stage);
    page_->OnNormalFbInfoCloseClick(nullptr, TouchEventType::Ended);
  }
}

// After a city battle the profile still marks the city; a stage started from here must not be
// replayed as that city by the game-over panel's retry.
TEST_F(StageSelectTest, PlayStartsTheLastStageTappedAsACampaignStage) {
  profile()->setnModel(104);
  ASSERT_NE(openStageSelect(), nullptr);
  // Stage 0 is looked at and closed first, so a battle at level 1 proves that the later tap
  // counts.
  tapStage(0);
  page_->OnNormalFbInfoCloseClick(nullptr, TouchEventType::Ended);
  tapStage(1);
  ASSERT_NE(infoPanel(), nullptr);
  tapCentre(findChild<Button>(infoPanel(), "Button_play"));
  EXPECT_EQ(hub_->getPage(), nullptr) << "the stage select closes at once";
  settle();
  auto* battle = dynamic_cast<SceneGame*>(director()->getRunningScene());
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->getLevel(), 1);
  EXPECT_EQ(profile()->getnModel(), 1);

  // The result is set before the panel is created, so the panel is built for a lost stage.
  profile()->setstageWon(false);
  CGameOver* lost = CGameOver::create();
  battle->addChild(lost, 100);
  lost->nextCallback(nullptr);
  settle();
  // The running scene is asked for again, since the retry has replaced the one battle points to.
  auto* retried = dynamic_cast<SceneGame*>(director()->getRunningScene());
  ASSERT_NE(retried, nullptr);
  EXPECT_EQ(retried->getLevel(), 1);
}

// The campaign's end is the same whichever way its last stage was chosen.
TEST_F(StageSelectTest, TheLastStageChosenHereEndsTheCampaignAtItsArrow) {
  profile()->setMapMaxLevel(rules::kLastStage);
  ASSERT_NE(openStageSelect(), nullptr);
  tapStage(rules::kLastStage);
  ASSERT_NE(infoPanel(), nullptr);
  tapCentre(findChild<Button>(infoPanel(), "Button_play"));
  settle();
  auto* battle = dynamic_cast<SceneGame*>(director()->getRunningScene());
  ASSERT_NE(battle, nullptr);
  ASSERT_EQ(battle->getLevel(), rules::kLastStage);
  GameLayer* layer = battle->getGameLayer();
  // Works on a snapshot, so the loop doesn't depend on the live list while enemies fall. One point
  // more than an enemy has left is meant to kill it.
  for (Enemy* enemy : layer->getEnemies()->snapshot()) enemy->hurt(enemy->gethp() + 1, 0);
  // The limit on frames turns a stage that never clears into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 3000 && !layer->isStageCleared(); ++i) step();
  ASSERT_TRUE(layer->isStageCleared());
  // The hero is put 50 points right of and above the flow node's position instead of being walked
  // there.
  layer->getHero()->setPosition(layer->getFlow()->getPosition() + Vec2(50, 50));
  step(90);
  bool ending = false;
  // The running scene is read after the 90 frames, so the ending is looked for in whatever scene
  // is on show by then.
  for (engine::Node* child : director()->getRunningScene()->getChildren()) ending |= dynamic_cast<EndingLayer*>(child) != nullptr;
  EXPECT_TRUE(ending);
}

}  // namespace
