/*
 * Keeps one JSON object in memory as the store behind the typed getters and setters. The first use
 * of the singleton loads it from disk, and setters go through one private function that traces the
 * change and marks the store dirty. Flushing serialises the whole object to the WriteQueue, and
 * the WriteLog later tells whether that write failed.
 */
#include "engine/storage/Settings.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/WriteLog.h"
#include "engine/storage/WriteQueue.h"

namespace engine {

namespace {
std::unique_ptr<Settings>& instance() {
  static std::unique_ptr<Settings> settings;
  return settings;
}
}  // namespace

Settings* Settings::getInstance() {
  if (!instance()) instance().reset(new Settings());
  return instance().get();
}

// Unflushed values go with the object, and pointers from an earlier getInstance() dangle.
void Settings::reset() { instance().reset(); }

Settings::Settings() { load(); }

std::string Settings::filePath() const { return FileUtils::getInstance()->getWritableFilePath(kFileName); }

void Settings::load() {
  // Starts as an object, so lookups and inserts by key work even when nothing is loaded.
  values_ = json::Value::object();
  std::string path = filePath();
  std::string text;
  ReadStatus status = FileUtils::getInstance()->readFile(path, text, limits::kMaxSaveFileBytes);
  if (status == ReadStatus::Missing) return;
  json::Value parsed;
  // Valid JSON that is not an object, such as a bare array, counts as unreadable too.
  if (status == ReadStatus::Read && json::parse(text, parsed, path) && parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  // The unreadable file is the player's: the first flush keeps it aside instead of losing it.
  WriteQueue::getInstance()->keepAsideBeforeReplacing(path);
  unreadable_ = true;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
  return json::getInt(values_, key.c_str(), defaultValue);
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
  return json::getBool(values_, key.c_str(), defaultValue);
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Settings::set(const std::string& key, json::Value value) {
  // Traced before the move below empties `value`.
  if (trace::enabled()) trace::emit("setting", {{"key", key}, {"value", value}});
  values_[key] = std::move(value);
  dirty_ = true;
}

// With {a:1, b:2} in memory, a snapshot {a:5} and `taken` picking a and b, the result is {a:5}: b
// goes because the snapshot lacks it.
void Settings::restore(const json::Value& snapshot, const std::function<bool(const std::string&)>& taken) {
  json::Value restored = json::Value::object();
  for (auto it = values_.begin(); it != values_.end(); ++it) {
    if (!taken(it.key())) restored[it.key()] = it.value();
  }
  if (snapshot.is_object()) {
    for (auto it = snapshot.begin(); it != snapshot.end(); ++it) {
      if (taken(it.key())) restored[it.key()] = it.value();
    }
  }
  values_ = std::move(restored);
  dirty_ = true;
}

void Settings::setIntegerForKey(const std::string& key, int value) { set(key, value); }

void Settings::setBoolForKey(const std::string& key, bool value) { set(key, value); }

void Settings::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void Settings::flush() {
  WriteQueue::getInstance()->write(filePath(), json::writeCompact(values_) + "\n");
  // Cleared at the hand-over, not at success; a failure shows up through the WriteLog under the
  // same path.
  dirty_ = false;
}

void Settings::flushIfDirty() {
  // A write that failed is tried again too: the session's values are still only in memory.
  if (dirty_ || WriteLog::getInstance()->isFailing(filePath())) flush();
}

}  // namespace engine
