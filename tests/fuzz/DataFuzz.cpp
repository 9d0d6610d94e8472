// Fuzzes the readers of the save files and the data tables. The first byte of an input picks
// the file, the rest is its text; the other files hold small valid defaults. Each run builds
// the tables and the profile from them, works the list operations, saves, and reads the
// saves back, checking that what the game wrote is what it reads.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "data/Config.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"

namespace {

struct File {
  const char* folder;  // under the asset root, or nullptr for the writable folder
  const char* name;
  const char* fallback;
};

const File kFiles[] = {
    {nullptr, "myzhuangbei.json",
     "{\"data\":[{\"index\":0,\"level\":0,\"type\":100,\"user\":-1},"
     "{\"index\":1,\"level\":40,\"type\":305,\"user\":1},{\"index\":2,\"level\":3,\"type\":502,\"user\":-1}]}\n"},
    {nullptr, "myskills.json",
     "{\"data\":[{\"level\":1,\"pos\":1,\"type\":1},{\"level\":0,\"pos\":-1,\"type\":2}]}\n"},
    {"ui", "cloth.json",
     "{\"data\":[{\"type\":100,\"picture\":\"eat1.png\"},{\"type\":305,\"ap\":25,\"star\":3},"
     "{\"type\":502,\"defend\":20,\"hp\":50,\"star\":1}]}"},
    {"ui", "skillsconfig.json",
     "{\"data\":[{\"type\":1,\"level\":1,\"ap\":120,\"picture\":\"jn1\"},{\"type\":2,\"ap\":150}]}"},
    {"map", "map_0.json", "{\"data\":[{\"name\":\"s\",\"xp\":10,\"coin\":5,\"sword\":305,\"card\":-1}]}"},
    {"map", "map_1.json", "{\"data\":[{\"name\":\"c\",\"xp\":10,\"coin\":5,\"sword\":502,\"card\":0}]}"},
};

std::string& root() {
  static std::string folder;
  return folder;
}

void emptyFolder(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (dirent* entry = ::readdir(dir)) {
    if (entry->d_type == DT_REG) ::unlink((folder + entry->d_name).c_str());
  }
  ::closedir(dir);
}

void removeFolders() {
  for (const char* sub : {"assets/ui/", "assets/map/", "save/"}) emptyFolder(root() + sub);
  for (const char* sub : {"assets/ui", "assets/map", "assets", "save", ""}) {
    ::rmdir((root() + sub).c_str());
  }
}

void setUpFolders() {
  engine::setLogSink([](const std::string&) {});  // a hostile file logs a line at every run
  const char* base = std::getenv("HERO_FUZZ_DIR");
  std::string pattern = std::string(base ? base : "/dev/shm") + "/hero-fuzz-XXXXXX";
  if (!::mkdtemp(pattern.data())) std::abort();
  root() = pattern + "/";
  for (const char* sub : {"assets", "assets/ui", "assets/map", "save"}) {
    ::mkdir((root() + sub).c_str(), 0755);
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setAssetRoot(root() + "assets");
  files->setSearchPaths({"map", "ui"});
  files->setWritablePath(root() + "save");
  std::atexit(removeFolders);
}

std::string pathOf(const File& file) {
  if (!file.folder) return root() + "save/" + file.name;
  return root() + "assets/" + file.folder + "/" + file.name;
}

void writeFile(size_t index, const std::string& text) {
  std::ofstream(pathOf(kFiles[index]), std::ios::binary | std::ios::trunc) << text;
}

// Every run starts from a clean writable folder (no settings, no kept copies of broken files)
// and the valid tables; only the files that differ from the last run are written again.
void layOutFiles(size_t fuzzed, const std::string& text) {
  static size_t lastFuzzed = sizeof kFiles / sizeof kFiles[0];
  emptyFolder(root() + "save/");
  for (size_t i = 0; i < sizeof kFiles / sizeof kFiles[0]; ++i) {
    bool asset = kFiles[i].folder != nullptr;
    if (i == fuzzed) {
      writeFile(i, text);
    } else if (!asset || i == lastFuzzed || lastFuzzed == sizeof kFiles / sizeof kFiles[0]) {
      writeFile(i, kFiles[i].fallback);
    }
  }
  lastFuzzed = fuzzed;
}

// The profile and the settings, as a restart of the game drops them.
void dropProfile() {
  GameData::destroyInstance();
  engine::Settings::reset();
}

void dropSingletons() {
  dropProfile();
  Config::destroyInstance();
}

// However the file numbered them, every owned item answers to an index of its own.
void checkIndexesUnique(const GameData& data) {
  std::set<int> indexes;
  for (const ZhuangBeiType& item : data.getZhuangbei()) {
    if (!indexes.insert(item.index).second) __builtin_trap();
  }
}

void exercise(GameData* data) {
  std::vector<ZhuangBeiType> bag = data->getBagZhuangs();
  if (!bag.empty()) {
    int slot = slotOfKind(bag.front().type);
    if (slot >= 0 && data->changeZhuangBei(bag.front(), slot)) {
      data->updateZhuang(data->getHero().equip[slot]);
    }
    // A sale takes one item away, never two.
    size_t owned = data->getZhuangbei().size();
    if (data->sellZhuangbei(bag.back()) && data->getZhuangbei().size() != owned - 1) __builtin_trap();
  }
  std::map<int, ZhuangBeiType> cloth = Config::sharedConfig()->getZhuangBei();
  if (!cloth.empty()) {
    ZhuangBeiType item = cloth.begin()->second;
    item.index = data->nextItemIndex();
    data->addZhuangBei(item);
  }
  std::vector<tagServerSkillInfo> skills = data->GetSkillInfo();
  if (!skills.empty()) {
    data->changeSkills(skills.front(), skills.back());
    data->changeSkillsLevel(skills.front());
  }
  data->getexp(1.1f, data->getlevel() & 0xff);
}

std::string savedText(const char* name) {
  std::ifstream in(root() + "save/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t entriesOf(const std::string& text) {
  engine::json::Value document = engine::json::Value::parse(text, nullptr, false);
  return engine::json::dataArray(document).size();
}

// What the game wrote it reads back: the same number of items, numbered 0..n−1, and written
// again every entry, those the tables do not know included; from then on the same bytes (the
// first reading may still hold an item's level to 200).
void checkRoundTrip(size_t itemsBefore) {
  std::string items = savedText("myzhuangbei.json"), skills = savedText("myskills.json");
  GameData* again = GameData::shareGameData();
  std::vector<ZhuangBeiType> owned = again->getZhuangbei();
  if (owned.size() != itemsBefore) __builtin_trap();
  if (again->nextItemIndex() != static_cast<int>(owned.size())) __builtin_trap();
  again->saveZhuangBei();
  again->saveSkills();
  std::string itemsAgain = savedText("myzhuangbei.json"), skillsAgain = savedText("myskills.json");
  if (entriesOf(itemsAgain) != entriesOf(items) || skillsAgain != skills) __builtin_trap();
  dropProfile();
  GameData::shareGameData()->saveZhuangBei();
  if (savedText("myzhuangbei.json") != itemsAgain) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (root().empty()) setUpFolders();
  if (size == 0) return 0;
  size_t fuzzed = bytes[0] % (sizeof kFiles / sizeof kFiles[0]);
  layOutFiles(fuzzed, std::string(reinterpret_cast<const char*>(bytes) + 1, size - 1));
  dropSingletons();
  GameData* data = GameData::shareGameData();
  checkIndexesUnique(*data);
  exercise(data);
  data->saveZhuangBei();
  data->saveSkills();
  // Entries of kinds the table lacks (a starter item without its row) are kept on reading, but
  // not as items.
  std::map<int, ZhuangBeiType> cloth = Config::sharedConfig()->getZhuangBei();
  size_t items = 0;
  for (const ZhuangBeiType& item : data->getZhuangbei()) items += cloth.count(item.type);
  dropProfile();  // the tables stay: the next start reads the same ones
  checkRoundTrip(items);
  dropSingletons();
  return 0;
}
