#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Limits.h"
#include "engine/storage/FolderLock.h"

namespace engine {

// How reading a whole file went.
enum class ReadStatus {
  Read,        // the bytes are there (possibly none)
  Missing,     // nothing has that name
  Unreadable,  // not a regular file (a folder, a pipe, a device), over the size limit, or a read error
};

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
  // Whether a file can be written at `path`: its folder exists and is writable, and nothing but
  // a regular file is in the way. `why` says what is wrong otherwise.
  static bool canCreateFile(const std::string& path, std::string& why);
  // Where a file found by its bare name lies in the tree ("ui/cloth.json"); the name itself
  // when it is nowhere.
  std::string treePath(const std::string& name) const;
  // What tells one state of a file from the next: its size and modification time, "" when there
  // is nothing at `path`.
  static std::string fileStamp(const std::string& path);
  // Reads a whole regular file of at most `maxBytes`, without ever blocking on a pipe or a
  // device. Unreadable is logged once, naming the file and the cause; Missing is not logged.
  ReadStatus readFile(const std::string& fullPath, std::string& out, size_t maxBytes) const;
  // A whole file a person named (a script, a replay, a trace): false with `error` saying
  // "cannot read the WHAT PATH (missing, not a regular file, or over N bytes)".
  bool readNamedFile(const std::string& path, const char* what, size_t maxBytes, std::string& out,
                     std::string& error) const;
  // The text of a file; "" when it is missing or unreadable.
  std::string getStringFromFile(const std::string& fullPath, size_t maxBytes = limits::kMaxDocumentBytes) const;
  std::vector<uint8_t> getDataFromFile(const std::string& fullPath, size_t maxBytes = limits::kMaxImageFileBytes) const;

  // The writable folder, always ending in '/', claimed at its first use (see claimWritableFolder;
  // a claim that fails is logged). "" when there is none: no folder was given and neither
  // XDG_DATA_HOME nor the user's home folder is known.
  void setWritablePath(const std::string& folder);
  // What setWritablePath was given ("" for the default), without claiming anything.
  const std::string& writablePathSetting() const { return writablePath_; }
  std::string getWritablePath() const;
  // Makes the writable folder (private to the user, as is one found open to others) and holds it
  // for this process alone (FolderLock); then sweeps what killed writers left: their temporary
  // files, and the change journal, which is completed. False with `why` set when it is no
  // folder or another process holds it. The folder held before is let go.
  bool claimWritableFolder(std::string& why) const;
  // The full path of a file in the writable folder; "" when there is no folder.
  std::string getWritableFilePath(const std::string& name) const;
  // $XDG_DATA_HOME/hero/ or ~/.local/share/hero/; "" when neither is known.
  static std::string defaultWritablePath();

 private:
  FileUtils();
  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  mutable std::string claimedPath_;  // the writable folder held
  mutable std::string triedPath_;    // the last one claimed at its first use, held or not
  mutable FolderLock lock_;
};

}  // namespace engine
