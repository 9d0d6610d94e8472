// The frame-time display (F2): what the director keeps of its frames' times, what the display
// says of them, and that it shows only while toggled on.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/Director.h"
#include "engine/app/FrameTimeOverlay.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/platform/RenderView.h"
#include "engine/scene/Scene.h"
#include "support/DrawnFrame.h"

using namespace engine;

namespace {

using Frame = FrameTimes::Frame;

// A run of identical frames, so that a history of many frames can be written as a few counts and
// times.
struct Stretch {
  int frames;
  Frame each;
};

// Adds the runs in the order given, so the last run holds the latest frames.
FrameTimes timesOf(const std::vector<Stretch>& runs) {
  FrameTimes times;
  for (const Stretch& stretch : runs) {
    for (int i = 0; i < stretch.frames; ++i) times.add(stretch.each);
  }
  return times;
}

TEST(FrameTimes, RateOverTheLatestSecondAndMeans) {
  struct Case {
    const char* name;
    std::vector<Stretch> runs;
    float perSecond;
    float meanLogic;  // of the latest 60
  };
  // A frame's fields in order are logic time, draw time and period, all in seconds.
  const Frame steady{0.001f, 0.002f, 1.0f / 60};
  // In the third case the 30 last frames of 1/30 s fill the whole second, giving 30 a second,
  // while the latest 60 frames are half old and half new: (30 × 0.001 + 30 × 0.004) / 60 = 0.0025.
  // Ten frames of 0.01 s span only 0.1 s, and 10 / 0.1 gives 100. Periods that add up to zero must
  // give a rate of 0, not a division by zero.
  const Case cases[] = {
      {"none", {}, 0, 0},
      {"steady at 60", {{120, steady}}, 60, 0.001f},
      {"the latest second counts, not the one before", {{120, steady}, {30, {0.004f, 0, 1.0f / 30}}}, 30, 0.0025f},
      {"less than a second kept", {{10, {0, 0, 0.01f}}}, 100, 0},
      {"periods of nothing", {{5, {}}}, 0, 0},
  };
  for (const Case& c : cases) {
    FrameTimes times = timesOf(c.runs);
    EXPECT_NEAR(times.perSecond(), c.perSecond, 0.01f) << c.name;
    EXPECT_NEAR(times.mean(60).logic, c.meanLogic, 1e-6f) << c.name;
  }
}

TEST(FrameTimes, KeepsTheLatestInOrder) {
  FrameTimes times;
  // Each frame's logic time is its own number, so the values read back show which frames were
  // kept: index 0 is the oldest, 200 - kKept, and the last index is the newest, 199.
  for (int i = 0; i < 200; ++i) times.add({static_cast<float>(i), 0, 0});
  ASSERT_EQ(times.count(), FrameTimes::kKept);
  EXPECT_EQ(times.at(0).logic, 200.0f - FrameTimes::kKept);
  EXPECT_EQ(times.at(FrameTimes::kKept - 1).logic, 199.0f);
}

TEST(FrameTimeOverlay, TextsGiveTheRateAndTheMeanTimes) {
  FrameTimes times = timesOf({{120, {0.002f, 0.0005f, 1.0f / 60}}});
  FrameTimeOverlay* overlay = FrameTimeOverlay::create(&times);
  EXPECT_EQ(overlay->rateText(), "60 fps");
  EXPECT_EQ(overlay->logicText(), "logic 2.0 ms");
  EXPECT_EQ(overlay->drawText(), "draw 0.50 ms");
  AutoreleasePool::getInstance()->clear();
  Director::destroy();
}

class FrameTimeDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // A director left by an earlier test goes first, and the backend is chosen before the view is
    // created from it.
    Director::destroy();
    RenderView::setBackend(RenderView::Backend::OffScreen);
    Director::getInstance()->setRenderView(RenderView::create("frame times"));
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 90, 40, 255)));
    Director::getInstance()->runWithScene(scene);
  }
  void TearDown() override {
    // The backend is global, so it is set back to None for the tests that follow in the same
    // process.
    Director::destroy();
    AutoreleasePool::getInstance()->clear();
    RenderView::setBackend(RenderView::Backend::None);
  }
  // One frame stepped and drawn.
  static Image frame() {
    Director::getInstance()->stepLogic();
    return drawnFrame();
  }
  static void pressF2() {
    Director::getInstance()->getEventDispatcher()->keyPressed(FrameTimeOverlay::kToggleKey);
    Director::getInstance()->getEventDispatcher()->keyReleased(FrameTimeOverlay::kToggleKey);
  }
  // Pixels that differ, in the top fifth of the picture and below it.
  static std::pair<int, int> differences(const Image& a, const Image& b) {
    std::pair<int, int> counts{0, 0};
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        // Four bytes a pixel, rows one after another. The same offset is used in both pictures, so
        // they must be of equal size.
        size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
        // A pixel counts once, however many of its four channels differ.
        bool differs = !std::equal(&a.pixels[at], &a.pixels[at] + 4, &b.pixels[at]);
        (y < a.height / 5 ? counts.first : counts.second) += differs;
      }
    }
    return counts;
  }
};

TEST_F(FrameTimeDisplay, F2ShowsItAtTheTopAndHidesItAgain) {
  FrameTimeOverlay* overlay = Director::getInstance()->getFrameTimeOverlay();
  // The scene itself stays still, so whatever differs from this picture later comes from the
  // display.
  Image hidden = frame();
  EXPECT_TRUE(overlay->getChildren().empty());  // nothing made while hidden
  pressF2();
  ASSERT_TRUE(overlay->isShown());
  Image shown = frame();
  auto [top, below] = differences(hidden, shown);
  EXPECT_GT(top, 10000);  // the panel, its graph and texts
  EXPECT_EQ(below, 0);
  pressF2();
  EXPECT_FALSE(overlay->isShown());
  EXPECT_EQ(differences(hidden, frame()), std::make_pair(0, 0));
}

TEST_F(FrameTimeDisplay, APictureTakenOfADrawnFrameIsNotAFrameOfItsOwn) {
  for (int i = 0; i < 3; ++i) frame();
  // Draws again with no logic step before it; the count must stay at the three frames stepped
  // above.
  Director::getInstance()->drawFrame();
  EXPECT_EQ(Director::getInstance()->getFrameTimes().count(), 3u);
}

}  // namespace
