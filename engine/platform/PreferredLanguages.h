#pragma once
#include <string>
#include <vector>

// The languages the user has asked the system for, most wanted first, as ISO 639 codes in lower
// case ("zh", "en"), each once. On the desktop they are read from the environment as gettext
// reads it: LANGUAGE (a list parted by ':') unless the locale of messages is "C" or "POSIX",
// then the locale itself (LC_ALL, else LC_MESSAGES, else LANG); in the browser they are the
// page's languages. None when nothing names a language (an unset, "C" or "POSIX" locale).
namespace engine {

std::vector<std::string> preferredLanguages();

// The same from given variables (empty or absent ones as unset), for the desktop's reading.
struct LocaleVariables {
  std::string language, lcAll, lcMessages, lang;
};
std::vector<std::string> languagesFrom(const LocaleVariables& variables);

}  // namespace engine
