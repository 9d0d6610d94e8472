/*
 * Picks the folder that assets are loaded from by testing candidates in a fixed order for a marker
 * file, and falls back to a default so that the caller gets a path even when nothing is found.
 */
#include "engine/storage/AssetRoot.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// The same folder without "..", "." or symbolic links, so log lines and file names stay short.
std::string canonical(const std::string& folder) {
  char resolved[PATH_MAX];
  // realpath fails for a path it cannot resolve; the folder then comes back unchanged.
  return ::realpath(folder.c_str(), resolved) ? std::string(resolved) : folder;
}

}  // namespace

std::string findAssetRoot(const AssetRootSearch& search) {
  // A folder named by the user is not tested for the marker.
  if (!search.given.empty()) return search.given;
  const std::string& bin = search.executableFolder;
  std::vector<std::string> candidates = {bin + "/assets", bin + "/../assets"};
  if (!search.installedFolder.empty()) candidates.push_back(bin + "/" + search.installedFolder);
  candidates.push_back("assets");
  for (const std::string& candidate : candidates) {
    if (FileUtils::getInstance()->isFileExist(candidate + "/" + search.marker)) return canonical(candidate);
  }
  log("no asset tree found beside %s (looked for %s); name one with --assets DIR", bin.c_str(),
      search.marker.c_str());
  return bin + "/assets";
}

}  // namespace engine
