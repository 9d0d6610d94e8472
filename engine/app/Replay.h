#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/InputScript.h"
#include "engine/storage/TreeHash.h"

namespace engine {

// What a recorded run started from; a replay starts the same way to repeat it.
struct ReplayHeader {
  std::string version;    // the application's
  std::string assetTree;  // treeHash of the asset root
  std::vector<TreeFile> assetFiles;  // the asset root's files, to name what differs (none in older replays)
  uint32_t seed = 0;
  std::optional<std::tm> clock;
  // The application's own start choices, in order, by name (for the game: "level").
  std::vector<std::pair<std::string, std::string>> choices;
  // The files of the writable folder the run started from (its profile), by name and bytes; a
  // profile file not here was not there.
  std::vector<std::pair<std::string, std::string>> files;
};

// A replay file is a script whose first comment lines are the header:
//
//   # replay 1
//   # version: 1.0.0
//   # assets: 0c9df3d722933c2c
//   # asset-file: 5c1e02a7 10411 bg/bg1.png
//   ...
//   # seed: 11
//   # clock: 2024-03-09 10:00:00
//   # level: 0
//   # file: settings.json "{\"level\":60}\x0a"
//   5 key Down down
//   ...
//   1412 quit
//
// "# replay N" names the format; each "# NAME: VALUE" line up to the first event is a field
// (other comment lines are remarks); version, assets and seed must be there. An "asset-file"
// field, one for each file of the asset tree, holds its CRC-32 in hex, its size and its path. A
// "file" field, one
// for each profile file there was, holds the file's name and its bytes in double quotes, with
// a backslash before '"' and '\', and control bytes as \xHH. The events are the run's input
// in script lines, and the quit is the frame the run ended in, so the file played as a script on
// the same profile repeats the run too.
constexpr int kReplayFormat = 1;

// Collects the input a run is given, frame by frame, as script lines.
class InputRecorder {
 public:
  void add(const ScriptEvent& event);
  // The replay file of a run whose last frame was `lastFrame`.
  std::string text(const ReplayHeader& header, long lastFrame) const;

 private:
  std::string lines_;
};

struct Replay {
  ReplayHeader header;
  InputScript script;

  // False with `error` saying what is wrong when `path` is not a replay this engine reads.
  bool load(const std::string& path, std::string& error);
  bool parse(const std::string& text, std::string& error);
};

// What keeps a replay from repeating its run here: "" when it was made by this version on this
// asset tree, otherwise one line that names what differs: the version, or the files of the tree
// (the tree's hash alone for a replay that lists none).
std::string replayMismatch(const ReplayHeader& header, const std::string& version, const std::vector<TreeFile>& assetFiles);

// Reads an event log to compare a run with (`--expect`): every line an object with a "frame".
bool readTrace(const std::string& path, std::string& text, std::string& error);
// "" when the two event logs are the same, line for line; otherwise where they first part:
// "first difference at frame N: expected ..., got ...".
std::string firstTraceDifference(const std::string& expected, const std::string& actual);

}  // namespace engine
