#pragma once
#include <string>
#include <vector>

#include "app/GameClock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/app/AppFixture.h"
#include "screens/PageConvention.h"

// A page of the town on a new profile, as the hub holds it: the town picture in the running
// scene and the page over it at the page tag, placed where the hub places it.
class PageFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    town = engine::Layer::create();
    engine::Sprite* picture = engine::Sprite::create("mainscenebg.png");
    picture->setPosition(480, 320);
    town->addChild(picture);
    scene->addChild(town);
  }
  void TearDown() override {
    game_clock::useMachineTime();
    AppFixture::TearDown();
  }

  // The role and skills pages sit 20 points low in the hub, the others at its origin.
  template <class Page>
  Page* open(Page* page, engine::Vec2 placed = engine::Vec2()) {
    if (!page) return nullptr;
    page->setPosition(placed);
    town->addChild(page, kPageZOrder, kPageTag);
    step();
    return page;
  }
  static engine::Vec2 low() { return engine::Vec2(0, -20); }

  // A finger lifted a frame after it touched, at a point of the screen.
  void press(engine::Vec2 at) {
    input()->touchBegan(at);
    step();
    input()->touchEnded(at);
    step();
  }
  // Where a node's centre is on the screen.
  static engine::Vec2 onScreen(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  void pressNode(const engine::Node* node) { press(onScreen(node)); }

  // Follows a path of names (or "#tag") from `from`, through direct children.
  static engine::Node* at(engine::Node* from, const std::vector<std::string>& path) {
    for (const std::string& step : path) {
      if (!from) return nullptr;
      from = step[0] == '#' ? engine::ui::childByTag(from, std::stoi(step.substr(1)))
                            : engine::ui::childByName(from, step);
    }
    return from;
  }
  template <class T>
  static T* at(engine::Node* from, const std::vector<std::string>& path) {
    return dynamic_cast<T*>(at(from, path));
  }

  // A fading notice with this text was shown on `parent`.
  static bool noticeShown(const engine::Node* parent, const std::string& text) {
    for (const engine::Node* child : parent->getChildren()) {
      auto* label = dynamic_cast<const engine::Label*>(child);
      if (label && label->getString() == text) return true;
    }
    return false;
  }
  // The page the town holds, or nullptr once it has closed.
  engine::Node* openPage() const { return town->getChildByTag(kPageTag); }
  // An item of the equipment table put in the bag as a drop or the shop does.
  ZhuangBeiType addToBag(int type, int level) {
    ZhuangBeiType item = Config::sharedConfig()->getZhuangBei().at(type);
    item.index = profile()->nextItemIndex();
    item.level = level;
    item.user = -1;
    profile()->addZhuangBei(item);
    return item;
  }

  // A profile well into the campaign, made with the profile's own operations: level 45, gold
  // and ingots to spend, one item of every kind (the finest of each slot worn, the rest in the
  // bag, two pages of it), every open skill learned and four of them on the bar.
  void stockProfile();

  engine::Layer* town = nullptr;
};
