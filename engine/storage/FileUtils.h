#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Where assets are found and where the game may write. Asset names are bare names or relative
// paths resolved through the search folders below the asset root; a name that is absolute or
// climbs out with ".." is refused, so data files can never point outside the asset tree.
class FileUtils {
 public:
  static FileUtils* getInstance();

  void setAssetRoot(const std::string& folder);
  const std::string& getAssetRoot() const { return assetRoot_; }
  void setSearchPaths(const std::vector<std::string>& folders);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // Full path of an asset, or "" when it is unsafe or not found in any search folder.
  std::string fullPathForFilename(const std::string& name) const;
  static bool isSafeAssetName(const std::string& name);

  bool isFileExist(const std::string& fullPath) const;
  std::string getStringFromFile(const std::string& fullPath) const;  // "" when unreadable
  std::vector<uint8_t> getDataFromFile(const std::string& fullPath) const;

  // The writable folder, always ending in '/'; created on first use.
  void setWritablePath(const std::string& folder);
  std::string getWritablePath() const;
  // Atomic replacement (see writeFileAtomically).
  bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
  // Keeps a copy of an unreadable file as "<name>.broken-N" before anything overwrites it.
  void preserveBrokenFile(const std::string& fullPath) const;

 private:
  FileUtils();
  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
