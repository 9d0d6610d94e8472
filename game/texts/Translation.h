#pragma once
// Every text a player sees is looked up here by its Chinese original, whether it comes from the
// code (Texts.h), a table, a UI description or a picture's caption: in the game's own language
// it is itself, in a translation it is the translation's entry for it (the original when the
// entry is missing or not confirmed). A translation is a gettext catalog in the asset tree,
// which translators edit with any PO tool.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/storage/PoFile.h"

namespace texts {

// Reads the catalog of the translation `code` from the asset tree (rules::translationFile): ""
// when it reads, otherwise why not ("missing", "unreadable", or the line that breaks it).
std::string readCatalog(const std::string& code, engine::po::Catalog& catalog);

// The language shown: "zh" or a translation's code (Languages.h).
const std::string& language();
// Shows `code` from now on: reads its catalog, puts its own pictures before the game's in the
// search folders and lets go of the cached pictures whose captions differ, and sends the UI
// descriptions' texts through the look-up. A language that is not shipped, or whose catalog
// cannot be read, leaves the game in its own language, said in one log line; false then. The
// game's own language asked for while it is shown changes nothing.
bool setLanguage(const std::string& code);

// `original` in the language shown.
std::string tr(const std::string& original);

// The arguments a format text takes, by the place each one stands in the text: "%s" and "%d"
// take the next argument, "%2$s" names the second; "%%" is a percent sign. Nothing when the
// text does not read as a format (a lone '%', another conversion, numbered and plain mixed).
std::optional<std::vector<int>> formatArguments(const std::string& format);
// Whether `translation` takes the same arguments as `original`, each as often.
bool sameArguments(const std::string& original, const std::string& translation);
// `format` with `arguments` put in where formatArguments reads them (an argument it lacks is put
// in as nothing); a text that does not read as a format, as it is.
std::string substituted(const std::string& format, const std::vector<std::string>& arguments);

// `format` (a Chinese original) in the language shown, with `arguments` put in. A translation
// whose arguments differ from the original's is not used (logged once).
std::string formatted(const std::string& format, const std::vector<std::string>& arguments);

// An argument as it is put in: a text as it is, a number in decimal.
template <class Argument>
std::string argument(const Argument& value) {
  if constexpr (std::is_arithmetic_v<Argument>) {
    return std::to_string(value);
  } else {
    return std::string(value);
  }
}

template <class... Arguments>
std::string format(const std::string& text, const Arguments&... arguments) {
  return formatted(text, {argument(arguments)...});
}

// Whether a text is written in letters that read along a line (it holds a Latin letter), not
// down a column of characters as Chinese may be.
bool readsAlongLine(const std::string& text);

// Whether a text is one a translation translates: it holds Chinese. Numbers, symbols and the
// Latin words the game shows as they are ("LV:") are the same in every language.
bool isTranslatable(const std::string& text);

}  // namespace texts
