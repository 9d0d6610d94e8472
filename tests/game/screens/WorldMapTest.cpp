/*
 * Drives the world map the way a player reaches it: the hub is opened, its page 5 becomes the map,
 * and a tap on a city brings up that city's popup. The tests then read the popup's labels or call
 * its callbacks, and look at the profile and the running scene for the outcome. Conquests come
 * from saved settings, which are written before the map opens. Tests that loop over cases close
 * the map and drop the hub after each pass, so the next pass starts from a new hub.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/SceneGame.h"
#include "engine/scene/Label.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/app/PictureMatch.h"
#include "game/screens/ScreenFixture.h"
#include "screens/CMapInfoLayer.h"
#include "screens/GameMapLayer.h"

using engine::Vec2;
using namespace engine::ui;

namespace {

class WorldMapTest : public ScreenFixture {
 protected:
  // Gives null when page 5 is no GameMapLayer, hence the ASSERT_NE in the callers. The helpers
  // below use map_ unchecked, so this call has to come first.
  GameMapLayer* openMap() {
    openHub();
    map_ = dynamic_cast<GameMapLayer*>(hub_->openPage(5));
    step();
    return map_;
  }
  // The map keeps its cities under index + 1, so city 0 is looked up as 1 and city 30 as 31.
  Widget* city(int index) const { return findChild<Widget>(map_->getMap(), index + 1); }
  int flags(Widget* city) const {
    int found = 0;
    for (auto* image : childrenOfKind<ImageView>(city)) found += image->getTextureFile() == "qi4.png" ? 1 : 0;
    return found;
  }
  // Scrolls the map so that the city shows, and taps it.
  void tapCity(int index) {
    ScrollView* view = map_->getMapView();
    Vec2 at = city(index)->getPosition();
    // Asks for the offset that brings the city's point to (480, 320): a city at (600, 500) gives
    // (-120, -180). The tap then goes by the widget and not by that fixed point.
    view->jumpTo(Vec2(480 - at.x, 320 - at.y));
    tapCentre(city(index));
  }
  // Marks cities from 0 up: conquer(4) sets countrylevel0 to countrylevel3, so city 3 is the last
  // one held.
  static void conquer(int cities) {
    for (int i = 0; i < cities; ++i) engine::Settings::getInstance()->setBoolForKey("countrylevel" + std::to_string(i), true);
  }
  std::vector<std::string> labelsOf(engine::Node* popup) const {
    std::vector<std::string> texts;
    for (auto* label : childrenOfKind<engine::Label>(popup)) texts.push_back(label->getString());
    return texts;
  }
  static bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  GameMapLayer* map_ = nullptr;
};

TEST_F(WorldMapTest, EveryCityShowsItsPlateAndNameAndConquestsTheirFlags) {
  struct Case {
    int conquered;
  };
  for (Case c : {Case{0}, Case{29}, Case{30}, Case{31}}) {
    SCOPED_TRACE(c.conquered);
    // Settings outlive a pass, so without the reset the conquests of one case would carry over
    // into the next.
    engine::Settings::reset();
    conquer(c.conquered);
    ASSERT_NE(openMap(), nullptr);
    ASSERT_NE(map_->getMap(), nullptr);
    EXPECT_EQ(map_->getMap()->getTag(), GameMapLayer::kMapTag);
    EXPECT_EQ(map_->getMapView()->getDirection(), ScrollDirection::Both);
    EXPECT_EQ(map_->getMapView()->getInnerContainerSize(), engine::Size(1024, 1024));
    for (int i = 0; i < GameMapLayer::kCities; ++i) {
      Widget* town = city(i);
      ASSERT_NE(town, nullptr) << i;
      EXPECT_TRUE(town->isTouchEnabled());
      // With 29 conquered, city 28 has one flag and city 29 has none.
      EXPECT_EQ(flags(town), i < c.conquered ? 1 : 0) << i;
      auto names = childrenOfKind<Text>(town);
      ASSERT_EQ(names.size(), 1u) << i;
      EXPECT_EQ(names[0]->getString(), GameMapLayer::cityName(i));
      EXPECT_EQ(names[0]->getPosition(), Vec2(70, 40));
    }
    // Building the map writes nothing: the conquest records the realm (CampaignProgress).
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("country30", false));
    map_->close(nullptr);
    scene->removeChild(hub_);
  }
}

TEST_F(WorldMapTest, CityZeroShowsItsCommanderAndItsFightStartsBattleOneHundred) {
  ASSERT_NE(openMap(), nullptr);
  tapCity(0);
  CMapInfoLayer* popup = map_->getPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getIndex(), 0);
  EXPECT_EQ(profile()->getnCountryId(), 0);
  EXPECT_TRUE(contains(labelsOf(popup), "守城主帅:" + profile()->getCountryInfo().at(0).name));
  EXPECT_EQ(childrenShowing(popup, profile()->getCountryInfo().at(0).picture).size(), 1u);
  popup->nextCallback(nullptr);
  settle();
  auto* battle = dynamic_cast<SceneGame*>(director()->getRunningScene());
  ASSERT_NE(battle, nullptr);
  // The battle's level is 100 plus the city's index: 100 for city 0 here, 120 for city 20 in a
  // later test.
  EXPECT_EQ(battle->getLevel(), 100);
  EXPECT_EQ(profile()->getnModel(), 100);
}

// The popup shows the level the city's enemies fight at (as its battle spawns them) beside the
// hero's, and warns from ten levels above him.
TEST_F(WorldMapTest, ThePopupShowsTheCitysEnemyLevelAndWarnsWhenItIsFarAbove) {
  struct Case {
    int city, heroLevel;
    const char* enemies;
    bool warned;
  };
  // Both sides of the limit are here: 70 against 60 is ten above and warns, 70 against 61 is nine
  // and does not. The enemy levels listed fit 70 plus 3 per index, so city 10 has 100 and city 30
  // has 160.
  const Case cases[] = {{0, 1, "70", true}, {0, 60, "70", true}, {0, 61, "70", false},
                        {0, 90, "70", false}, {30, 99, "160", true}, {10, 95, "100", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.city) + " at hero level " + std::to_string(c.heroLevel));
    profile()->setPlayerLevel(c.heroLevel);
    ASSERT_NE(openMap(), nullptr);
    tapCity(c.city);
    std::vector<std::string> texts = labelsOf(map_->getPopup());
    EXPECT_TRUE(contains(texts, std::string("敌军等级 ") + c.enemies));
    EXPECT_TRUE(contains(texts, "你的等级 " + std::to_string(c.heroLevel)));
    EXPECT_EQ(contains(texts, "敌军远强于你，请先提升等级"), c.warned);
    map_->getPopup()->back(nullptr);
    map_->close(nullptr);
    scene->removeChild(hub_);
  }
}

TEST_F(WorldMapTest, FightingAConqueredCityShowsTheNoticeAndChangesNothing) {
  conquer(4);
  ASSERT_NE(openMap(), nullptr);
  // A fight for city 3 would turn this into 103, so a kept 1 shows that no battle was set up.
  profile()->setnModel(1);
  tapCity(3);
  CMapInfoLayer* popup = map_->getPopup();
  ASSERT_NE(popup, nullptr);
  popup->nextCallback(nullptr);
  EXPECT_TRUE(contains(labelsOf(popup), "这座城市你已经攻占"));
  // Gives a scene change the time it would need, so that the running scene is not compared too
  // early.
  settle();
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(profile()->getnModel(), 1);
  EXPECT_EQ(map_->getPopup(), popup);
}

// One popup at a time: a second city's replaces the first, and fights the city it shows.
TEST_F(WorldMapTest, TappingAnotherCityReplacesThePopup) {
  ASSERT_NE(openMap(), nullptr);
  tapCity(7);
  tapCity(20);
  // Searches the entire scene, since getPopup() alone would not reveal a first popup left behind.
  auto popups = descendantsOfKind<CMapInfoLayer>(scene);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->getIndex(), 20);
  EXPECT_TRUE(contains(labelsOf(popups[0]), "守城主帅:" + profile()->getCountryInfo().at(20).name));
  EXPECT_TRUE(contains(labelsOf(popups[0]), GameMapLayer::cityName(20)));
  popups[0]->nextCallback(nullptr);
  settle();
  auto* battle = dynamic_cast<SceneGame*>(director()->getRunningScene());
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->getLevel(), 120);
  EXPECT_EQ(profile()->getnCountryId(), 20);
}

TEST_F(WorldMapTest, QuitAndTheMapsBackButtonBothCloseThePopup) {
  ASSERT_NE(openMap(), nullptr);
  tapCity(2);
  ASSERT_NE(map_->getPopup(), nullptr);
  map_->getPopup()->back(nullptr);
  // No step is run in between: back() has to clear the map's pointer by the time it returns.
  EXPECT_EQ(map_->getPopup(), nullptr);
  tapCity(5);
  ASSERT_NE(map_->getPopup(), nullptr);
  // The popup of city 5 is still open here, so the map has to take it along when it closes.
  map_->close(nullptr);
  EXPECT_EQ(hub_->getPage(), nullptr);
  EXPECT_TRUE(descendantsOfKind<CMapInfoLayer>(scene).empty()) << "no popup is left over the hub";
}

}  // namespace
