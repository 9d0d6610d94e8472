#include <gtest/gtest.h>

#include <cstdlib>

#include "app/CGameOver.h"
#include "app/TipWindows.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Image.h"
#include "engine/platform/RenderDevice.h"
#include "engine/platform/RenderView.h"
#include "engine/platform/Screenshot.h"
#include "game/app/AppFixture.h"
#include "game/app/PictureMatch.h"
#include "game/controls/HudFixture.h"

namespace {

// The game-over panel in both forms and the message window in both forms, over a real battle
// with its HUD, drawn off screen. Every picture they show must be there (a missing one shows
// as a placeholder). With HERO_SHOT_DIR set, the frames are kept there as PNG files to look at.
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
  void expectAllPicturesPresent(const engine::Node* node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
    for (const engine::Node* child : node->getChildren()) expectAllPicturesPresent(child);
  }
  void keepShot(const std::string& name) {
    const char* folder = std::getenv("HERO_SHOT_DIR");
    if (!folder) return;
    engine::Director* director = engine::Director::getInstance();
    director->getRenderer()->device()->requestCapture();
    director->drawFrame();
    engine::Image frame;
    ASSERT_TRUE(director->readLastFrame(frame));
    EXPECT_TRUE(engine::savePng(frame, std::string(folder) + "/" + name + ".png"));
  }
};

TEST_F(PanelPicturesTest, GameOverLost) {
  profile()->setstageWon(false);
  CGameOver* panel = CGameOver::create();
  scene->addChild(panel, 100);
  expectAllPicturesPresent(panel);
  keepShot("gameover-lost");
}

TEST_F(PanelPicturesTest, GameOverWon) {
  profile()->setstageWon(true);
  CGameOver* panel = CGameOver::create();
  scene->addChild(panel, 10);
  expectAllPicturesPresent(panel);
  keepShot("gameover-won");
}

TEST_F(PanelPicturesTest, MessageWindowOneLine) {
  TipWindows* window = TipWindows::create("购买成功：铁剑", "zb301.png");
  scene->addChild(window, 30);
  expectAllPicturesPresent(window);
  keepShot("tip-one-line");
}

TEST_F(PanelPicturesTest, MessageWindowTwoLines) {
  TipWindows* window = TipWindows::create("10000", "ui_coin.png", "50", "yuanbao1.png");
  scene->addChild(window, 30);
  expectAllPicturesPresent(window);
  keepShot("tip-two-lines");
}

}  // namespace
