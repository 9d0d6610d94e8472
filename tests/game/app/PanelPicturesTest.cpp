#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/CGameOver.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/RenderView.h"
#include "engine/platform/Screenshot.h"
#include "game/app/AppFixture.h"
#include "game/app/PictureMatch.h"
#include "game/controls/HudFixture.h"
#include "screens/TipWindows.h"
#include "support/DrawnFrame.h"

namespace {

// The game-over panel in both forms and the message window in both forms, over a real battle
// with its HUD, drawn off screen: each draws the pictures it should, and none is missing (a
// missing one shows as a placeholder). With HERO_SHOT_DIR set, the frames are kept there as PNG
// files to look at.
class PanelPicturesTest : public HudFixture {
 protected:
  void prepareView() override {
    engine::RenderView::setBackend(engine::RenderView::Backend::OffScreen);
    engine::Director::getInstance()->setRenderView(engine::RenderView::create("panels"));
  }
  void SetUp() override {
    HudFixture::SetUp();
    startBattle(0);
  }
  void TearDown() override {
    HudFixture::TearDown();
    engine::RenderView::setBackend(engine::RenderView::Backend::None);
  }
  // The pictures the node and its children draw, by name (from `names`; "?" for any other, and
  // "placeholder" for a missing one), in drawing order of the tree.
  static void picturesDrawn(const engine::Node* node, const std::vector<std::string>& names,
                            std::vector<std::string>& drawn) {
    if (!node->isVisible()) return;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
      std::string name = sprite->getTexture()->isPlaceholder() ? "placeholder" : "?";
      for (const std::string& candidate : names) {
        if (shows(sprite, candidate)) name = candidate;
      }
      drawn.push_back(name);
    }
    for (const engine::Node* child : node->getChildren()) picturesDrawn(child, names, drawn);
  }
  void keepShot(const std::string& name) {
    const char* folder = std::getenv("HERO_SHOT_DIR");
    if (!folder) return;
    engine::Image frame = drawnFrame();
    EXPECT_TRUE(engine::savePng(frame, std::string(folder) + "/" + name + ".png"));
  }
};

TEST_F(PanelPicturesTest, EachPanelDrawsItsPictures) {
  struct Case {
    const char* name;
    std::function<engine::Node*()> open;
    std::vector<std::string> drawn;  // sorted
  };
  const std::vector<std::string> names = {"windows.png", "backs_1.png", "backs_2.png", "retry_1.png",
                                          "retry_2.png", "quit_1.png",  "quit_2.png",  "manrun-4.png",
                                          "mandie-10.png", "zb301.png", "ui_coin.png", "yuanbao1.png",
                                          "shengli.png",   "zhanbai.png"};
  auto gameOver = [this](bool won, int z) {
    return [this, won, z]() -> engine::Node* {
      profile()->setstageWon(won);
      CGameOver* panel = CGameOver::create();
      scene->addChild(panel, z);
      return panel;
    };
  };
  const Case cases[] = {
      // Each says on its top edge which way the battle went.
      {"gameover-lost", gameOver(false, 100),
       {"backs_1.png", "mandie-10.png", "retry_1.png", "windows.png", "zhanbai.png"}},
      {"gameover-won", gameOver(true, 10),
       {"backs_1.png", "manrun-4.png", "shengli.png", "ui_coin.png", "windows.png", "yuanbao1.png"}},
      {"tip-one-line",
       [this] {
         TipWindows* window = TipWindows::create("购买成功：铁剑", "zb301.png");
         scene->addChild(window, 30);
         return window;
       },
       {"quit_1.png", "windows.png", "zb301.png"}},
      {"tip-two-lines",
       [this] {
         TipWindows* window = TipWindows::create("10000", "ui_coin.png", "50", "yuanbao1.png");
         scene->addChild(window, 30);
         return window;
       },
       {"quit_1.png", "ui_coin.png", "windows.png", "yuanbao1.png"}},
  };
  for (const Case& c : cases) {
    engine::Node* panel = c.open();
    std::vector<std::string> drawn;
    picturesDrawn(panel, names, drawn);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, c.drawn) << c.name;
    keepShot(c.name);
    panel->removeFromParent();
  }
}

}  // namespace
