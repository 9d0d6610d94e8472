/*
 * Checks the town hub: its picture, its row of buttons, its music and the rule that one page is
 * open at a time. Pages are opened by tapping a button or by calling openPage, and closed through
 * closeTopPage, with getPage telling which one the hub holds. The page events in the trace serve
 * as a second record, in which a page opened twice would show.
 */
#include <gtest/gtest.h>

#include "engine/storage/FileUtils.h"
#include "game/app/PictureMatch.h"
#include "game/screens/ScreenFixture.h"
#include "rules/AssetFolders.h"
#include "screens/CNormalFb.h"
#include "screens/GameMapLayer.h"

using engine::Vec2;

namespace {

// Places of the buttons in the row, counted from 0; openPage takes the same numbers.
constexpr int kStageSelect = 2, kWorldMap = 5;

class TownHubTest : public ScreenFixture {};

TEST_F(TownHubTest, TownPictureAndTheRowOfButtonsInTheBottomRightCorner) {
  CNFTownScene* hub = openHub();
  auto towns = childrenShowing(hub, "mainscenebg.png");
  ASSERT_EQ(towns.size(), 1u);
  EXPECT_EQ(towns[0]->getPosition(), Vec2(480, 320));

  engine::Menu* menu = hub->getMenu();
  ASSERT_EQ(hub->getChildByTag(CNFTownScene::kMenuTag), menu);
  const std::vector<std::string> pictures = {"b1.png", "b2.png", "b3.png", "b6.png", "b4.png", "b5.png"};
  // The sixth button, the world map's, has no tag, so tapHubButton goes by place in the row and
  // not by tag.
  const std::vector<int> tags = {0, 1, 2, 3, 4, engine::Node::kInvalidTag};
  auto items = childrenOfKind<engine::MenuItemSprite>(menu);
  ASSERT_EQ(items.size(), pictures.size());
  float left = 960;
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_TRUE(shows(items[i]->getNormalImage(), pictures[i])) << i;
    EXPECT_TRUE(shows(items[i]->getSelectedImage(), pictures[i])) << i;
    EXPECT_EQ(items[i]->getTag(), tags[i]) << i;
    engine::Rect box = items[i]->getBoundingBox();
    // An item's box is measured inside the menu, so the menu's position is added to get hub
    // coordinates.
    box.origin = box.origin + menu->getPosition();
    EXPECT_FLOAT_EQ(box.getMinY(), 0) << i;
    if (i > 0) {
      EXPECT_FLOAT_EQ(box.getMinX(), left) << "no gap before button " << i;
    }
    // Carries this button's right edge over to the next one, which must start there. After the
    // loop it is the end of the row, which has to be 960, the right edge of the screen.
    left = box.getMaxX();
  }
  EXPECT_FLOAT_EQ(left, 960);

  std::vector<engine::AudioCall> music;
  for (const engine::AudioCall& call : audio()->calls()) {
    if (call.method == "playBackgroundMusic") music.push_back(call);
  }
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].file, "music_chapter.mp3");
  EXPECT_FALSE(music[0].loop);
}

TEST_F(TownHubTest, ASecondTapOnTheStageButtonOpensOnePage) {
  openHub();
  engine::Node* page = tapHubButton(kStageSelect);
  ASSERT_NE(dynamic_cast<CNormalFb*>(page), nullptr);
  EXPECT_EQ(page->getLocalZOrder(), kPageZOrder);
  // The page swallows the touches meant for the buttons under it; a call straight to the hub
  // is refused as well.
  EXPECT_EQ(tapHubButton(kStageSelect), page);
  // tapHubButton returns the page the hub holds, so getting the same pointer shows that the tap
  // put no other page in its place.
  EXPECT_EQ(tapHubButton(kWorldMap), page);
  EXPECT_EQ(hub_->openPage(kWorldMap), nullptr);
  int pages = 0;
  // Counted among the children as well, because getPage can name just one page even if a second
  // were there.
  for (engine::Node* child : hub_->getChildren()) pages += child->getTag() == kPageTag ? 1 : 0;
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(pageEvents(), std::vector<std::string>{"CNormalFb open"});
}

TEST_F(TownHubTest, AfterAPageClosesAnyButtonOpensItsPageAgain) {
  openHub();
  // The stage select comes twice, so it has to open again after it and another page have been
  // closed.
  for (int index : {kStageSelect, kWorldMap, kStageSelect}) {
    engine::Node* page = hub_->openPage(index);
    ASSERT_NE(page, nullptr) << index;
    EXPECT_EQ(page->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(closeTopPage(hub_));
    EXPECT_EQ(hub_->getPage(), nullptr);
  }
  EXPECT_EQ(pageEvents(), (std::vector<std::string>{"CNormalFb open", "CNormalFb closed", "GameMapLayer open",
                                                    "GameMapLayer closed", "CNormalFb open", "CNormalFb closed"}));
}

TEST_F(TownHubTest, TheOptionsGearStepsAsideWhileAPageIsOpen) {
  openHub();
  engine::Menu* gear = nullptr;
  for (engine::Menu* menu : childrenOfKind<engine::Menu>(hub_)) {
    // The hub's menu that is not the button row is taken to be the gear.
    if (menu != hub_->getMenu()) gear = menu;
  }
  ASSERT_NE(gear, nullptr);
  step();
  EXPECT_TRUE(gear->isVisible());
  for (bool options : {false, true}) {
    ASSERT_NE(options ? hub_->openOptions() : hub_->openPage(kWorldMap), nullptr);
    // The gear is looked at after a frame has run, both when a page opens and when it closes.
    step();
    EXPECT_FALSE(gear->isVisible()) << "beside the page's own close button";
    EXPECT_TRUE(closeTopPage(hub_));
    step();
    EXPECT_TRUE(gear->isVisible());
  }
}

TEST_F(TownHubTest, APageThatCannotBeBuiltLeavesTheHubAsItWas) {
  openHub();
  // Without the folder of the UI descriptions the stage select has no frame to show.
  engine::FileUtils::getInstance()->setSearchPaths({rules::kBackgroundFolder});
  EXPECT_EQ(hub_->openPage(kStageSelect), nullptr);
  EXPECT_EQ(hub_->getPage(), nullptr);
  // With the folders back the same call works, which shows that the failed try left no page behind
  // to block the next one.
  engine::FileUtils::getInstance()->setSearchPaths(rules::searchFolders());
  EXPECT_NE(hub_->openPage(kStageSelect), nullptr);
}

}  // namespace
