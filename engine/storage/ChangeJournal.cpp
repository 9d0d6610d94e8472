/*
 * Writes a change to several files as one journal text, and finishes such a change when an earlier
 * run left its journal behind. The text is a header, then each file's name, size and bytes, then
 * an end mark. Completion parses the whole journal before it touches a file, so a damaged one
 * changes nothing; it then replaces the files one by one and removes the journal last. A stop
 * halfway is harmless, as the next run writes the same bytes again.
 */
#include "engine/storage/ChangeJournal.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

const char kHeader[] = "change-journal 1\n";
const char kFileMark[] = "file ";
const char kEnd[] = "end\n";

// A name the journal may replace: a file of its own folder, none of the writer's own, short
// enough that the writer's temporary name for it is a name the file system takes.
bool isSafeName(const std::string& name) {
  constexpr size_t kLongest = 128;
  // A slash would lead out of the folder, and a space or line feed would break up the file line.
  // The length 4 is given because the set itself contains a zero byte.
  return !name.empty() && name.size() <= kLongest && name != "." && name != ".." && name != kJournalName &&
         name.find_first_of(std::string("/ \n\0", 4)) == std::string::npos && !isTemporaryName(name);
}

// The line starting at `at`, without its line feed; false when there is no line feed.
bool lineAt(const std::string& text, size_t& at, std::string& line) {
  size_t end = text.find('\n', at);
  if (end == std::string::npos) return false;
  line = text.substr(at, end - at);
  at = end + 1;
  return true;
}

// Plain decimal, as the writer writes it: no sign, no leading zero.
bool readSize(const std::string& digits, size_t& size) {
  // Nine digits at most, so stoul cannot overflow and throw.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  if (digits.size() > 1 && digits[0] == '0') return false;
  size = std::stoul(digits);
  return size <= limits::kMaxSaveFileBytes;
}

}  // namespace

std::string journalText(const std::vector<JournalFile>& files) {
  std::string text = kHeader;
  for (const JournalFile& file : files) {
    // The size comes before the bytes, so these may hold line feeds or even the end mark: "a.dat"
    // holding "hi" becomes "file a.dat 2", then "hi". Names are not checked here, yet one that
    // isSafeName refuses makes parseJournal reject the whole journal.
    text += kFileMark + file.name + " " + std::to_string(file.bytes.size()) + "\n" + file.bytes + "\n";
  }
  return text + kEnd;
}

bool parseJournal(const std::string& text, std::vector<JournalFile>& files, std::string& error) {
  files.clear();
  if (text.compare(0, sizeof kHeader - 1, kHeader) != 0) {
    error = "no journal header";
    return false;
  }
  std::set<std::string> names;
  for (size_t at = sizeof kHeader - 1;;) {
    // Compares all the remaining text, so anything after the end mark is an error.
    if (text.compare(at, std::string::npos, kEnd) == 0) return true;
    std::string line;
    if (!lineAt(text, at, line) || line.compare(0, sizeof kFileMark - 1, kFileMark) != 0) {
      error = "cut short, or a line that is not a file's";
      return false;
    }
    size_t space = line.rfind(' ');
    JournalFile file;
    file.name = line.substr(sizeof kFileMark - 1, space - (sizeof kFileMark - 1));
    size_t size = 0;
    // A line with no space after the name finds the one inside the mark, at index 4, and fails the
    // first test.
    if (space < sizeof kFileMark - 1 || !isSafeName(file.name) || !readSize(line.substr(space + 1), size)) {
      error = "a file line without a safe name and a size within the limit";
      return false;
    }
    if (!names.insert(file.name).second || names.size() > limits::kMaxFilesPerChange) {
      error = "a file named twice, or more files than one change holds";
      return false;
    }
    // The extra byte is the line feed after the contents; `at` never passes the end of the text,
    // so the subtraction cannot wrap.
    if (text.size() - at < size + 1 || text[at + size] != '\n') {
      error = "a file's bytes cut short";
      return false;
    }
    file.bytes = text.substr(at, size);
    at += size + 1;
    files.push_back(std::move(file));
  }
}

// The folder must end in a slash, as names are appended to it directly.
void completeUnfinishedChange(const std::string& folder) {
  std::string path = folder + kJournalName, text, error;
  // The 300 leaves room for each file's line and closing line feed, the 100 for the header and end
  // mark.
  constexpr size_t kMostBytes = limits::kMaxFilesPerChange * (limits::kMaxSaveFileBytes + 300) + 100;
  ReadStatus status = FileUtils::getInstance()->readFile(path, text, kMostBytes);
  if (status == ReadStatus::Missing) return;
  std::vector<JournalFile> files;
  if (status != ReadStatus::Read || !parseJournal(text, files, error)) {
    std::string keptAs;
    int failure = 0;
    keepAside(path, keptAs, failure);
    log("%s: an unfinished change that cannot be read (%s) is left undone%s%s", path.c_str(),
        error.empty() ? "unreadable" : error.c_str(), keptAs.empty() ? "" : "; kept as ", keptAs.c_str());
    return;
  }
  std::string unwritten;
  // One failed file does not stop the others; the failures are gathered for a single log line.
  for (const JournalFile& file : files) {
    int failure = 0;
    if (!writeFileAtomically(folder + file.name, file.bytes, &failure)) {
      unwritten += " " + file.name + " (" + std::strerror(failure) + ")";
    }
  }
  // Never left behind: a journal completed again later would undo the changes made since.
  ::unlink(path.c_str());
  syncFolderOf(path);
  if (unwritten.empty()) {
    log("completed the change that was being saved when the game last stopped (%zu files)", files.size());
  } else {
    log("the change that was being saved when the game last stopped could not be completed:%s", unwritten.c_str());
  }
}

}  // namespace engine
