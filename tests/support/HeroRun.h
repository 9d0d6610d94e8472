#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Runs the real game binary headless in a fresh data folder and reads back what it left: the
// exit status, the event log and the output.
struct HeroRun {
  int status = -1;
  std::string output;                  // standard output and error
  std::vector<nlohmann::json> trace;   // one object per line
  std::string dataDir;                 // the writable folder of the run
  long peakKiB = 0;                    // the most memory the binary held at once (resident)

  // `args` go after --headless --assets <tree> --data-dir <folder> --trace <file>. A `launcher`
  // is a command that runs the binary with its arguments (as `launcher hero ARGS`).
  static HeroRun start(const std::string& args, const std::string& dataDir = "", const std::string& launcher = "");
  static std::string freshFolder();
  // Events with this "event" name, in order.
  std::vector<nlohmann::json> events(const std::string& name) const;
  std::string readData(const std::string& file) const;
};

// The generated asset tree seen through links in a fresh folder, but for `folder/file`, which
// holds `text`. Returns the new tree's root.
std::string assetTreeWith(const std::string& folder, const std::string& file, const std::string& text);

std::string readWholeFile(const std::string& path);
