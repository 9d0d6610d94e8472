/*
 * Holds the language shown, its catalog and the refusals already logged in one state object, from
 * which every look-up is answered. setLanguage replaces that state and then has the search
 * folders, cached pictures, sheets and UI filter follow it. tr reads the state, and formatted
 * builds on tr: it compares the translation's arguments with the original's before substituted
 * puts the values in. formatArguments is the single judge of what reads as a format, and both
 * sameArguments and substituted rely on it.
 */
#include "texts/Translation.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/Limits.h"
#include "engine/base/Log.h"
#include "engine/platform/FontRenderer.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/PoFile.h"
#include "engine/ui/UiLoader.h"
#include "rules/AssetFolders.h"
#include "texts/Languages.h"
#include "texts/PictureTexts.h"

namespace texts {

namespace {

struct Shown {
  // The catalog counts only while this is a translation's code: for the game's own language tr
  // returns before looking there.
  std::string language = kOwnLanguage;
  engine::po::Catalog catalog;
  // Keyed by the Chinese original; setLanguage empties it, so each newly set catalog is reported
  // afresh.
  std::set<std::string> refusedFormats;  // translations told of once
};

Shown& shown() {
  static Shown state;
  return state;
}

// The pictures and the descriptions' texts of the language shown.
void showPictures(const std::string& code) {
  bool own = code == kOwnLanguage;
  // The folders change first, so that whatever is loaded again after the lines below is looked up
  // in the new ones.
  engine::FileUtils::getInstance()->setSearchPaths(own ? rules::searchFolders() : rules::searchFolders(code));
  for (const char* picture : kCaptionedPictures) engine::TextureCache::getInstance()->forget(picture);
  for (const CaptionedSheet& sheet : captionedSheets()) {
    engine::SpriteFrameCache::getInstance()->reloadSheet(sheet.plist, sheet.texture);
  }
  engine::ui::UiLoader::setTextFilter(own ? engine::ui::UiLoader::TextFilter() : tr);
}

}  // namespace

// The check by formatArguments is what lets the loop go without bounds tests: after it, a
// character follows every '%' and a '$' every number. "%2$s/%1$s" with {"a", "b"} takes index 1,
// then 0, and gives "b/a".
std::string substituted(const std::string& format, const std::vector<std::string>& arguments) {
  if (!formatArguments(format)) return format;
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    char c = format[++i];
    if (c == '%') {
      out += '%';
      continue;
    }
    size_t index = next++;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t dollar = format.find('$', i);
      index = std::stoul(format.substr(i, dollar - i)) - 1;
      i = dollar + 1;
    }
    if (index < arguments.size()) out += arguments[index];
  }
  return out;
}

std::string readCatalog(const std::string& code, engine::po::Catalog& catalog) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string path = files->fullPathForFilename(rules::translationFile(code)), text, error;
  if (path.empty()) return "missing";
  if (files->readFile(path, text, engine::limits::kMaxDocumentBytes) != engine::ReadStatus::Read) return "unreadable";
  return catalog.parse(text, error) ? "" : error;
}

const std::string& language() { return shown().language; }

bool setLanguage(const std::string& code) {
  Shown& state = shown();
  // Read into a local catalog, so the state keeps the old language until the outcome is known.
  engine::po::Catalog catalog;
  std::string problem = !isLanguage(code)      ? "no such language is shipped"
                        : code == kOwnLanguage ? ""
                                               : readCatalog(code, catalog);
  bool shownAsAsked = problem.empty();
  if (!shownAsAsked) {
    engine::log("%s: %s: the game's own texts are shown", rules::translationFile(code).c_str(), problem.c_str());
  }
  bool wasOwn = state.language == kOwnLanguage;
  state.language = shownAsAsked ? code : kOwnLanguage;
  state.catalog = std::move(catalog);
  state.refusedFormats.clear();
  // The game's own language over itself leaves the search folders as they were set.
  if (!wasOwn || state.language != kOwnLanguage) showPictures(state.language);
  return shownAsAsked;
}

// Returns a copy, which stays valid when setLanguage later replaces the catalog the pointer leads
// into.
std::string tr(const std::string& original) {
  const Shown& state = shown();
  if (state.language == kOwnLanguage) return original;
  const std::string* translation = state.catalog.find(original);
  return translation ? *translation : original;
}

// "%s %d" gives {1, 2}, "%2$s %1$s" gives {2, 1}, and "50%" gives nothing, as its '%' ends the
// text.
std::optional<std::vector<int>> formatArguments(const std::string& format) {
  std::vector<int> arguments;
  bool numbered = false, plain = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i >= format.size()) return std::nullopt;
    char c = format[i];
    if (c == '%') continue;
    int number = 0;
    if (std::isdigit(static_cast<unsigned char>(c)) && c != '0') {
      // Stopping once the number reaches 100 keeps a long run of digits from overflowing; the test
      // for more than 99 below then refuses it.
      while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])) && number < 100) {
        number = number * 10 + (format[i++] - '0');
      }
      if (i + 1 >= format.size() || format[i] != '$') return std::nullopt;
      c = format[++i];
      numbered = true;
    } else {
      number = static_cast<int>(arguments.size()) + 1;
      plain = true;
    }
    if ((c != 's' && c != 'd') || number > 99 || (numbered && plain)) return std::nullopt;
    arguments.push_back(number);
  }
  return arguments;
}

// Sorting drops the order and keeps the counts: "%2$s %1$s" matches "%s %s", both {1, 2}, while
// "%1$s %1$s" is {1, 1} and does not. Whether an argument is 's' or 'd' is not compared, since
// values arrive as text.
bool sameArguments(const std::string& original, const std::string& translation) {
  std::optional<std::vector<int>> wanted = formatArguments(original), given = formatArguments(translation);
  if (!wanted || !given) return false;
  std::sort(wanted->begin(), wanted->end());
  std::sort(given->begin(), given->end());
  return *wanted == *given;
}

std::string formatted(const std::string& format, const std::vector<std::string>& arguments) {
  std::string text = tr(format);
  if (text != format && !sameArguments(format, text)) {
    // insert reports true only for an original not yet in the set, which makes the log line appear
    // once.
    if (shown().refusedFormats.insert(format).second) {
      engine::log("the %s translation of \"%s\" does not take its arguments: the original is shown",
                  shown().language.c_str(), format.c_str());
    }
    text = format;
  }
  return substituted(text, arguments);
}

bool readsAlongLine(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// One ideograph is enough: "左Shift" is translatable, "★★★" and "→" are not.
bool isTranslatable(const std::string& text) {
  for (char32_t c : engine::decodeUtf8(text)) {
    bool ideograph = (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
    if (ideograph) return true;
  }
  return false;
}

}  // namespace texts
