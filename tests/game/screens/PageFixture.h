#pragma once
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/data/DataFixture.h"
#include "game/screens/ScreenFixture.h"
#include "progression/GameClock.h"

// A page of the town on a new profile, opened by the hub in the running scene as its button
// opens it (so placed where the hub places it).
class PageFixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    openHub();
  }

  // The hub's buttons of the pages between battles.
  static constexpr int kRole = 0, kSkills = 1, kRewards = 3, kShop = 4;
  template <class Page>
  Page* open(int button) {
    Page* page = dynamic_cast<Page*>(hub_->openPage(button));
    step();
    return page;
  }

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

  // The string of the text widget at the end of the path, or "(none)".
  static std::string textAt(engine::Node* from, const std::vector<std::string>& path) {
    auto* label = at<engine::ui::Text>(from, path);
    return label ? label->getString() : "(none)";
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
  engine::Node* openPage() const { return hub_->getPage(); }
  // An item of the equipment table put in the bag as a drop or the shop does.
  ZhuangBeiType addToBag(int type, int level) {
    ZhuangBeiType item = itemOfKind(type, profile()->nextItemIndex(), level);
    profile()->addZhuangBei(item);
    return item;
  }

  // A profile well into the campaign, made with the profile's own operations: level 45, gold
  // and ingots to spend, one item of every kind (the finest of each slot worn, the rest in the
  // bag, two pages of it), every open skill learned and four of them on the bar.
  void stockProfile();
};
