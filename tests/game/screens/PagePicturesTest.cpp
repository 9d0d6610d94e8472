/*
 * Opens the town's pages, presses through to their panels and has look examine what is then on the
 * screen. look walks the scene for missing pictures, then compares the boxes of the texts with one
 * another, with small pictures and with the screen's edges, and may save the frame. The suite runs
 * for a new and a stocked profile in Chinese and in English, so a translation too long for its
 * place fails here. View, language and profile are set up before a test opens its page.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/core/Renderer.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/RenderView.h"
#include "engine/platform/Screenshot.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TabControl.h"
#include "engine/ui/Text.h"
#include "game/screens/PageFixture.h"
#include "screens/CRoleLayer.h"
#include "screens/CSkillsLayer.h"
#include "screens/JiangLiLayer.h"
#include "screens/ShopTabLayer.h"
#include "screens/TipWindows.h"
#include "support/DrawnFrame.h"
#include "texts/Languages.h"
#include "texts/Translation.h"

using namespace engine;

namespace {

// Every page and panel of the town in a new and in a well-stocked profile, in each language the
// game ships, drawn off screen:
// every picture it names is there, and no text runs into another text, an icon or a button (a
// text wholly on a picture is its caption), or off the screen. With HERO_SHOT_DIR set the frames are kept there as PNG files to look at.
class PagePicturesTest : public PageFixture, public ::testing::WithParamInterface<std::tuple<bool, const char*>> {
 protected:
  void prepareView() override {
    // The backend is chosen before the view is created. TearDown sets it back to None, so that
    // later tests do not draw.
    RenderView::setBackend(RenderView::Backend::OffScreen);
    Director::getInstance()->setRenderView(RenderView::create("pages"));
  }
  void SetUp() override {
    PageFixture::SetUp();
    // The tests open their pages after this, so a page is built with the language and the profile
    // set here. Stocking comes after the base SetUp, which makes the new profile.
    ASSERT_TRUE(texts::setLanguage(language()));
    if (stocked()) stockProfile();
  }
  void TearDown() override {
    // The language is shared by the whole program and would otherwise carry over into the next
    // test.
    texts::setLanguage(texts::kOwnLanguage);
    PageFixture::TearDown();
    RenderView::setBackend(RenderView::Backend::None);
  }
  bool stocked() const { return std::get<0>(GetParam()); }
  std::string language() const { return std::get<1>(GetParam()); }

  // Checks the screen as it is now and keeps a picture of it. The texts are checked on the
  // panel given, or on the page or message window drawn last.
  void look(const std::string& name, const Node* panel = nullptr) {
    step();
    expectPicturesPresent(scene);
    // Pictures are checked in the whole scene, but texts just in the part on top: a panel covers
    // texts of the page beneath, and their boxes would count as collisions.
    expectTextsClear(panel ? panel : topMost());
    // The ending keeps the four runs apart, as in "role-new-zh" and "role-stocked-en".
    keepShot(name + (stocked() ? "-stocked-" : "-new-") + language());
  }

 private:
  static bool isPlaceholder(const std::string& file) {
    // An empty name means that no picture was set for this state, which is allowed. A name for
    // which the cache holds no texture counts as missing, just like a placeholder.
    if (file.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->findImage(file);
    return !texture || texture->isPlaceholder();
  }
  void expectPicturesPresent(const Node* node) {
    // Hidden branches are skipped whole; the pictures of a closed panel are checked when a test
    // opens it and calls look again.
    if (!node->isVisible()) return;
    std::vector<std::string> files;
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) { EXPECT_FALSE(sprite->getTexture()->isPlaceholder()); }
    if (auto* image = dynamic_cast<const ui::ImageView*>(node)) files = {image->getTextureFile()};
    if (auto* button = dynamic_cast<const ui::Button*>(node)) {
      files = {button->getNormalFile(), button->getPressedFile(), button->getDisabledFile()};
    }
    if (auto* layout = dynamic_cast<const ui::Layout*>(node)) files = {layout->getBackgroundImageFile()};
    if (auto* header = dynamic_cast<const ui::TabHeader*>(node)) {
      files = {header->getBackgroundFile(), header->getSelectedMarkFile()};
    }
    for (const std::string& file : files) EXPECT_FALSE(isPlaceholder(file)) << file;
    for (const Node* child : node->getChildren()) expectPicturesPresent(child);
  }

  // A node's box on the screen, with the words a failure message shows for it and the node itself,
  // needed to tell a button's own caption from a foreign text.
  struct Box {
    Rect rect;
    std::string what;
    const Node* node;
  };
  static Rect onScreenBox(const Node* node) {
    const Size& size = node->getContentSize();
    AffineTransform toWorld = node->getNodeToWorldTransform();
    // Two opposite corners are enough for nodes that are moved, scaled or flipped. A flipped node
    // swaps its corners, so the smaller coordinate and the absolute difference keep the size
    // positive.
    Vec2 a = toWorld.apply(Vec2(0, 0)), b = toWorld.apply(Vec2(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
  }
  // Texts, and the icons and buttons they must keep clear of (pictures smaller than a panel),
  // each as much of it as shows: a scroll view shows its rows only inside itself.
  static Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // Boxes that merely touch give an empty Rect, which collect takes as nothing shown. (0, 0, 10,
    // 10) and (8, 8, 10, 10) share (8, 8, 2, 2).
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
  }
  void collect(const Node* node, const Rect& clip, std::vector<Box>& texts, std::vector<Box>& pictures) {
    // A node faded out fully is skipped with its children, as a hidden one is.
    if (!node->isVisible() || node->getOpacity() == 0) return;
    Rect box = onScreenBox(node);
    Rect shown = intersection(box, clip);
    // Becomes true once a scroll view has narrowed the clip. Outside one, a text keeps its full
    // box: cut to the screen, it could never be found running off it. Inside one, the part beyond
    // the view is cut away, since a half-scrolled row is no fault.
    bool clipped = clip.size.width < 960 || clip.size.height < 640;
    if (auto* text = dynamic_cast<const ui::Text*>(node)) {
      if (!text->getString().empty() && shown.size.width > 0) texts.push_back({clipped ? shown : box, text->getString(), node});
    } else if (auto* label = dynamic_cast<const Label*>(node)) {
      if (!label->getString().empty() && shown.size.width > 0) texts.push_back({clipped ? shown : box, label->getString(), node});
    } else if (dynamic_cast<const ui::Button*>(node) || dynamic_cast<const Sprite*>(node) ||
               dynamic_cast<const ui::ImageView*>(node)) {
      // The area decides between icon and panel: 200 × 150 is 30000, below 32400, and must be kept
      // clear; 200 × 170 is 34000 and counts as a background on which texts may lie.
      if (box.size.width * box.size.height < 180 * 180 && shown.size.width > 0) pictures.push_back({shown, "a picture", node});
    }
    // Nested scroll views narrow the clip further; other nodes pass it on unchanged, even if their
    // children reach beyond them.
    Rect inner = dynamic_cast<const ui::ScrollView*>(node) ? intersection(clip, box) : clip;
    for (const Node* child : node->getChildren()) collect(child, inner, texts, pictures);
  }
  static bool overlap(const Rect& a, const Rect& b, float slack) {
    // Boxes may share up to slack units in either direction. With a slack of 3, a box ending at
    // 100 does not collide with one starting at 97, but does with one starting at 96.
    return a.getMinX() + slack < b.getMaxX() && b.getMinX() + slack < a.getMaxX() &&
           a.getMinY() + slack < b.getMaxY() && b.getMinY() + slack < a.getMaxY();
  }
  static bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() && inner.getMinY() >= outer.getMinY() &&
           inner.getMaxY() <= outer.getMaxY();
  }
  static bool isAncestor(const Node* a, const Node* b) {
    // The walk starts at b itself, so a node counts as its own ancestor.
    for (const Node* n = b; n; n = n->getParent()) {
      if (n == a) return true;
    }
    return false;
  }
  void expectTextsClear(const Node* top) {
    std::vector<Box> texts, pictures;
    collect(top, Rect(0, 0, 960, 640), texts, pictures);
    Rect screen(0, 0, 960, 640);
    for (size_t i = 0; i < texts.size(); ++i) {
      const Box& t = texts[i];
      // Two opposite corners on the screen mean that the whole upright box is on it.
      EXPECT_TRUE(screen.containsPoint(t.rect.origin) && screen.containsPoint(Vec2(t.rect.getMaxX(), t.rect.getMaxY())))
          << t.what << " runs off the screen";
      // Starting at i + 1 compares a pair once and never a text with itself.
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(overlap(t.rect, texts[j].rect, 3)) << "\"" << t.what << "\" runs into \"" << texts[j].what << "\"";
      }
      for (const Box& p : pictures) {
        // A text below a picture in the tree belongs to it, even where it is wider, as a button's
        // title may be. Any other text has to lie wholly inside the picture to pass as a caption.
        if (isAncestor(p.node, t.node) || inside(t.rect, p.rect)) continue;  // a caption on its plate
        EXPECT_FALSE(overlap(t.rect, p.rect, 3)) << "\"" << t.what << "\" runs into a picture at (" << p.rect.getMidX()
                                                 << ", " << p.rect.getMidY() << ")";
      }
    }
  }
  // The message window or the page that is drawn last.
  const Node* topMost() {
    const Node* top = scene;
    // Visits children in their stored order, parents first, and lets a later match replace an
    // earlier one. A message window inside the page therefore wins over the page, and with neither
    // open the scene itself is returned. It is a std::function because the lambda calls itself.
    std::function<void(const Node*)> visit = [&](const Node* n) {
      if (!n->isVisible()) return;
      if (dynamic_cast<const TipWindows*>(n) || (n->getTag() == kPageTag && n->getParent() == hub_)) top = n;
      for (const Node* child : n->getChildren()) visit(child);
    };
    visit(scene);
    return top;
  }
  void keepShot(const std::string& name) {
    const char* folder = std::getenv("HERO_SHOT_DIR");
    // Without the variable nothing is drawn or written, and the checks above still run. With it, a
    // file that cannot be written fails the test.
    if (!folder) return;
    Image frame = drawnFrame();
    EXPECT_TRUE(savePng(frame, std::string(folder) + "/" + name + ".png"));
  }
};

TEST_P(PagePicturesTest, RolePageAndItsPanels) {
  CRoleLayer* page = open<CRoleLayer>(kRole);
  ASSERT_TRUE(page);
  look("role");
  if (!stocked()) return;  // a new bag holds only the starter item, which opens no panel
  Node* tree = at(page, {"#1003", "PlayerInfoPageLayer"});
  auto* bag = at<ui::PageView>(tree, {"Panel_bag", "PageView_bag"});
  pressNode(ui::findChild<ui::ImageView>(bag->getPage(0), CRoleLayer::kCellTag + 3));
  // Panel_baginfo lies inside the page's tree, so topMost would return the whole page and compare
  // the panel's texts with those it covers. That is why the panel is named here, as it is for
  // Panel_info below.
  look("role-bag-item", at(tree, {"Panel_baginfo"}));
  pressNode(at(tree, {"Panel_baginfo", "Button_close"}));
  pressNode(at(tree, {"#" + std::to_string(CRoleLayer::kSlotTag + 2)}));
  look("role-worn-item", at(tree, {"Panel_info"}));
  pressNode(at(tree, {"Panel_info", "Button_close"}));
  // The stocked bag fills two pages; the second is reached by its index, without a swipe.
  bag->setCurrentPageIndex(1);
  look("role-bag-page-2");
}

TEST_P(PagePicturesTest, SkillsPageAndItsPanels) {
  CSkillsLayer* page = open<CSkillsLayer>(kSkills);
  ASSERT_TRUE(page);
  look("skills");
  Node* tree = at(page, {"#1003", "SkillPage"});
  pressNode(at(tree, {"#3"}));
  look("skills-slot-list", at(page, {"#1004"}));
  pressNode(at(page, {"#1004", "SkillChangePage", "Button_close"}));
  pressNode(at(tree, {"#104"}));
  if (stocked()) {
    look("skills-level", at(page, {"#1004"}));
  } else {
    pressNode(at(tree, {"#101"}));
    // A new player's points are already spent, so this press raises nothing and the panel is
    // checked as it looks when no point is left.
    pressNode(at(page, {"#1004", "SkillUp", "Button_up"}));
    look("skills-level-no-points", at(page, {"#1004"}));
  }
}

TEST_P(PagePicturesTest, RewardsPageAndItsMessage) {
  JiangLiLayer* page = open<JiangLiLayer>(kRewards);
  ASSERT_TRUE(page);
  look("rewards");
  pressNode(ui::findChild<ui::Button>(page->getList()->getInnerContainer(), 0));
  // No panel is named: a TipWindows opened by the button is found by topMost and checked in place
  // of the page.
  look("rewards-login");
}

TEST_P(PagePicturesTest, ShopTabsAndTheirMessages) {
  ShopTabLayer* page = open<ShopTabLayer>(kShop);
  ASSERT_TRUE(page);
  look("shop");
  Node* equipment = page->getTabs()->getTabContainer(0)->getChildren().back();
  // The wares are menus among other children; the one wanted is known by the tag 307 of its first
  // item.
  for (Node* child : equipment->getChildren()) {
    auto* menu = dynamic_cast<Menu*>(child);
    if (menu && menu->getChildren().at(0)->getTag() == 307) pressNode(menu->getChildren().at(0));
  }
  if (stocked()) {
    look("shop-bought");
  } else {
    // The new profile cannot pay for the item, so the texts checked are those of the notices,
    // which are drawn over the shelves.
    look("shop-no-ingots", at(equipment, {"notices"}));
  }
  page->getTabs()->setSelectTab(1);
  look("store");
}

// Two profiles times two languages run each test four times. The names must be unique and made of
// letters, digits and underscores, as in "Stocked_en".
INSTANTIATE_TEST_SUITE_P(Profiles, PagePicturesTest,
                         ::testing::Combine(::testing::Values(false, true), ::testing::Values("zh", "en")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "Stocked" : "New") + "_" + std::get<1>(info.param);
                         });

}  // namespace
