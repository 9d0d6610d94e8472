/*
 * Reads and writes the player's options in the settings store and passes them on to the audio
 * engine, the window and the texts. The getters go to the store at each call and replace unusable
 * values by a default, so no copy is held here that could go stale. The setters store and flush
 * first, then apply; the volume and scale setters apply what the getters read back. Start-up
 * applies the same values without writing any.
 */
#include "options/Options.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/RenderView.h"
#include "engine/storage/Settings.h"
#include "texts/Languages.h"
#include "texts/Translation.h"

namespace options {

namespace {

constexpr const char* kMusicKey = "opt.music";
constexpr const char* kEffectsKey = "opt.effects";
constexpr const char* kFullscreenKey = "opt.fullscreen";
constexpr const char* kScaleKey = "opt.scale";
constexpr const char* kLanguageKey = "opt.language";
constexpr int kFullVolume = 100;
// A float, so that dividing a whole percentage keeps its fraction: 80 / kPercent is 0.8, where
// integer division would give 0.
constexpr float kPercent = 100;
// Passed as the store's default to tell a missing value from a stored 0, which is a valid volume.
constexpr int kUnset = std::numeric_limits<int>::min();

engine::Settings* settings() { return engine::Settings::getInstance(); }

std::string keyOf(const ActionRow& row) { return std::string("opt.key.") + row.name; }

// A broken value is told of once a run, however often it is read.
void reportBroken(const std::string& key, const std::string& value, const std::string& fallback) {
  // Remembers key and value together, so another broken value under the same key is still
  // reported.
  static std::set<std::string> told;
  if (told.insert(key + "=" + value).second) {
    engine::log("settings: %s = %s cannot be used; %s is used instead", key.c_str(), value.c_str(), fallback.c_str());
  }
}

bool isVolume(int value) { return value >= 0 && value <= kFullVolume; }
bool isScale(int value) { return std::find(kWindowScales.begin(), kWindowScales.end(), value) != kWindowScales.end(); }

int readInt(const char* key, int fallback, bool (*usable)(int)) {
  int value = settings()->getIntegerForKey(key, kUnset);
  if (value == kUnset) return fallback;
  if (usable(value)) return value;
  reportBroken(key, std::to_string(value), std::to_string(fallback));
  return fallback;
}

void keep(const char* key, int value) {
  settings()->setIntegerForKey(key, value);
  settings()->flush();
}

engine::RenderView* view() { return engine::Director::getInstance()->getRenderView(); }

engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }

// Calls view() without a null check, so the caller must have made sure there is a window;
// fittedWindowScale does so before each call.
bool fits(int scale, engine::Size usable) {
  if (usable.width <= 0 || usable.height <= 0) return true;  // no display to fit
  engine::Size design = view()->getDesignResolutionSize();
  return design.width * scale / kPercent <= usable.width && design.height * scale / kPercent <= usable.height;
}

// The scale first, so that the window comes back to it from full screen.
void applyWindow() {
  if (engine::RenderView* window = view()) {
    // The fitted scale is for this display only; the chosen one in the store is not touched.
    window->setWindowScale(fittedWindowScale() / kPercent);
    window->setFullscreen(fullscreen());
  }
}

}  // namespace

int musicVolume() { return readInt(kMusicKey, kFullVolume, isVolume); }

int effectsVolume() { return readInt(kEffectsKey, kFullVolume, isVolume); }

bool fullscreen() { return settings()->getBoolForKey(kFullscreenKey, false); }

int windowScale() { return readInt(kScaleKey, kWindowScales[0], isScale); }

int fittedWindowScale() {
  int chosen = windowScale();
  engine::RenderView* window = view();
  engine::Size usable = window ? window->usableWindowSize() : engine::Size();
  if (!window || fits(chosen, usable)) return chosen;
  // Relies on kWindowScales rising, as the last scale that fits wins. With 200 chosen, a 960 x 640
  // design and 1500 x 1000 usable, 100 fits, then 150 (1440 x 960) replaces it. If none fits, the
  // smallest stays.
  int fitted = kWindowScales[0];
  for (int scale : kWindowScales) {
    if (scale < chosen && fits(scale, usable)) fitted = scale;
  }
  return fitted;
}

KeyMap keyMap() {
  KeyMap map;
  for (const ActionRow& row : actionRows()) {
    std::string key = settings()->getStringForKey(keyOf(row));
    // Binding onto the defaults keeps keys unique even when the store holds duplicates. With "J"
    // kept for both up and down, up first takes "J" and attack "W"; then down takes "J" and up
    // gets "S".
    if (!key.empty() && !map.bind(row.action, key)) reportBroken(keyOf(row), key, map.key(row.action));
  }
  return map;
}

std::string chosenLanguage() {
  std::string code = settings()->getStringForKey(kLanguageKey);
  if (code.empty() || texts::isLanguage(code)) return code;
  reportBroken(kLanguageKey, code, "the system's language");
  return "";
}

std::string languageOfSystem(const std::vector<std::string>& preferred) {
  // An empty list means the system named no language, which is a different case from naming only
  // ones the game lacks.
  if (preferred.empty()) return texts::kOwnLanguage;
  for (const std::string& code : preferred) {
    if (texts::isLanguage(code)) return code;
  }
  return texts::kLanguageForOthers;
}

void setMusicVolume(int percent) {
  keep(kMusicKey, std::clamp(percent, 0, kFullVolume));
  audio()->setMusicVolume(musicVolume() / kPercent);
}

void setEffectsVolume(int percent) {
  keep(kEffectsKey, std::clamp(percent, 0, kFullVolume));
  audio()->setEffectsVolume(effectsVolume() / kPercent);
}

void setFullscreen(bool fullscreen) {
  settings()->setBoolForKey(kFullscreenKey, fullscreen);
  settings()->flush();
  if (engine::RenderView* window = view()) window->setFullscreen(fullscreen);
}

void setWindowScale(int percent) {
  // Refused rather than clamped as the volumes are: only the listed sizes exist, and the kept
  // choice stays as it was.
  if (!isScale(percent)) return;
  keep(kScaleKey, percent);
  // Must follow keep, because fittedWindowScale reads the choice back from the store.
  if (engine::RenderView* window = view()) window->setWindowScale(fittedWindowScale() / kPercent);
}

void setKeyMap(const KeyMap& map) {
  // Every action is written, those on their default key too, and one flush covers them all.
  for (const ActionRow& row : actionRows()) settings()->setStringForKey(keyOf(row), map.key(row.action));
  settings()->flush();
}

void setLanguage(const std::string& code) {
  if (!texts::isLanguage(code)) return;
  settings()->setStringForKey(kLanguageKey, code);
  settings()->flush();
  texts::setLanguage(code);
}

void applyAtStartUp(bool windowChosen, const std::string& runLanguage, const std::string& systemLanguage) {
  audio()->setMusicVolume(musicVolume() / kPercent);
  audio()->setEffectsVolume(effectsVolume() / kPercent);
  if (!windowChosen) applyWindow();
  std::string chosen = chosenLanguage();
  // The language for this run comes first, then the kept one, then the system's. It goes to
  // texts::setLanguage directly, so a language given for one run does not replace the player's
  // kept choice.
  std::string language = !runLanguage.empty() ? runLanguage : !chosen.empty() ? chosen : systemLanguage;
  if (!language.empty()) texts::setLanguage(language);
}

}  // namespace options
