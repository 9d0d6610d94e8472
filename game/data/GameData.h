#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/CampaignProgress.h"
#include "data/Records.h"
#include "engine/storage/Json.h"

// The player profile: level, experience, currencies and progress (kept in the settings store
// and written through at once, the campaign's progress among them), the current hero with its
// worn equipment, the owned items,
// the skills (kept in save files in the writable folder, rewritten whole on every change),
// and the stage and city tables. One instance for the whole run.
class GameData final {
 public:
  static GameData* shareGameData();
  // Drops the profile so that the next shareGameData() builds it again from the settings store
  // and the save files (the game starting afresh, perhaps on another folder).
  static void destroyInstance();
  // The names of the save files in the writable folder.
  static std::vector<std::string> saveFiles();

  virtual int getxp() const { return xp; }
  virtual void setxp(int n) { xp = n; }
  virtual int getnCountryId() const { return nCountryId; }
  virtual void setnCountryId(int n) { nCountryId = n; }
  virtual int getnModel() const { return nModel; }
  virtual void setnModel(int n) { nModel = n; }

  // How far the campaign has come: the hero's level, the open stages, the cities held, the end.
  CampaignProgress& progress() { return progress_; }
  const CampaignProgress& progress() const { return progress_; }

  // Scalars.
  int getlevel() const { return progress_.heroLevel(); }
  int getmoney() const { return money; }
  int getcoin() const { return coin; }
  // The highest campaign stage unlocked, saved as "maplevel" (setMapMaxLevel).
  int getmaplevel() const { return progress_.highestOpenStage(); }
  // The campaign stage being played now, not saved: the stage table's row for rewards.
  int getmapLevel() const { return mapLevel; }
  void setmapLevel(int n) { mapLevel = n; }
  bool getstageWon() const { return stageWon; }
  void setstageWon(bool won) { stageWon = won; }

  HeroType getHero() const { return hero; }
  // The hero's level, and his totals worked out again with it.
  void setPlayerLevel(int n);
  void addXp(int n);
  void addMoney(int n);
  void setMoney(int n);
  void addCoin(int n);
  void setCoin(int n);
  // The stages up to n are open, n held to the campaign's last stage.
  void setMapMaxLevel(int n) { progress_.openStagesUpTo(n); }
  // City n is conquered.
  void setCountryLevel(int n) { progress_.takeCity(n); }
  // Experience needed to leave `level`: 300 at level 0, each level `factor` times the one
  // before, in single precision and truncated.
  int getexp(float factor, int level) const;

  // Save files. A list whose file would pass the limit the game reads back is not saved: false,
  // with nothing handed to the writer (logged once a file).
  void readSkills();
  bool saveSkills();
  void readZhuangbei();
  bool saveZhuangBei();
  void saveDefaultZhuang();
  void saveUse();
  void saveHero();
  void saveDefault();

  // Stage and city tables.
  void readResult(const char* fileName);
  void readCountry();
  std::vector<GameResult> getResult() const { return stageTable; }
  std::vector<GameResult> getCountryInfo() const { return cityTable; }

  // Skills, and below the equipment: each change is saved at once, or, when its list would be
  // too long to save, not made at all (false), so that nothing paid for it can reach the disk
  // without it.
  std::vector<tagServerSkillInfo> GetSkillInfo() const { return skillList; }
  bool addSkills(tagServerSkillInfo s);
  bool changeSkills(tagServerSkillInfo oldSkill, tagServerSkillInfo newSkill);
  bool changeSkillsLevel(tagServerSkillInfo s);

  // Equipment.
  std::vector<ZhuangBeiType> getZhuangbei() const { return ownedItems; }
  std::vector<ZhuangBeiType> getBagZhuangs() const { return bagItems; }
  // The index to give a new item (battle drop, purchase): no owned item uses it. It is the
  // number of owned items while their indexes are 0..n−1, as right after loading.
  int nextItemIndex() const;
  bool addZhuangBei(ZhuangBeiType z);
  bool sellZhuangbei(ZhuangBeiType z);
  bool bHasEqu(int slot) const;
  // False too for a slot that is no body slot, or the item already worn there.
  bool changeZhuangBei(ZhuangBeiType z, int slot);
  bool updateZhuang(ZhuangBeiType z);
  bool updateHeros(ZhuangBeiType z);

  // Hero roster (in memory only; "myhero.json" holds the current hero).
  std::vector<HeroType> getHeros() const { return heroList; }
  bool addHero(HeroType h);
  bool addKapai(HeroType h);
  void setHero(HeroType h);
  void setHero(HeroType a, HeroType b);
  void updateHero(HeroType h);
  void changeHero(HeroType a, HeroType b);

 private:
  GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  void readScalars();
  void resetHero();
  void recomputeHero();
  bool addSkillFromTable(int type, int level, int pos);  // false when the table lacks it
  bool addSkillFromSave(const engine::json::Value& entry);  // false when the table lacks it
  bool addItemFromSave(const engine::json::Value& entry);   // false when the table lacks it
  void addStarterItem();
  void readTable(const char* fileName, std::vector<GameResult>& table);
  // Makes `edit` to the owned items, the bag and the worn ones, and saves the items; when they
  // would be too long to save, puts all three back as they were and answers false.
  bool changeItems(const std::function<void()>& edit);
  // The same for the skills.
  bool changeSkillList(const std::function<void()>& edit);
  // Puts the item on in the slot, the one worn there back into the bag (no save).
  void putOn(const ZhuangBeiType& z, int slot);
  // Holds the worn item's level to the cap and works the totals out again (no save).
  void refreshWorn(const ZhuangBeiType& z);
  enum class SaveText { Empty, Document, Unreadable };
  // Reads and parses a save file of the writable folder. Empty: missing or empty. Unreadable:
  // it is there but cannot be read or parsed, or it is not a save file's {"data":[...]} (or
  // null); the first write keeps it aside instead of replacing it.
  SaveText readSaveFile(const char* fileName, engine::json::Value& document);
  // Replaces a save file with {"data":entries} (or null for no entries) and a line feed; false,
  // handing nothing to the writer, when that would pass the limit the game reads back.
  bool writeSaveFile(const char* fileName, const engine::json::Value& entries);

  int mapLevel = 0;
  CampaignProgress progress_;  // the hero's level, "maplevel" and the cities held
  bool stageWon = false;
  int heroBaseAp = rules::kHeroBaseAp;
  int heroBaseHp = rules::kHeroBaseHp;
  int xp = 1;
  int nCountryId = 0;
  int nModel = 1;
  int money = 20000;
  int coin = 200;

  HeroType hero;
  std::vector<HeroType> heroList;
  std::vector<tagServerSkillInfo> skillList;
  std::vector<ZhuangBeiType> ownedItems;
  std::vector<ZhuangBeiType> bagItems;
  std::vector<GameResult> stageTable;
  std::vector<GameResult> cityTable;

  // Entries of the save files that are no skill or item of the tables (a newer game's, a mod's,
  // a damaged table's): carried through every write as they were, after the known ones.
  std::vector<engine::json::Value> keptSkillRows;
  std::vector<engine::json::Value> keptItemRows;
  std::set<std::string> toldTooLong;  // the save files whose refusal for length was logged
};

// The hero's level by the name the battle and its HUD know it by (g_level): the profile's own,
// read through it each time, so that it can never differ from the level that is saved.
struct HeroLevelView {
  operator int() const { return GameData::shareGameData()->getlevel(); }
};
