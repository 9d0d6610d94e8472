#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/data/DataFixture.h"

namespace {

class ListOperationsTest : public DataFixture {
 protected:
  // A profile owning six items in the bag, indexes 0 to 5, with nothing worn.
  GameData* profileWithBag() {
    // The file has to be in place before profile() is first called, because the lists are read
    // when the profile is built.
    writeSave("myzhuangbei.json",
              "{\"data\":[{\"index\":0,\"level\":0,\"type\":100,\"user\":-1},"
              "{\"index\":1,\"level\":1,\"type\":502,\"user\":-1},"
              "{\"index\":2,\"level\":2,\"type\":407,\"user\":-1},"
              "{\"index\":3,\"level\":10,\"type\":305,\"user\":-1},"
              "{\"index\":4,\"level\":1,\"type\":704,\"user\":-1},"
              "{\"index\":5,\"level\":20,\"type\":350,\"user\":-1}]}\n");
    return profile();
  }
  static ZhuangBeiType byIndex(const std::vector<ZhuangBeiType>& items, int index) {
    for (const ZhuangBeiType& item : items) {
      if (item.index == index) return item;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a blank item is still returned
    // to the caller.
    ADD_FAILURE() << "no item of index " << index;
    return ZhuangBeiType();
  }
  static std::vector<int> indexes(const std::vector<ZhuangBeiType>& items) {
    std::vector<int> result;
    for (const ZhuangBeiType& item : items) result.push_back(item.index);
    return result;
  }
};

TEST_F(ListOperationsTest, PutOnIntoEmptyThenFullSlot) {
  GameData* data = profileWithBag();
  ZhuangBeiType a = byIndex(data->getBagZhuangs(), 3);  // kind 305, level 10
  ASSERT_TRUE(data->changeZhuangBei(a, 0));
  HeroType hero = data->getHero();
  EXPECT_EQ(hero.equip[0].index, 3);
  EXPECT_EQ(hero.equip[0].user, 1);
  // Level 1 gives a base of 275. The item adds its table value of 25 plus a tenth of that per
  // level: 25 * 10 / 10 = 25, so 325 in all.
  EXPECT_EQ(hero.ap, 275 + 25 + 25 * 10 / 10);
  EXPECT_EQ(indexes(data->getBagZhuangs()), (std::vector<int>{0, 1, 2, 4, 5}));
  EXPECT_EQ(byIndex(data->getZhuangbei(), 3).user, 1);

  ZhuangBeiType b = byIndex(data->getBagZhuangs(), 5);  // kind 350, level 20
  ASSERT_TRUE(data->changeZhuangBei(b, 0));
  hero = data->getHero();
  EXPECT_EQ(hero.equip[0].index, 5);
  EXPECT_EQ(hero.equip[0].user, 1);
  // The bonus of the replaced item must be gone: 275 + 40 + 80 = 395, with nothing left of the
  // earlier 50.
  EXPECT_EQ(hero.ap, 275 + 40 + 40 * 20 / 10);
  EXPECT_EQ(hero.defend, 4 + 4 * 20 / 10);
  std::vector<ZhuangBeiType> bag = data->getBagZhuangs();
  EXPECT_EQ(indexes(bag), (std::vector<int>{0, 1, 2, 4, 3}));  // A in B's former place
  EXPECT_EQ(bag[4].user, -1);
  EXPECT_EQ(byIndex(data->getZhuangbei(), 3).user, -1);
  EXPECT_EQ(byIndex(data->getZhuangbei(), 5).user, 1);

  // The totals are not trusted from memory alone: after the restart they come from the saved user
  // and level of each item.
  restart();
  hero = profile()->getHero();
  EXPECT_EQ(hero.equip[0].type, 350);
  EXPECT_EQ(hero.ap, 275 + 40 + 40 * 20 / 10);
}

TEST_F(ListOperationsTest, PuttingOnTheWornItemAgainChangesNothing) {
  GameData* data = profileWithBag();
  ZhuangBeiType a = byIndex(data->getBagZhuangs(), 1);
  ASSERT_TRUE(data->changeZhuangBei(a, 2));
  // The file is deleted as a probe: if the refused call below saved anything, the file would be
  // back.
  ASSERT_EQ(::remove(savePath("myzhuangbei.json").c_str()), 0);
  EXPECT_FALSE(data->changeZhuangBei(data->getHero().equip[2], 2));
  EXPECT_FALSE(saveExists("myzhuangbei.json"));
  // Slots run from 0 to 5, so 6 and -1 are the nearest values outside the range.
  EXPECT_FALSE(data->changeZhuangBei(a, 6));
  EXPECT_FALSE(data->changeZhuangBei(a, -1));
}

// An empty slot holds a blank record whose index is 0; an item of index 0 must still go on.
TEST_F(ListOperationsTest, ItemOfIndexZeroGoesIntoAnEmptySlot) {
  writeSave("myzhuangbei.json", "{\"data\":[{\"index\":0,\"level\":1,\"type\":305,\"user\":-1}]}");
  GameData* data = profile();
  EXPECT_TRUE(data->changeZhuangBei(data->getBagZhuangs()[0], 0));
  EXPECT_TRUE(data->bHasEqu(0));
  EXPECT_TRUE(data->getBagZhuangs().empty());
}

TEST_F(ListOperationsTest, RaisingAWornItemAtTheCap) {
  writeSave("myzhuangbei.json", "{\"data\":[{\"index\":0,\"level\":200,\"type\":305,\"user\":1}]}");
  GameData* data = profile();
  // The cap of 200 holds for the worn copy but not for the owned one, which goes to 201 and is
  // saved so. Reading the file brings it back to 200, as the end of the test shows.
  data->updateZhuang(data->getHero().equip[0]);
  EXPECT_EQ(data->getZhuangbei()[0].level, 201);
  EXPECT_EQ(data->getHero().equip[0].level, 200);
  EXPECT_EQ(data->getHero().ap, 275 + 25 + 25 * 200 / 10);
  EXPECT_EQ(readSave("myzhuangbei.json"),
            "{\"data\":[{\"index\":0,\"level\":201,\"type\":305,\"user\":1}]}\n");
  restart();
  EXPECT_EQ(profile()->getZhuangbei()[0].level, 200);
}

TEST_F(ListOperationsTest, RaisingALevel) {
  GameData* data = profileWithBag();
  ASSERT_TRUE(data->changeZhuangBei(byIndex(data->getBagZhuangs(), 3), 0));
  data->updateZhuang(data->getHero().equip[0]);
  EXPECT_EQ(data->getHero().equip[0].level, 11);
  // Integer division drops the remainder: 25 * 11 / 10 is 27, so the total is 327.
  EXPECT_EQ(data->getHero().ap, 275 + 25 + 25 * 11 / 10);
  EXPECT_EQ(byIndex(data->getZhuangbei(), 3).level, 11);

  ZhuangBeiType inBag = byIndex(data->getBagZhuangs(), 2);
  data->updateZhuang(inBag);  // user −1: the stored item only; the bag copy stays
  EXPECT_EQ(byIndex(data->getZhuangbei(), 2).level, 3);
  EXPECT_EQ(byIndex(data->getBagZhuangs(), 2).level, 2);
}

TEST_F(ListOperationsTest, SellingRemovesFromBothListsAndSaves) {
  GameData* data = profileWithBag();
  data->sellZhuangbei(byIndex(data->getBagZhuangs(), 2));
  // The remaining items keep their indexes; the gap at 2 is not closed while the profile is in
  // memory.
  EXPECT_EQ(indexes(data->getZhuangbei()), (std::vector<int>{0, 1, 3, 4, 5}));
  EXPECT_EQ(indexes(data->getBagZhuangs()), (std::vector<int>{0, 1, 3, 4, 5}));
  restart();
  EXPECT_EQ(profile()->getZhuangbei().size(), 5u);
}

// After a sale the count of owned items can name an item still owned; two items answering
// to one index would be worn, raised and sold together.
TEST_F(ListOperationsTest, NewItemIndexesStayUnique) {
  GameData* data = profileWithBag();
  EXPECT_EQ(data->nextItemIndex(), 6);  // the count while the indexes are 0..n−1
  data->sellZhuangbei(byIndex(data->getBagZhuangs(), 2));
  ASSERT_EQ(data->getZhuangbei().size(), 5u);
  int fresh = data->nextItemIndex();
  // Five items are left, but index 5 is still owned, so the count would clash; one past the
  // highest index gives 6.
  EXPECT_EQ(fresh, 6);
  data->addZhuangBei(itemOfKind(601, fresh));
  // With the item of index 5 sold, the count is 5 once more while the highest index is 6, so the
  // next item gets 7.
  data->sellZhuangbei(byIndex(data->getBagZhuangs(), 5));
  data->addZhuangBei(itemOfKind(805, data->nextItemIndex()));
  std::vector<int> owned = indexes(data->getZhuangbei());
  EXPECT_EQ(owned, (std::vector<int>{0, 1, 3, 4, 6, 7}));

  ZhuangBeiType belt = byIndex(data->getBagZhuangs(), 6);
  // Kind 601 belongs in slot 3. Had both new items shared an index, the other one would now be
  // marked as worn too.
  ASSERT_TRUE(data->changeZhuangBei(belt, 3));
  EXPECT_EQ(byIndex(data->getZhuangbei(), 7).user, -1);  // the other new item is untouched
}

// The top of the int range read from a hand-made file is an item's place once read: the next
// index cannot overflow.
TEST_F(ListOperationsTest, NextIndexOfAHandMadeFile) {
  writeSave("myzhuangbei.json",
            "{\"data\":[{\"index\":2147483647,\"level\":1,\"type\":305,\"user\":-1},"
            "{\"index\":0,\"level\":1,\"type\":305,\"user\":-1}]}");
  EXPECT_EQ(indexes(profile()->getZhuangbei()), (std::vector<int>{0, 1}));
  EXPECT_EQ(profile()->nextItemIndex(), 2);
  restart();
  writeSave("myzhuangbei.json", "null");
  EXPECT_EQ(profile()->nextItemIndex(), 0);
}

// A hand-edited file where three items share index 3: once read, each has an index of its own (its
// place, as the writer numbers them), so a sale or a wear acts on one item only; told once.
TEST_F(ListOperationsTest, ItemsSharingAnIndexAreNumberedApartWhenRead) {
  writeSave("myzhuangbei.json",
            "{\"data\":[{\"index\":3,\"level\":10,\"type\":305,\"user\":-1},"
            "{\"index\":3,\"level\":1,\"type\":502,\"user\":-1},"
            "{\"index\":3,\"level\":2,\"type\":407,\"user\":-1},"
            "{\"index\":0,\"level\":0,\"type\":100,\"user\":-1}]}\n");
  static std::vector<std::string> logged;  // a log sink takes no captures
  logged.clear();
  engine::setLogSink([](const std::string& line) { logged.push_back(line); });
  GameData* data = profile();
  engine::setLogSink(nullptr);
  EXPECT_EQ(indexes(data->getZhuangbei()), (std::vector<int>{0, 1, 2, 3}));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("myzhuangbei.json: 2 items share an index"), std::string::npos) << logged[0];

  data->sellZhuangbei(data->getBagZhuangs()[0]);  // the sword
  ASSERT_TRUE(data->changeZhuangBei(byIndex(data->getBagZhuangs(), 1), slotOfKind(502)));
  std::vector<int> bag;
  for (const ZhuangBeiType& item : data->getBagZhuangs()) bag.push_back(item.type);
  EXPECT_EQ(bag, (std::vector<int>{407, 100}));  // the cap is neither sold nor worn
  EXPECT_EQ(data->getHero().equip[slotOfKind(502)].type, 502);
  EXPECT_EQ(readSave("myzhuangbei.json"),
            "{\"data\":[{\"index\":0,\"level\":1,\"type\":502,\"user\":3},"
            "{\"index\":1,\"level\":2,\"type\":407,\"user\":-1},"
            "{\"index\":2,\"level\":0,\"type\":100,\"user\":-1}]}\n");
}

// A file the game wrote reads as it did: the indexes were the places already.
TEST_F(ListOperationsTest, AFileTheGameWroteReadsTheSame) {
  GameData* data = profileWithBag();
  EXPECT_EQ(indexes(data->getZhuangbei()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  const std::string before = readSave("myzhuangbei.json");
  data->saveZhuangBei();
  EXPECT_EQ(readSave("myzhuangbei.json"), before);
}

TEST_F(ListOperationsTest, SkillOperations) {
  GameData* data = profile();
  std::vector<tagServerSkillInfo> skills = data->GetSkillInfo();
  tagServerSkillInfo first = skills[0];
  first.level = 6;
  first.pos = 3;
  // The position 3 in the argument is ignored when both arguments name one skill, but its level 6
  // is still stored.
  data->changeSkills(first, first);  // the same skill twice: taken off the bar
  EXPECT_EQ(data->GetSkillInfo()[0].pos, -1);
  EXPECT_EQ(data->GetSkillInfo()[0].level, 6);

  tagServerSkillInfo fourth = skills[3];
  fourth.level = 4;
  data->changeSkillsLevel(fourth);
  EXPECT_EQ(data->GetSkillInfo()[3].level, 5);  // from the copy, not the stored level 0

  tagServerSkillInfo second = data->GetSkillInfo()[1];
  tagServerSkillInfo third = data->GetSkillInfo()[2];
  third.level = 1;
  third.pos = 2;
  // The first skill leaves the bar and the second takes its level and position from the argument,
  // not from what was stored.
  data->changeSkills(second, third);
  EXPECT_EQ(data->GetSkillInfo()[1].pos, -1);
  EXPECT_EQ(data->GetSkillInfo()[2].pos, 2);
  EXPECT_EQ(data->GetSkillInfo()[2].level, 1);

  tagServerSkillInfo stranger;
  stranger.type = 77;
  stranger.pos = 4;
  // The table has no type 77, so the restart must bring back the nine known skills and not a
  // tenth.
  data->addSkills(stranger);
  restart();
  std::vector<tagServerSkillInfo> reread = profile()->GetSkillInfo();
  ASSERT_EQ(reread.size(), 9u);
  EXPECT_EQ(reread[0].level, 6);
  EXPECT_EQ(reread[3].level, 5);
  EXPECT_EQ(reread[2].pos, 2);
  // The skills file stores only level, pos and type; the name is filled in from the table on
  // reading.
  EXPECT_EQ(reread[2].name, "长虹贯日");
}

TEST_F(ListOperationsTest, Roster) {
  GameData* data = profile();
  HeroType first;
  first.type = 1;
  first.status = 5;
  HeroType second;
  second.type = 2;
  EXPECT_TRUE(data->addHero(first));
  // Both calls append to the same list, and each new entry gets the next id, starting at 0.
  EXPECT_TRUE(data->addKapai(second));
  std::vector<HeroType> heroes = data->getHeros();
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[0].id, 0);
  EXPECT_EQ(heroes[1].id, 1);
  EXPECT_TRUE(saveExists("myhero.json"));

  // The heroes change places together with their ids, but status stays with the place: entry 0
  // keeps 5 although it now holds type 2.
  data->changeHero(heroes[0], heroes[1]);
  heroes = data->getHeros();
  EXPECT_EQ(heroes[0].type, 2);
  EXPECT_EQ(heroes[0].status, 5);
  EXPECT_EQ(heroes[1].type, 1);
  EXPECT_EQ(heroes[1].status, 0);

  HeroType replacement;
  replacement.type = 3;
  replacement.id = 9;
  HeroType key = heroes[1];
  key.status = 8;
  // The new entry takes type and id from the replacement and its status from the key: 8, not the
  // replacement's own.
  data->setHero(key, replacement);
  EXPECT_EQ(data->getHeros()[1].type, 3);
  EXPECT_EQ(data->getHeros()[1].status, 8);
  EXPECT_EQ(data->getHeros()[1].id, 9);

  HeroType status;
  status.id = 1;  // entry 0 took the id of the second hero in the exchange
  status.status = 2;
  // The entry is found by id and not by position, so id 1 reaches entry 0.
  data->updateHero(status);
  EXPECT_EQ(data->getHeros()[0].status, 2);
}

}  // namespace
