#pragma once
#include <string>
#include <unordered_map>
#include <vector>

// Translations in gettext's PO format, read without the system's locale machinery, so that the
// files Poedit, Weblate or any PO tool writes are what a program loads: comments, flags,
// msgctxt, msgid, msgid_plural, msgstr and msgstr[N], strings continued on the next lines, and
// the C escapes. Obsolete entries ("#~") are skipped. The text must be UTF-8 (the header's
// charset says so when it says anything).
namespace engine::po {

struct Entry {
  std::string context;      // msgctxt; "" for none
  std::string id;           // msgid
  std::string translation;  // msgstr (msgstr[0] of a plural entry); "" when untranslated
  std::vector<std::string> flags;  // from "#," lines: "fuzzy", "c-format", ...
  int line = 0;             // of its msgid, for reports
  bool hasFlag(const std::string& flag) const;
  // Whether a program should show the translation: there is one, and it is not marked fuzzy
  // (a guess the translator has not confirmed).
  bool usable() const { return !translation.empty() && !hasFlag("fuzzy"); }
};

class Catalog {
 public:
  // False with `error` ("line N: what") when `text` is not a PO file; `*this` is then empty.
  bool parse(const std::string& text, std::string& error);
  // The usable translation of `id` in `context` ("" for none), or nullptr.
  const std::string* find(const std::string& id, const std::string& context = "") const;
  // The entry of `id` in `context`, usable or not; nullptr when there is none.
  const Entry* entry(const std::string& id, const std::string& context = "") const;
  // Every entry but the header, in the file's order.
  const std::vector<Entry>& entries() const { return entries_; }
  // The header entry's text ("Project-Id-Version: ...\n...").
  const std::string& header() const { return header_; }
  bool empty() const { return entries_.empty(); }

 private:
  // An entry's key: its context, gettext's EOT, and its id; the id alone without a context.
  static std::string keyOf(const std::string& id, const std::string& context);
  std::vector<Entry> entries_;
  std::string header_;
  std::unordered_map<std::string, size_t> byKey_;  // by context and id, as gettext keys them
};

// `text` as a PO string: quoted and escaped; a text of several lines is written as an empty
// first string and one string a line, each ending in its "\n", as gettext's tools write it.
// `keyword` ("msgid", "msgstr") leads the first line.
std::string quoted(const std::string& keyword, const std::string& text);

}  // namespace engine::po
