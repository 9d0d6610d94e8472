#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/LocalTime.h"
#include "game/data/DataFixture.h"
#include "progression/GameClock.h"

// A new profile on the game's own tables, with the game's clock at a time of the test's choosing.
class ProgressionFixture : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    useGameTables();
  }

  // Starts again on an empty writable folder: a new player.
  void newProfile() {
    restart();
    for (const std::string& name : filesInFolder()) std::remove(savePath(name).c_str());
  }

  static std::tm at(const char* text) {
    std::tm time{};
    EXPECT_TRUE(engine::local_time::parse(text, time)) << text;
    return time;
  }
  static void setClock(const char* text) { game_clock::set(at(text)); }

  // An item of the equipment table as the shop or a drop makes it, put in the bag.
  ZhuangBeiType addToBag(int type, int level) {
    ZhuangBeiType item = itemOfKind(type, profile()->nextItemIndex(), level);
    profile()->addZhuangBei(item);
    return item;
  }
  // The same, worn in the slot its kind names.
  ZhuangBeiType wear(int type, int level) {
    ZhuangBeiType item = addToBag(type, level);
    profile()->changeZhuangBei(item, slotOfKind(type));
    return profile()->getHero().equip[slotOfKind(type)];
  }
};
