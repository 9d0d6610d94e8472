// Fuzzes the settings store: each input is a "settings.json" that is loaded, read, changed and
// flushed; the flushed file must read back as exactly what the store held. Inputs deeper than
// libFuzzer's length reaches are the storage tests' generated cases.
#include <cstdint>

#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteLog.h"
#include "FuzzFolder.h"

namespace {

void emptyFolder(const std::string& root) {
  for (const char* name : {"settings.json", "settings.json.broken-1"}) ::unlink((root + name).c_str());
  ::rmdir((root + "settings.json").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string& root = fuzz::folder();
  engine::FileUtils::getInstance()->setWritablePath(root);
  emptyFolder(root);
  fuzz::writeFile(root + "settings.json", bytes, size);
  engine::Settings::reset();
  engine::Settings* store = engine::Settings::getInstance();
  int level = store->getIntegerForKey("level", 1);
  bool gift = store->getBoolForKey("level3", false);
  store->setIntegerForKey("xp", level + 1);
  store->setBoolForKey("support", !gift);
  store->flush();
  if (!engine::WriteLog::getInstance()->failing().empty()) __builtin_trap();
  engine::Settings::reset();
  engine::Settings* again = engine::Settings::getInstance();
  if (again->getIntegerForKey("xp") != level + 1 || again->getBoolForKey("support") == gift) __builtin_trap();
  if (again->getIntegerForKey("level", 1) != level || again->getBoolForKey("level3", false) != gift) __builtin_trap();
  engine::Settings::reset();
  engine::WriteLog::getInstance()->reset();
  return 0;
}
