/*
 * Turns locale settings into a list of bare language codes, most wanted first. Each setting is cut
 * down to its language part, and the result joins the list unless it is empty or already there.
 * The desktop path gathers environment variables and hands them to a function that depends on
 * nothing else, while the browser path feeds SDL's locales through the same two helpers.
 */
#include "engine/platform/PreferredLanguages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#endif

namespace engine {

namespace {

// "zh_CN.UTF-8@stroke" reads "zh"; "" for what names no language.
std::string languageOf(const std::string& locale) {
  // Without a separator find_first_of gives npos, and substr then takes the whole string.
  std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool letters = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  return letters && code != "c" && code != "posix" ? code : "";
}

void addOnce(std::vector<std::string>& codes, const std::string& code) {
  if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

}  // namespace

std::vector<std::string> languagesFrom(const LocaleVariables& variables) {
  std::string locale = !variables.lcAll.empty()        ? variables.lcAll
                       : !variables.lcMessages.empty() ? variables.lcMessages
                                                       : variables.lang;
  std::vector<std::string> codes;
  if (languageOf(locale).empty()) return codes;  // the C locale: LANGUAGE is not looked at either
  // "de:fr" yields "de" from 0 and "fr" from 3, then start becomes 6 and passes the size of 5. An
  // empty list makes one pass, whose empty code addOnce drops.
  for (size_t start = 0; start <= variables.language.size();) {
    size_t colon = std::min(variables.language.find(':', start), variables.language.size());
    addOnce(codes, languageOf(variables.language.substr(start, colon - start)));
    start = colon + 1;
  }
  addOnce(codes, languageOf(locale));
  return codes;
}

std::vector<std::string> preferredLanguages() {
#ifdef __EMSCRIPTEN__
  std::vector<std::string> codes;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the array with an entry whose language is null.
    for (SDL_Locale* locale = locales; locale->language; ++locale) addOnce(codes, languageOf(locale->language));
    SDL_free(locales);
  }
  return codes;
#else
  auto variable = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  return languagesFrom({variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")});
#endif
}

}  // namespace engine
