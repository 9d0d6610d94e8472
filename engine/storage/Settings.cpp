#include "engine/storage/Settings.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"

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

void Settings::reset() { instance().reset(); }

Settings::Settings() { load(); }

std::string Settings::filePath() const {
  return FileUtils::getInstance()->getWritablePath() + "settings.json";
}

void Settings::load() {
  values_ = json::Value::object();
  std::string path = filePath();
  FileUtils* files = FileUtils::getInstance();
  if (!files->isFileExist(path)) return;
  json::Value parsed;
  if (json::parse(files->getStringFromFile(path), parsed, path) && parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  // Keep the unreadable file for the player instead of overwriting it at the next flush.
  files->preserveBrokenFile(path);
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
  return json::getInt(values_, key.c_str(), defaultValue);
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
  return json::getBool(values_, key.c_str(), defaultValue);
}

void Settings::set(const std::string& key, json::Value value) {
  if (trace::enabled()) trace::emit("setting", {{"key", key}, {"value", value}});
  values_[key] = std::move(value);
  dirty_ = true;
}

void Settings::setIntegerForKey(const std::string& key, int value) { set(key, value); }

void Settings::setBoolForKey(const std::string& key, bool value) { set(key, value); }

void Settings::flush() {
  if (writeFileAtomically(filePath(), json::writeCompact(values_) + "\n")) dirty_ = false;
}

void Settings::flushIfDirty() {
  if (dirty_) flush();
}

}  // namespace engine
