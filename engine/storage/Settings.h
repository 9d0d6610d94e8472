#pragma once
#include <functional>
#include <string>

#include "engine/storage/Json.h"

namespace engine {

// The key-value settings store: ints, booleans and strings by key, kept in "settings.json" in
// the writable folder; a value of another type than the one asked for reads as the default.
// Setters change memory only; flush() hands the whole store to the WriteQueue, which replaces the
// file atomically. Values not yet flushed, or whose write failed, are written by flushIfDirty()
// at a normal exit. A file that cannot be read is left as it is until the first flush, which
// keeps it aside as "settings.json.broken-N".
class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";
  static Settings* getInstance();
  // Drops the in-memory store so that the next use reads the file again (tests, folder change).
  static void reset();

  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
  void setIntegerForKey(const std::string& key, int value);
  void setBoolForKey(const std::string& key, bool value);
  void setStringForKey(const std::string& key, const std::string& value);
  // Every value as it stands (a JSON object), to come back to with restore().
  json::Value snapshot() const { return values_; }
  // The keys that `taken` picks get back the values they had in `snapshot`, and lose those it
  // did not hold; the other keys keep theirs. Written by the next flush.
  void restore(const json::Value& snapshot, const std::function<bool(const std::string&)>& taken);
  // The file was there but could not be read, so the store started empty.
  bool startedFromUnreadableFile() const { return unreadable_; }
  // What became of the write reaches the WriteLog.
  void flush();
  void flushIfDirty();
  bool isDirty() const { return dirty_; }

 private:
  Settings();
  std::string filePath() const;
  void load();
  void set(const std::string& key, json::Value value);

  json::Value values_;
  bool dirty_ = false;
  bool unreadable_ = false;  // the file on disk could not be read
};

}  // namespace engine
