#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Runs the real game binary headless in a data folder and reads back what it left: the exit
// status, the event log and the output. Without a folder given, the run makes one of its own
// that lives as long as the run (or its copies).
struct HeroRun {
  int status = -1;
  std::string output;                  // standard output and error
  std::vector<nlohmann::json> trace;   // one object per line
  std::string dataDir;                 // the writable folder of the run
  long peakKiB = 0;                    // the most memory the binary held at once (resident)
  std::shared_ptr<const TempFolder> ownFolder;  // holds dataDir when the run made it

  // `args` go after --headless --assets <tree> --data-dir <folder> --trace <file>, but for those of
  // these three that `args` names itself (the trace is then read from the data folder). A `launcher`
  // is a command that runs the binary with its arguments (as `launcher hero ARGS`).
  static HeroRun start(const std::string& args, const std::string& dataDir = "", const std::string& launcher = "");
  // The same in `folder`, which the run then holds.
  static HeroRun start(const std::string& args, TempFolder folder, const std::string& launcher = "");
  // Events with this "event" name, in order.
  std::vector<nlohmann::json> events(const std::string& name) const;
  std::string readData(const std::string& file) const;
};

// The generated asset tree seen through links in a folder made inside `into`, but for
// `folder/file`, which holds `text`. Returns the new tree's root.
std::string assetTreeWith(const TempFolder& into, const std::string& folder, const std::string& file,
                          const std::string& text);

std::string readWholeFile(const std::string& path);
