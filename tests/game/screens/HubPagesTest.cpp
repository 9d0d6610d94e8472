#include <gtest/gtest.h>

#include "game/screens/ScreenFixture.h"
#include "screens/CRoleLayer.h"
#include "screens/CSkillsLayer.h"
#include "screens/JiangLiLayer.h"
#include "screens/ShopTabLayer.h"

using engine::Vec2;

namespace {

class HubPagesTest : public ScreenFixture {};

// The hub's first, second, fourth and fifth buttons open the pages between battles where the
// hub places them, and Esc or a page's own close button gives the hub back.
TEST_F(HubPagesTest, EachButtonOpensItsPageInItsPlace) {
  struct Case {
    int button;
    const char* name;
    Vec2 placed;
    bool (*isIt)(engine::Node*);
  };
  const Case cases[] = {
      {0, "CRoleLayer", {0, -20}, [](engine::Node* n) { return dynamic_cast<CRoleLayer*>(n) != nullptr; }},
      {1, "CSkillsLayer", {0, -20}, [](engine::Node* n) { return dynamic_cast<CSkillsLayer*>(n) != nullptr; }},
      {3, "JiangLiLayer", {0, 0}, [](engine::Node* n) { return dynamic_cast<JiangLiLayer*>(n) != nullptr; }},
      {4, "ShopTabLayer", {0, 0}, [](engine::Node* n) { return dynamic_cast<ShopTabLayer*>(n) != nullptr; }},
  };
  openHub();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    engine::Node* page = tapHubButton(c.button);
    ASSERT_TRUE(page && c.isIt(page)) << c.name;
    EXPECT_EQ(page->getPosition(), c.placed) << c.name;
    EXPECT_EQ(tapHubButton(2), page) << "one page at a time";
    pressBack("Escape");
    EXPECT_EQ(hub_->getPage(), nullptr) << c.name;
    expected.push_back(std::string(c.name) + " open");
    expected.push_back(std::string(c.name) + " closed");
  }
  EXPECT_EQ(pageEvents(), expected);
}

}  // namespace
