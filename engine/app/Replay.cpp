/*
 * Writes a run's start and input as lines of text, reads such text back, and tells where two
 * traces part. InputRecorder gathers script lines as they are added, and text() puts a header of
 * "# name: value" lines in front of them. Replay::load() reads a file and hands it to parse(),
 * which fills the header through readField() and takeField() and leaves the input to the script's
 * own parser. The writing and reading helpers mirror each other, so a change to one side's format
 * needs the same change on the other. After a failed parse the header may be half filled.
 */
#include "engine/app/Replay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/base/Limits.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// An application's choice must not use one of these names: text() would write it as one more such
// line, and parse() would refuse it or take it for the engine's own field.
constexpr const char* kVersion = "version";
constexpr const char* kAssets = "assets";
constexpr const char* kAssetFile = "asset-file";
constexpr const char* kSeed = "seed";
constexpr const char* kClock = "clock";
constexpr const char* kFile = "file";

std::string field(const std::string& name, const std::string& value) { return "# " + name + ": " + value + "\n"; }

// Trailing spaces and tabs go along with the carriage return, so text with Windows line ends reads
// the same, and no header value can end in a blank.
std::string withoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

// "# replay N" with this engine's N.
bool readFormat(const std::string& line, std::string& error) {
  std::istringstream in(line);
  std::string hash, word, rest;
  long format = 0;
  // The last read has to fail: anything after the number makes the line something other than a
  // format line.
  if (!(in >> hash >> word >> format) || hash != "#" || word != "replay" || (in >> rest)) {
    error = "not a replay: its first line is not \"# replay " + std::to_string(kReplayFormat) + "\"";
    return false;
  }
  if (format != kReplayFormat) {
    error = "a replay of format " + std::to_string(format) + "; this game reads format " + std::to_string(kReplayFormat);
    return false;
  }
  return true;
}

// "# NAME: VALUE", NAME in lower-case letters, digits and '-'; false for any other comment.
bool readField(const std::string& line, std::string& name, std::string& value) {
  // The search starts at 1 to step over the '#'. With nothing after it, `at` is npos, the search
  // for a colon then finds nothing either, and the line is a remark.
  size_t at = line.find_first_not_of(" \t", 1);
  size_t colon = line.find(':', at);
  if (at == std::string::npos || colon == std::string::npos || colon == at) return false;
  name = line.substr(at, colon - at);
  // A capital or a space before the colon makes the line a remark: "# Note: x" is skipped, while
  // "# note: x" is read as a field. Names of choices must keep to these characters to be read
  // back.
  for (char c : name) {
    if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '-')
      return false;
  }
  size_t start = line.find_first_not_of(" \t", colon + 1);
  value = start == std::string::npos ? "" : withoutLineEnd(line.substr(start));
  return true;
}

// Bytes on one line in double quotes: a backslash before '"' and '\\', control bytes as \xHH.
std::string quotedBytes(const std::string& bytes) {
  std::string text = "\"";
  // The unsigned type matters: as signed chars, bytes from 0x80 up could be negative and pass for
  // control bytes. They are written as they are, while a line feed becomes \x0a, which keeps a
  // whole file on one header line.
  for (unsigned char c : bytes) {
    if (c == '"' || c == '\\') {
      text += '\\';
      text += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof(escaped), "\\x%02x", c);
      text += escaped;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text + "\"";
}

// Undoes quotedBytes() and refuses what it could not have framed: a bare quote inside, or a
// backslash that starts no known escape. The text "\" is refused too, as its inner part is a lone
// backslash with nothing after it. On failure `bytes` may hold the part already decoded.
bool unquotedBytes(const std::string& text, std::string& bytes) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  std::string inner = text.substr(1, text.size() - 2);
  bytes.clear();
  for (size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == '"') return false;
    if (inner[i] != '\\') {
      bytes += inner[i];
    } else if (i + 1 < inner.size() && (inner[i + 1] == '"' || inner[i + 1] == '\\')) {
      bytes += inner[++i];
    } else if (i + 3 < inner.size() && inner[i + 1] == 'x' && std::isxdigit(static_cast<unsigned char>(inner[i + 2])) &&
               std::isxdigit(static_cast<unsigned char>(inner[i + 3]))) {
      bytes += static_cast<char>(std::stoi(inner.substr(i + 2, 2), nullptr, 16));
      // Three here and one from the loop pass the four characters of \xHH.
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// "NAME \"BYTES\"": a plain file name (no folder, not hidden) and its bytes.
bool readFile(const std::string& value, std::pair<std::string, std::string>& file) {
  // The first space ends the name, so a profile file whose name holds a space cannot be read back.
  size_t space = value.find(' ');
  if (space == std::string::npos) return false;
  file.first = value.substr(0, space);
  if (file.first.empty() || file.first[0] == '.' || file.first.find('/') != std::string::npos) return false;
  return unquotedBytes(value.substr(space + 1), file.second);
}

// "CRC SIZE PATH": CRC in eight hex digits, SIZE in decimal, the path the rest of the line.
bool readAssetFile(const std::string& value, TreeFile& file) {
  std::istringstream in(value);
  std::string crc, size;
  // Twenty digits are enough for the largest 64-bit number, 18446744073709551615. A larger number
  // of twenty digits still gets through here and is caught by errno below.
  if (!(in >> crc >> size) || crc.size() != 8 || crc.find_first_not_of("0123456789abcdef") != std::string::npos ||
      size.empty() || size.find_first_not_of("0123456789") != std::string::npos || size.size() > 20) {
    return false;
  }
  std::getline(in >> std::ws, file.path);
  // strtoull sets errno on overflow but never clears it, so an older error would otherwise make a
  // good line fail.
  errno = 0;
  file.size = std::strtoull(size.c_str(), nullptr, 10);
  file.crc = static_cast<uint32_t>(std::strtoul(crc.c_str(), nullptr, 16));
  return errno == 0 && !file.path.empty();
}

// The zero padding is needed, since readAssetFile() takes exactly eight digits: a CRC of 0x1a2b is
// written as 00001a2b.
std::string assetFileValue(const TreeFile& file) {
  char crc[9];
  std::snprintf(crc, sizeof(crc), "%08x", file.crc);
  return std::string(crc) + " " + std::to_string(file.size) + " " + file.path;
}

bool readSeed(const std::string& text, uint32_t& seed) {
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // The first character must be a digit because strtoull itself would accept leading blanks or a
  // sign. 4294967295 is the largest seed taken. A number too big even for strtoull comes back as
  // its maximum, so the range check refuses it as well.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || *end || value > UINT32_MAX) return false;
  seed = static_cast<uint32_t>(value);
  return true;
}

// Stores one header field and checks its value. A name the engine does not know is kept as the
// application's choice, in the order read, and its value must not be empty. The value is stored
// even when refused, so the caller has to stop on false.
bool takeField(const std::string& name, const std::string& value, ReplayHeader& header, std::string& error) {
  bool ok = !value.empty();
  if (name == kVersion) {
    header.version = value;
  } else if (name == kAssets) {
    header.assetTree = value;
  } else if (name == kAssetFile) {
    TreeFile file;
    // Paths must rise strictly in byte order, which also rules out a path listed twice. text()
    // writes the list in the order it is given, so that list has to be sorted already.
    ok = readAssetFile(value, file) && (header.assetFiles.empty() || header.assetFiles.back().path < file.path);
    header.assetFiles.push_back(file);
  } else if (name == kSeed) {
    ok = readSeed(value, header.seed);
  } else if (name == kClock) {
    std::tm start{};
    ok = local_time::parse(value, start);
    header.clock = start;
  } else if (name == kFile) {
    std::pair<std::string, std::string> file;
    ok = readFile(value, file);
    for (const auto& other : header.files) ok = ok && other.first != file.first;
    header.files.push_back(file);
  } else {
    header.choices.emplace_back(name, value);
  }
  if (!ok) error = "the header's " + name + " \"" + value.substr(0, 60) + (value.size() > 60 ? "...\"" : "\"") + " cannot be read";
  return ok;
}

// The lines of a text that are not empty.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Dropping blank lines and trailing blanks here means that traces differing only in those
    // compare as equal.
    if (!withoutLineEnd(line).empty()) lines.push_back(withoutLineEnd(line));
  }
  return lines;
}

// The "frame" of a trace line, or -1 when it has none.
long frameOf(const std::string& line) {
  // The false turns exceptions off: a line that is not JSON gives a discarded value, which is no
  // object, and so ends as -1.
  nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
  if (!event.is_object() || !event.contains("frame") || !event["frame"].is_number_integer()) return -1;
  return event["frame"].get<long>();
}

}  // namespace

void InputRecorder::add(const ScriptEvent& event) { lines_ += scriptLine(event) + "\n"; }

// The header has to come first, as parse() stops looking for fields at the first line without a
// '#'. The clock is written only when there is one, and parse() does not demand it.
std::string InputRecorder::text(const ReplayHeader& header, long lastFrame) const {
  std::string text = "# replay " + std::to_string(kReplayFormat) + "\n";
  text += field(kVersion, header.version) + field(kAssets, header.assetTree);
  for (const TreeFile& file : header.assetFiles) text += field(kAssetFile, assetFileValue(file));
  text += field(kSeed, std::to_string(header.seed));
  if (header.clock) text += field(kClock, local_time::format(*header.clock));
  for (const auto& [name, value] : header.choices) text += field(name, value);
  for (const auto& [name, bytes] : header.files) text += field(kFile, name + " " + quotedBytes(bytes));
  ScriptEvent end;
  // The closing event carries the run's last frame, so the script's length is kept even when no
  // input came near the end. A negative frame is written as 0.
  end.frame = std::max(0L, lastFrame);
  return text + lines_ + scriptLine(end) + "\n";
}

bool Replay::parse(const std::string& text, std::string& error) {
  header = ReplayHeader{};
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  if (!readFormat(line, error)) return false;
  std::set<std::string> named;
  // Reading a line past the header loses nothing, because the script parser below is given the
  // whole text again. An empty line also ends the header.
  while (std::getline(lines, line) && line.rfind('#', 0) == 0) {
    std::string name, value;
    if (!readField(line, name, value)) continue;  // a remark
    // Only files and asset files may repeat; takeField() looks for duplicates among those by name
    // or path.
    if (!named.insert(name).second && name != kFile && name != kAssetFile) {
      error = "the header names " + name + " twice";
      return false;
    }
    if (!takeField(name, value, header, error)) return false;
  }
  for (const char* needed : {kVersion, kAssets, kSeed}) {
    if (!named.count(needed)) {
      error = std::string("the header has no ") + needed;
      return false;
    }
  }
  return script.parse(text, error);
}

bool Replay::load(const std::string& path, std::string& error) {
  std::string text;
  if (!FileUtils::getInstance()->readNamedFile(path, "replay", limits::kMaxDocumentBytes, text, error)) return false;
  if (parse(text, error)) return true;
  error = "the replay " + path + ": " + error;
  return false;
}

// Returns "" when the replay fits. The version is compared first, so a replay that differs in both
// is reported by its version.
std::string replayMismatch(const ReplayHeader& header, const std::string& version, const std::vector<TreeFile>& assetFiles) {
  if (header.version != version) {
    return "its \"# version:\" line says version " + header.version + " of the game made it, this is version " + version;
  }
  std::string assetTree = treeHash(assetFiles);
  if (header.assetTree == assetTree) return "";
  // An older replay, or one whose file list was edited, names the tree by its hash alone.
  if (header.assetFiles.empty() || treeHash(header.assetFiles) != header.assetTree) {
    return "its \"# assets:\" line names another asset tree (hash " + header.assetTree + "), this tree is " + assetTree;
  }
  return "it was made on another asset tree: " + treeDifference(header.assetFiles, assetFiles);
}

// Each line that is not empty must be a JSON object with a whole "frame" of 0 or more.
// firstTraceDifference() relies on this, as it takes a negative frame to mean that there is no
// event.
bool readTrace(const std::string& path, std::string& text, std::string& error) {
  if (!FileUtils::getInstance()->readNamedFile(path, "trace", limits::kMaxTraceBytes, text, error)) return false;
  std::vector<std::string> lines = linesOf(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (frameOf(lines[i]) < 0) {
      error = path + " line " + std::to_string(i + 1) + " is not an event of a trace";
      return false;
    }
  }
  return true;
}

std::string firstTraceDifference(const std::string& expected, const std::string& actual) {
  std::vector<std::string> want = linesOf(expected), got = linesOf(actual);
  size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  if (at == want.size() && at == got.size()) return "";
  long wantFrame = at < want.size() ? frameOf(want[at]) : -1, gotFrame = at < got.size() ? frameOf(got[at]) : -1;
  // The earlier of the two frames is where the runs part; a side that has ended counts as -1 and
  // leaves the choice to the other. With frame 12 expected and 15 got, the result names frame 12,
  // shows the expected line, and says the other side has nothing more at that frame.
  long frame = wantFrame < 0 ? gotFrame : gotFrame < 0 ? wantFrame : std::min(wantFrame, gotFrame);
  // One side may have more at this frame, the other nothing more before a later one.
  auto describe = [&](const std::vector<std::string>& lines, long lineFrame) {
    // This test must come first, since a trace that has ended has no line at `at` to show.
    if (at >= lines.size()) return std::string("the end of the trace");
    return lineFrame > frame ? std::string("nothing more at that frame") : lines[at];
  };
  return "first difference at frame " + std::to_string(frame) + ": expected " + describe(want, wantFrame) +
         ", got " + describe(got, gotFrame);
}

}  // namespace engine
