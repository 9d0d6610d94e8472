/*
 * Checks the rules that pages and their panels share: back closes one layer at a time from the
 * top, a hidden panel does not count as a layer, and a loaded page blocks touches to what lies
 * under it. The two helper functions open a page through the hub and then a panel on it, so that
 * one test can run the same closing sequence on different pages.
 */
#include <gtest/gtest.h>

#include "engine/ui/Layout.h"
#include "game/screens/ScreenFixture.h"
#include "screens/CMapInfoLayer.h"
#include "screens/CNormalFb.h"
#include "screens/GameMapLayer.h"

namespace {

class PageConventionTest : public ScreenFixture {};

// Opens a page and a panel in it; returns the panel.
using OpenPanel = engine::Node* (*)(CNFTownScene* hub);

// Calls the page's click handler directly with a bare widget whose tag is 0, in place of a tap on
// a stage. The result is nullptr if the page did not open or has no panel.
engine::Node* stageInfoPanel(CNFTownScene* hub) {
  auto* page = dynamic_cast<CNormalFb*>(hub->openPage(2));
  if (!page) return nullptr;
  auto* stage = engine::ui::Widget::create();
  stage->setTag(0);
  page->OnNormalFbClick(stage, engine::ui::TouchEventType::Ended);
  return page->getChildByTag(kPanelTag);
}

engine::Node* cityPopup(CNFTownScene* hub) {
  auto* map = dynamic_cast<GameMapLayer*>(hub->openPage(5));
  return map ? map->openCity(4) : nullptr;
}

TEST_F(PageConventionTest, BackClosesTheTopPanelThenItsPageThenNothing) {
  struct Case {
    OpenPanel open;
    const char* key;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {stageInfoPanel, "Escape", {"CNormalFb open", "FuBeninfo open", "FuBeninfo closed", "CNormalFb closed"}},
      {cityPopup, "b", {"GameMapLayer open", "CMapInfoLayer open", "CMapInfoLayer closed", "GameMapLayer closed"}},
  };
  openHub();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Opening the trace again for each case keeps the events of the case before out of
    // pageEvents().
    engine::trace::open(engine::FileUtils::getInstance()->getWritablePath() + "trace.jsonl");
    engine::Node* panel = c.open(hub_);
    ASSERT_NE(panel, nullptr);
    engine::Node* page = hub_->getPage();
    // Closing removes the panel from its parent, which could free it. The extra reference keeps it
    // alive for the getParent() check and is given back at the end of the case.
    panel->retain();
    step();
    pressBack(c.key);
    EXPECT_EQ(panel->getParent(), nullptr) << "the panel closes first";
    EXPECT_EQ(hub_->getPage(), page);
    pressBack(c.key);
    EXPECT_EQ(hub_->getPage(), nullptr);
    pressBack(c.key);  // nothing left to close: the hub stays
    EXPECT_EQ(hub_->getParent(), scene);
    EXPECT_EQ(pageEvents(), c.events);
    panel->release();
  }
}

TEST_F(PageConventionTest, AHiddenPanelIsNotTheOneClosed) {
  openHub();
  engine::Node* panel = stageInfoPanel(hub_);
  ASSERT_NE(panel, nullptr);
  panel->setVisible(false);
  // A single call must reach the page itself, as the hidden panel is passed over.
  EXPECT_TRUE(closeTopPage(scene));
  EXPECT_EQ(hub_->getPage(), nullptr);
}

TEST_F(PageConventionTest, UiPageIsARootLayoutHoldingTheNamedFullScreenTree) {
  openHub();
  UiPage page = loadUiPage("FuBen_1.json", "FbSelectPageLayer");
  ASSERT_TRUE(page);
  ASSERT_EQ(page.tree->getParent(), page.root);
  EXPECT_EQ(page.tree->getName(), "FbSelectPageLayer");
  EXPECT_EQ(page.tree->getContentSize(), engine::Size(960, 640));
  EXPECT_TRUE(page.tree->isTouchEnabled());
  // A file that cannot be loaded gives a UiPage that tests false.
  EXPECT_FALSE(loadUiPage("no_such_page.json", "Nothing"));

  // Touch enabled, it swallows the taps meant for the hub beneath.
  scene->addChild(page.root, 10);
  tapHubButton(2);
  EXPECT_EQ(hub_->getPage(), nullptr);
}

}  // namespace
