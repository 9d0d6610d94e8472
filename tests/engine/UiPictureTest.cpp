#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Renderer.h"
#include "engine/platform/RenderView.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TabControl.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "support/DrawnFrame.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The sample description drawn off screen by the software renderer, as a player would see it.
// With HERO_SHOT_DIR set, the frame is kept there as "ui-sample.png".
class UiPicture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RenderView::setBackend(RenderView::Backend::OffScreen);
    Director::getInstance()->setRenderView(RenderView::create("ui"));
  }
  void TearDown() override {
    UiFixture::TearDown();
    RenderView::setBackend(RenderView::Backend::None);
  }
  Image capture() {
    Image frame = drawnFrame();
    if (const char* folder = std::getenv("HERO_SHOT_DIR")) savePng(frame, std::string(folder) + "/ui-sample.png");
    return frame;
  }
  // The colour at a design point (origin bottom-left).
  static Color3B at(const Image& frame, int x, int y) {
    const uint8_t* p = &frame.pixels[(static_cast<size_t>(640 - 1 - y) * frame.width + x) * 4];
    return Color3B(p[0], p[1], p[2]);
  }
  static int brightness(Color3B c) { return c.r + c.g + c.b; }
  // Dark (text) pixels in a rectangle of design points.
  static int darkPixels(const Image& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += brightness(at(frame, x, y)) < 200;
    }
    return count;
  }

  // A tab control beside the sample's list, built in code as the shop builds its own.
  static void addTabs(Node* root) {
    TabControl* tabs = TabControl::create();
    tabs->setContentSize(Size(300, 280));
    tabs->setHeaderWidth(100);
    tabs->setHeaderHeight(40);
    tabs->setHeaderSelectedZoom(0.1f);
    tabs->setPosition(790, 180);
    for (const char* title : {"装备", "充值"}) {
      TabHeader* header = TabHeader::create(title, "tab.png", "tab_mark.png");
      header->setTitleFontSize(20);
      Layout* page = Layout::create();
      page->setContentSize(Size(300, 240));
      page->setBackgroundColor(Color3B(60, 70, 40));
      page->setBackgroundColorOpacity(255);
      page->addChild(Text::create(std::string(title) + "页", "", 24));
      page->getChildren()[0]->setPosition(150, 120);
      tabs->insertTab(static_cast<int>(tabs->getTabCount()), header, page);
    }
    tabs->setSelectTab(1);
    root->addChild(tabs);
  }
};

}  // namespace

TEST_F(UiPicture, TheSampleShowsClippingAColumnOfTextAndThePressedLook) {
  Widget* root = UiLoader::load("sample.json");
  ASSERT_NE(root, nullptr);
  addTabs(root);
  scene->addChild(root);
  // The stage buttons stand every 130 points from 470; moved 65 to the left, the fifth one
  // (centre 925, 48 either side) runs past the view's right edge at 940.
  findChild<ScrollView>(root, "ScrollView_stages")->jumpTo(Vec2(-65, 0));
  step();
  down(240, 540);  // held on "Button_same", whose pressed picture is its normal one
  step();
  Image frame = capture();
  up(240, 540);

  const Color3B page(40, 28, 24);
  EXPECT_EQ(at(frame, 950, 500), page) << "the button is cut at the scroll view's edge";
  EXPECT_FALSE(at(frame, 935, 500) == page);
  Color3B normal = at(frame, 60, 540), held = at(frame, 200, 540);  // the two buttons' left halves
  EXPECT_LT(brightness(held) + 30, brightness(normal)) << "the held button darkens";
  // "虎牢关之战" runs down the 40 × 180 box at x 340..380, y 400..580: ink near its top and
  // four characters lower, none to either side.
  EXPECT_GT(darkPixels(frame, 340, 550, 380, 580), 20);
  EXPECT_GT(darkPixels(frame, 340, 440, 380, 470), 20);
}
