#pragma once
#include <string>

namespace engine {

// Where to look for the asset tree when the command line names none.
struct AssetRootSearch {
  std::string given;             // named on the command line: used as it stands
  std::string executableFolder;  // the folder of the running binary
  std::string installedFolder;   // the installed tree, relative to executableFolder ("../share/NAME")
  std::string marker;            // a file every complete tree has, relative to its root
};

// The named folder if any; else the first folder holding the marker of: beside the binary,
// one folder up (the build tree), the installed folder, ./assets. Found folders come back
// without "..". When none holds it, says so once and answers the folder beside the binary.
std::string findAssetRoot(const AssetRootSearch& search);

}  // namespace engine
