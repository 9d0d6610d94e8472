// The translations' template, made from the texts the game shows as `hero --check` reads them, so
// that what translators are given is what the validator holds each translation to.
#include <algorithm>
#include <map>
#include <optional>

#include "check/AssetCheck.h"
#include "engine/app/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/PoFile.h"
#include "rules/AssetFolders.h"
#include "texts/Languages.h"
#include "texts/PictureTexts.h"
#include "texts/Texts.h"
#include "texts/Translation.h"

namespace asset_check {

namespace {

constexpr const char* kHeader =
    "# The texts of the game for its translations, made from the game's own texts by\n"
    "# scripts/update-pot.sh: do not edit it by hand. A language's .po takes its new texts from it\n"
    "# (msgmerge, or a PO editor's update from a template).\n"
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: hero\\n\"\n"
    "\"Language: \\n\"\n"
    "\"MIME-Version: 1.0\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n";

struct Message {
  std::string context, text;
  std::vector<std::string> files;   // once each, in the order they show it
  std::vector<std::string> places;  // "file where"
};

// The translatable texts once each, in the order first shown.
std::vector<Message> messagesOf(const std::vector<ShownText>& shown) {
  std::vector<Message> messages;
  std::map<std::pair<std::string, std::string>, size_t> byText;
  for (const ShownText& text : shown) {
    if (!text.translated || !texts::isTranslatable(text.text)) continue;
    auto [at, added] = byText.emplace(std::make_pair(text.context, text.text), messages.size());
    if (added) messages.push_back({text.context, text.text, {}, {}});
    Message& message = messages[at->second];
    if (std::find(message.files.begin(), message.files.end(), text.file) == message.files.end()) {
      message.files.push_back(text.file);
    }
    message.places.push_back(text.file + (text.where.empty() ? "" : " " + text.where));
  }
  return messages;
}

std::string entryOf(const Message& message) {
  std::string entry = "\n";
  for (const std::string& place : message.places) entry += "#. " + place + "\n";
  for (const std::string& file : message.files) entry += "#: " + file + "\n";
  std::optional<std::vector<int>> arguments = texts::formatArguments(message.text);
  if (arguments && !arguments->empty()) entry += "#, c-format\n";
  if (!message.context.empty()) entry += engine::po::quoted("msgctxt", message.context);
  return entry + engine::po::quoted("msgid", message.text) + "msgstr \"\"\n";
}

}  // namespace

int writeTemplate(const std::string& assetRoot, std::FILE* out) {
  Report report;
  std::vector<ShownText> shown = collectShownTexts(assetRoot, report);
  engine::Director::destroy();
  for (const Problem& problem : report.problems()) std::fprintf(stderr, "%s\n", problem.line().c_str());
  std::string text = kHeader;
  for (const Message& message : messagesOf(shown)) text += entryOf(message);
  std::fputs(text.c_str(), out);
  std::fflush(out);
  return report.clean() ? 0 : 1;
}

namespace {

// A page shows a text on one line.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

int writePageTexts(const std::string& assetRoot, std::FILE* out) {
  engine::FileUtils::getInstance()->setAssetRoot(assetRoot);
  std::vector<std::string> originals(std::begin(texts::kPageTexts), std::end(texts::kPageTexts));
  originals.push_back(texts::kPicGameTitle);
  engine::json::Value translations = engine::json::Value::object();
  bool read = true;
  for (const texts::Language& language : texts::kLanguages) {
    if (!texts::isTranslation(language.code)) continue;
    engine::po::Catalog catalog;
    if (std::string problem = texts::readCatalog(language.code, catalog); !problem.empty()) {
      std::fprintf(stderr, "%s: %s\n", rules::translationFile(language.code).c_str(), problem.c_str());
      read = false;
      continue;
    }
    engine::json::Value& shown = translations[language.code] = engine::json::Value::object();
    for (const std::string& original : originals) {
      if (const std::string* translation = catalog.find(original)) shown[original] = oneLine(*translation);
    }
  }
  std::string script = "// The page's texts in each translation, made by hero --page-texts from the game's catalogs.\n"
                       "const kPageTexts = " + translations.dump() + ";\nconst kPageOwnLanguage = \"" +
                       texts::kOwnLanguage + "\", kPageLanguageForOthers = \"" + texts::kLanguageForOthers + "\";\n";
  std::fputs(script.c_str(), out);
  std::fflush(out);
  return read ? 0 : 1;
}

}  // namespace asset_check
