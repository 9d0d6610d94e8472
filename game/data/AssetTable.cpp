/*
 * Finds a shipped JSON table by name, loads its text and parses it into the caller's document.
 */
#include "data/AssetTable.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

bool readAssetTable(const std::string& name, engine::json::Value& document) {
  // Cleared first, so the early return leaves no old rows.
  document = engine::json::Value();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string path = files->fullPathForFilename(name);
  if (path.empty()) {
    engine::reportMissingAsset(name);
    return false;
  }
  return engine::json::parse(files->getStringFromFile(path), document, path);
}
