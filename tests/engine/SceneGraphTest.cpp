/*
 * Builds small node trees under the fixture's scene, drives them through the director, and
 * compares what happened with the expected sequence. Drawing is observed by markers that append
 * their names to a vector owned by the test, and touches by listeners that append to the fixture's
 * own list, so the order of entries is the result under test. Other cases check a menu item,
 * coordinates, and object and timer counts across scene replacements. The final test stands
 * outside the fixture, because it has to begin with no director at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/IntervalActions.h"
#include "engine/app/TransitionFade.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

Texture2D* texture(int w = 10, int h = 10) { return EngineFixture::blankTexture(w, h); }

// A node that notes when it is drawn.
class Marker : public Sprite {
 public:
  // The log is borrowed, so it must outlive every frame that draws this node. Log and name are
  // filled in after creation because the initialiser takes only the texture; a marker must not be
  // drawn before both are set.
  static Marker* make(std::vector<std::string>* log, std::string name) {
    Marker* m = makeAutoreleased<Marker>(&Marker::initWithTexture, texture());
    m->log_ = log;
    m->name_ = std::move(name);
    return m;
  }
  // The name goes in before the sprite draws itself, so the log holds the order of the draw calls.
  void draw(Renderer* r, const AffineTransform& t, uint8_t o) override {
    log_->push_back(name_);
    Sprite::draw(r, t, o);
  }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

class SceneGraph : public EngineFixture {
 protected:
  void draw() { Director::getInstance()->drawFrame(); }
  EventDispatcher* input() { return Director::getInstance()->getEventDispatcher(); }
  // A touch listener on `node` that records its name and claims when asked to.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // Name and claim are copied into the callbacks, but the list is reached through the fixture,
    // so no touch may be delivered once the fixture is gone.
    listener->onTouchBegan = [=](Touch*) { heard.push_back(name + ":began"); return claim; };
    listener->onTouchMoved = [=](Touch*) { heard.push_back(name + ":moved"); };
    listener->onTouchEnded = [=](Touch*) { heard.push_back(name + ":ended"); };
    input()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }
  std::vector<std::string> heard;
};

}  // namespace

TEST_F(SceneGraph, DrawOrderNegativeChildrenThenNodeThenTheRestInArrivalOrder) {
  std::vector<std::string> drawn;
  Marker* parent = Marker::make(&drawn, "parent");
  // The children arrive as 1, -1, 1, 0, so plain arrival order would give a different list; the
  // two that share order 1 show that ties keep arrival order.
  parent->addChild(Marker::make(&drawn, "z1-first"), 1);
  parent->addChild(Marker::make(&drawn, "z-1"), -1);
  parent->addChild(Marker::make(&drawn, "z1-second"), 1);
  parent->addChild(Marker::make(&drawn, "z0"), 0);
  scene->addChild(parent);
  draw();
  EXPECT_EQ(drawn, (std::vector<std::string>{"z-1", "parent", "z0", "z1-first", "z1-second"}));
  drawn.clear();
  // Whichever child stands first has no children of its own, so exactly one of the five names goes
  // missing.
  parent->getChildren()[0]->setVisible(false);  // hiding a node hides its subtree only
  draw();
  EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(SceneGraph, TouchGoesTopMostFirstAndSwallowingHidesItBelow) {
  Node* bottom = Node::create();
  Node* top = Node::create();
  // The top node is added first and its listener is registered last, so only the z orders 5 and 1
  // can explain the outcome.
  scene->addChild(top, 5);
  scene->addChild(bottom, 1);
  listen(bottom, "bottom", true, false);
  listen(top, "top", true, true);
  input()->touchBegan(Vec2(10, 10));
  input()->touchMoved(Vec2(20, 10));
  input()->touchEnded(Vec2(20, 10));
  EXPECT_EQ(heard, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

TEST_F(SceneGraph, ClaimingWithoutSwallowingSharesTheTouchAndRefusalsHearNoMore) {
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  scene->addChild(a, 1);
  scene->addChild(b, 2);
  scene->addChild(c, 3);
  listen(a, "a", true, false);
  // This listener refuses in its began callback, so it is heard there but gets no end, while the
  // two that claimed without swallowing both do.
  listen(b, "b", false, false);
  listen(c, "c", true, false);
  input()->touchBegan(Vec2(1, 1));
  input()->touchEnded(Vec2(1, 1));
  EXPECT_EQ(heard, (std::vector<std::string>{"c:began", "b:began", "a:began", "c:ended", "a:ended"}));
}

// Two fingers at once, as a stick and a skill button take them: each listener hears its own
// finger only, one that holds a finger is not offered a second, and a finger's end leaves the
// other one down.
TEST_F(SceneGraph, FingersAreFollowedEachByItsOwnListener) {
  Node* stick = Node::create();
  Node* button = Node::create();
  scene->addChild(stick, 1);
  scene->addChild(button, 2);
  auto* buttonListener = listen(button, "button", true, true);
  buttonListener->claims = [](Vec2 p) { return p.x > 500; };
  // Replaces the callback made by the helper, which would claim a touch anywhere. Finger 1 at x
  // 135 is refused here and goes on to the stick; finger 2 at x 900 is claimed and swallowed.
  buttonListener->onTouchBegan = [&](Touch* t) {
    heard.push_back("button:began");
    return t->getLocation().x > 500;
  };
  listen(stick, "stick", true, true);
  input()->touchBegan(Vec2(135, 135), 1);
  input()->touchBegan(Vec2(900, 65), 2);
  input()->touchMoved(Vec2(180, 135), 1);
  input()->touchEnded(Vec2(900, 65), 2);
  input()->touchMoved(Vec2(200, 135), 1);
  // A third finger finds the button free again; a fourth is offered to neither, as both hold one.
  input()->touchBegan(Vec2(900, 65), 3);
  input()->touchBegan(Vec2(300, 300), 4);
  input()->touchEnded(Vec2(200, 135), 1);
  // Finger 3 still holds the button here. The helper sets no callback for a cancel, so the
  // expected list ends with the stick's release.
  input()->touchCancelled();
  EXPECT_EQ(heard, (std::vector<std::string>{"button:began", "stick:began", "button:began", "stick:moved",
                                             "button:ended", "stick:moved", "button:began", "stick:ended"}));
}

TEST_F(SceneGraph, HiddenOrDetachedListenersAreSkipped) {
  Node* hiddenParent = Node::create();
  Node* child = Node::create();
  hiddenParent->addChild(child);
  scene->addChild(hiddenParent, 2);
  // Only the parent is hidden, the child itself stays visible. Its listener swallows and its
  // branch has the higher order, so if it were offered the touch the visible node would hear
  // nothing.
  hiddenParent->setVisible(false);
  Node* detached = Node::create();
  listen(child, "hidden", true, true);
  listen(detached, "detached", true, true);
  Node* visible = Node::create();
  scene->addChild(visible, 1);
  listen(visible, "visible", true, true);
  input()->touchBegan(Vec2(1, 1));
  EXPECT_EQ(heard, (std::vector<std::string>{"visible:began"}));
}

TEST_F(SceneGraph, MenuItemShowsPressedPictureWhileHeldAndFiresOnReleaseOverIt) {
  int fired = 0;
  Sprite* normal = Sprite::createWithTexture(texture(100, 40));
  Sprite* pressed = Sprite::createWithTexture(texture(100, 40));
  // Adds one per click, and only if a sender was passed, so a null sender would show as a missing
  // click.
  MenuItemSprite* item = MenuItemSprite::create(normal, pressed, nullptr, [&](Ref* sender) { fired += sender != nullptr; });
  Menu* menu = Menu::create({item});
  // An item of 100 by 40 centred here spans x 430 to 530 and y 300 to 340: the touches at 470 and
  // 525 hit it, those at 600 and 700 miss.
  menu->setPosition(480, 320);
  scene->addChild(menu);
  input()->touchBegan(Vec2(470, 330));
  EXPECT_TRUE(pressed->isVisible());
  EXPECT_FALSE(normal->isVisible());
  input()->touchMoved(Vec2(700, 330));  // slid off: back to normal, no click
  EXPECT_FALSE(pressed->isVisible());
  input()->touchEnded(Vec2(700, 330));
  EXPECT_EQ(fired, 0);
  input()->touchBegan(Vec2(525, 335));
  input()->touchEnded(Vec2(525, 335));
  EXPECT_EQ(fired, 1);
  input()->touchBegan(Vec2(600, 320));  // outside: not claimed
  input()->touchEnded(Vec2(600, 320));
  EXPECT_EQ(fired, 1);
}

TEST_F(SceneGraph, BoundingBoxesAndWorldSpaceFollowAnchorScaleAndParents) {
  Sprite* sprite = Sprite::createWithTexture(texture(40, 20));
  sprite->setPosition(100, 100);
  sprite->setScale(2, 1);
  // The anchor is the middle: the width is 40 * 2 = 80, so the left edge is 100 - 40 = 60, and the
  // bottom edge is 100 - 10 = 90.
  EXPECT_EQ(sprite->getBoundingBox(), Rect(60, 90, 80, 20));
  Node* layer = Node::create();
  layer->setPosition(-50, 0);
  layer->addChild(sprite);
  scene->addChild(layer);
  // The layer's shift of -50 moves the sprite's left edge from 60 to 10.
  EXPECT_EQ(sprite->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 90));
  sprite->setRotation(90);  // clockwise: the right edge turns downwards
  // This local point is the middle of the right edge, 20 from the centre and 40 after scaling. The
  // centre lies at (50, 100) in the world, so a quarter turn clockwise puts the point at (50, 60).
  Vec2 right = sprite->convertToWorldSpace(Vec2(40, 10));
  EXPECT_NEAR(right.x, 50, 1e-3);
  EXPECT_NEAR(right.y, 60, 1e-3);
}

TEST_F(SceneGraph, ManySceneReplacementsLeaveNothingBehind) {
  auto buildScene = [] {
    Scene* s = Scene::create();
    for (int i = 0; i < 20; ++i) {
      Sprite* sprite = Sprite::createWithTexture(texture());
      sprite->runAction(MoveBy::create(5, Vec2(10, 0)));
      sprite->schedule([](float) {}, 0.1f, "tick");
      s->addChild(sprite);
    }
    s->addChild(Menu::create({MenuItemSprite::create(Sprite::createWithTexture(texture()), nullptr, nullptr, nullptr)}));
    return s;
  };
  Director* director = Director::getInstance();
  director->replaceScene(buildScene());
  step(3);
  // Counted only after the first scene has run a few steps, so that the final count, taken after
  // the same steps with the same kind of scene, can be compared for equality.
  long baseline = Ref::liveObjects();
  for (int i = 0; i < 50; ++i) {
    // Even passes go through a fade and odd ones replace directly, 25 of each.
    director->replaceScene(i % 2 ? buildScene() : static_cast<Scene*>(TransitionFade::create(0.2f, buildScene())));
    step(20);
  }
  director->replaceScene(buildScene());
  step(3);
  EXPECT_EQ(Ref::liveObjects(), baseline);
  // One timer for each of the 20 sprites in the last scene; a timer left by an earlier scene would
  // raise the count.
  EXPECT_EQ(director->getScheduler()->timerCount(), 20u);
}

// Nodes made before any director start the frame services; the director's teardown must still
// free them, or the next run would inherit their listeners and timers.
TEST(EngineTeardown, FreesServicesThatNodesStartedBeforeAnyDirector) {
  // Clears whatever an earlier test left, so that the layer below really is made without a
  // director.
  Director::destroy();
  Layer* layer = Layer::create();
  layer->setTouchEnabled(true);
  layer->schedule([](float) {}, 0.1f, "tick");
  ASSERT_FALSE(Director::exists());
  ASSERT_TRUE(Services::exists());
  // There is no director to destroy at this point, yet the call must still take the services down.
  Director::destroy();
  EXPECT_FALSE(Services::exists());
  EXPECT_FALSE(Director::exists());
}
