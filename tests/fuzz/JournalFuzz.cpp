// Fuzzes the change journal a killed writer leaves: what the reader takes is what the writer
// would have written, and completing it at a claim replaces only files of the folder named in it
// and never leaves the journal behind.
#include <dirent.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/ChangeJournal.h"
#include "FuzzFolder.h"

namespace {

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    ::closedir(dir);
  }
  return names;
}

void empty(const std::string& folder) {
  for (const std::string& name : namesIn(folder)) ::unlink((folder + name).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string& folder = fuzz::folder();
  std::string text(reinterpret_cast<const char*>(bytes), size), error;
  std::vector<engine::JournalFile> files;
  bool whole = engine::parseJournal(text, files, error);
  if (whole && engine::journalText(files) != text) __builtin_trap();

  empty(folder);
  fuzz::writeFile(folder + engine::kJournalName, bytes, size);
  engine::completeUnfinishedChange(folder);
  std::set<std::string> expected;
  for (const engine::JournalFile& file : files) expected.insert(file.name);
  if (!whole) expected = {std::string(engine::kJournalName) + ".broken-1"};
  if (namesIn(folder) != expected) __builtin_trap();
  return 0;
}
