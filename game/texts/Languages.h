#pragma once
// The languages the game shows its texts in. Its own texts are Chinese; every other language is
// a translation of them in the asset tree (rules::translationFile), read as the game starts in
// it or the player chooses it.
#include <string>

namespace texts {

struct Language {
  const char* code;  // ISO 639, as the system names it
  const char* name;  // in its own words, as the options show it whatever the language shown
};

inline constexpr const char* kOwnLanguage = "zh";
inline constexpr Language kLanguages[] = {{"zh", "中文"}, {"en", "English"}};
// A player whose system asks for none of the languages above is shown this one.
inline constexpr const char* kLanguageForOthers = "en";

inline bool isLanguage(const std::string& code) {
  for (const Language& language : kLanguages) {
    if (code == language.code) return true;
  }
  return false;
}

inline bool isTranslation(const std::string& code) { return isLanguage(code) && code != kOwnLanguage; }

}  // namespace texts
