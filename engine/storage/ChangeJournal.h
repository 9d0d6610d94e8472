#pragma once
#include <string>
#include <vector>

namespace engine {

// A change that spans several files of one folder reaches the disk whole or not at all: the new
// bytes of every file are first written, atomically, to the journal beside them; then the files
// are replaced one by one and the journal removed. A process killed in between leaves the
// journal, which the next start completes before anything reads the files.
//
// The journal is text: a line "change-journal 1", then for each file a line "file NAME SIZE",
// the SIZE bytes and a line feed, and a last line "end". NAME is a bare file name of the folder.
constexpr const char* kJournalName = "change.journal";

struct JournalFile {
  std::string name;
  std::string bytes;
};

std::string journalText(const std::vector<JournalFile>& files);
// False with `error` saying what is wrong when `text` is not a whole journal of safe names and
// sizes within the save file limit.
bool parseJournal(const std::string& text, std::vector<JournalFile>& files, std::string& error);

// Completes the change a killed writer left in `folder`, if any, and removes its journal; a
// journal that cannot be read is kept aside as "change.journal.broken-N". One log line either way.
void completeUnfinishedChange(const std::string& folder);

}  // namespace engine
