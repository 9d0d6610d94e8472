/*
 * Reads the text of a PO translation catalogue into entries, and writes single fields back in the
 * same form. Catalog::parse hands each line to a Reader, which gathers one pending entry and, at a
 * blank line or the start of the next entry, checks it and moves it to the entry list, or to the
 * header when it has neither id nor context. Once all lines are in, the entries are indexed by id
 * and context for lookup. An error anywhere empties the whole catalogue, so a caller never sees
 * part of one.
 */
#include "engine/storage/PoFile.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine::po {

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string trimmed(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

std::string lowered(std::string text) {
  // tolower is undefined for negative values, which bytes of UTF-8 text are where char is signed;
  // hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// One escape after a backslash at text[i]; moves i past it. False for an escape C does not have.
bool readEscape(const std::string& text, size_t& i, std::string& out) {
  char c = text[i];
  // The two strings run in parallel: the place of a letter in kFrom is the place of its character
  // in kTo, so both must change together.
  static const std::string kFrom = "ntr\\\"'?abfv", kTo = "\n\t\r\\\"'?\a\b\f\v";
  if (size_t at = kFrom.find(c); at != std::string::npos) {
    out += kTo[at];
    ++i;
    return true;
  }
  if (c >= '0' && c <= '7') {
    int value = 0;
    // At most three octal digits are taken: "101" goes 1, 8, 65, which is 'A'. Three digits can
    // reach 511, so the value is cut to a byte.
    for (int digits = 0; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits) {
      value = value * 8 + (text[i++] - '0');
    }
    out += static_cast<char>(value & 0xFF);
    return true;
  }
  if (c == 'x' && i + 1 < text.size() && hexDigit(text[i + 1]) >= 0) {
    int value = 0;
    // Takes hex digits as long as they last. Masking at each step keeps the last two and prevents
    // overflow: "141" goes 0x1, 0x14, 0x41.
    for (++i; i < text.size() && hexDigit(text[i]) >= 0; ++i) value = (value * 16 + hexDigit(text[i])) & 0xFF;
    out += static_cast<char>(value);
    return true;
  }
  return false;
}

// A string literal that makes up the whole of `text` (blanks around it aside); nullopt with
// `error` when it is not one.
std::optional<std::string> readString(const std::string& text, std::string& error) {
  std::string body = trimmed(text);
  if (body.size() < 2 || body.front() != '"') {
    error = "a string in double quotes was expected";
    return std::nullopt;
  }
  std::string out;
  size_t i = 1;
  while (i < body.size() && body[i] != '"') {
    if (body[i] != '\\') {
      out += body[i++];
    } else if (++i >= body.size() || !readEscape(body, i, out)) {
      error = "unknown escape in a string";
      return std::nullopt;
    }
  }
  // The loop stops at the first unescaped quote or at the end, and that quote must be the last
  // character. For "ab" with its quotes, i is 3 and the size 4; an i equal to the size means no
  // closing quote was met.
  if (i + 1 != body.size()) {
    error = i >= body.size() ? "a string is not closed" : "text after a string";
    return std::nullopt;
  }
  return out;
}

enum class Field { None, Context, Id, IdPlural, Translation, OtherForm };

// An entry as its lines come in.
struct Pending {
  Entry entry;
  Field last = Field::None;
  bool hasId = false, hasTranslation = false, obsolete = false;
  std::vector<std::string> flags;
  // Flags or an obsolete mark alone count as a start, so flags with no entry after them are
  // reported rather than lost.
  bool started() const { return last != Field::None || !flags.empty() || obsolete; }
};

class Reader {
 public:
  explicit Reader(std::vector<Entry>& entries, std::string& header) : entries_(entries), header_(header) {}

  bool line(const std::string& text, int number, std::string& error) {
    number_ = number;
    if (trimmed(text).empty()) return finish(error);
    if (startsWith(text, "#~")) {
      // An obsolete entry may follow a live one without a blank line. Unless the live one is
      // finished first, the mark would fall on it and finish would drop it.
      if (pending_.last == Field::Translation || pending_.last == Field::OtherForm) {
        if (!finish(error)) return false;
      }
      pending_.obsolete = true;
      return true;
    }
    if (startsWith(text, "#,")) return flags(text.substr(2), error);
    if (text[0] == '#') return true;  // translators', extracted and reference comments
    if (trimmed(text)[0] == '"') return continuation(text, error);
    return keyword(text, error);
  }

  bool finish(std::string& error) {
    // The pending entry is taken and reset before any check, so each way out leaves a fresh one.
    // The reset is needed because a move leaves the bool members as they were.
    Pending done = std::move(pending_);
    pending_ = Pending();
    if (!done.started() || done.obsolete) return true;
    if (!done.hasId || !done.hasTranslation) {
      error = "line " + std::to_string(done.entry.line) + ": an entry needs both msgid and msgstr";
      return false;
    }
    done.entry.flags = std::move(done.flags);
    // An empty msgid marks the header only when there is no context; with one it is an ordinary
    // entry.
    if (done.entry.id.empty() && done.entry.context.empty()) return takeHeader(done.entry.translation, error);
    entries_.push_back(std::move(done.entry));
    return true;
  }

 private:
  bool fail(std::string& error, const std::string& what) {
    error = "line " + std::to_string(number_) + ": " + what;
    return false;
  }

  bool flags(const std::string& list, std::string& error) {
    // Flags stand above their entry, so after a translation they belong to the next one.
    if (pending_.last == Field::Translation || pending_.last == Field::OtherForm) {
      if (!finish(error)) return false;
    }
    for (size_t start = 0; start <= list.size();) {
      // With no comma left, the end of the list stands in for it: " fuzzy, c-format" gives "fuzzy"
      // up to 6, then "c-format" up to 16, and start becomes 17, which ends the loop.
      size_t comma = std::min(list.find(',', start), list.size());
      std::string flag = trimmed(list.substr(start, comma - start));
      if (!flag.empty()) pending_.flags.push_back(flag);
      start = comma + 1;
    }
    return true;
  }

  bool continuation(const std::string& text, std::string& error) {
    if (pending_.obsolete) return true;
    if (pending_.last == Field::None) return fail(error, "a string that belongs to no keyword");
    std::string why;
    std::optional<std::string> more = readString(text, why);
    if (!more) return fail(error, why);
    // Text of a plural id or a further plural form has no field to go to; it is still checked as a
    // string, then dropped.
    if (std::string* field = fieldText(pending_.last)) *field += *more;
    return true;
  }

  bool keyword(const std::string& text, std::string& error) {
    size_t space = text.find_first_of(" \t");
    std::string name = text.substr(0, space);
    std::optional<Field> field = fieldNamed(name);
    if (!field) return fail(error, "unknown keyword \"" + name.substr(0, 40) + "\"");
    // msgctxt opens an entry, and so does msgid unless it follows its msgctxt. Entries therefore
    // need no blank line between them.
    bool startsEntry = *field == Field::Context || (*field == Field::Id && pending_.last != Field::Context);
    if (startsEntry && (pending_.last != Field::None || pending_.obsolete) && !finish(error)) return false;
    // Reached when a line such as msgstr follows an obsolete mark without opening an entry; it is
    // dropped unread.
    if (pending_.obsolete) return true;
    std::string why;
    std::optional<std::string> value = readString(space == std::string::npos ? "" : text.substr(space), why);
    if (!value) return fail(error, why);
    return take(*field, *value, error);
  }

  bool take(Field field, const std::string& value, std::string& error) {
    // "msgstr" and "msgstr[0]" are the same field, so an entry with both is refused too.
    bool repeated = (field == Field::Id && pending_.hasId) || (field == Field::Translation && pending_.hasTranslation);
    if (repeated) return fail(error, "a second " + std::string(field == Field::Id ? "msgid" : "msgstr") + " in one entry");
    if ((field == Field::Translation || field == Field::OtherForm || field == Field::IdPlural) && !pending_.hasId) {
      return fail(error, "a translation before its msgid");
    }
    if (field == Field::Id) {
      pending_.hasId = true;
      // Errors about a whole entry name the line of its msgid, not the line where the fault came
      // to light.
      pending_.entry.line = number_;
    }
    if (field == Field::Translation) pending_.hasTranslation = true;
    pending_.last = field;
    if (std::string* target = fieldText(field)) *target = value;
    return true;
  }

  std::optional<Field> fieldNamed(const std::string& name) {
    if (name == "msgctxt") return Field::Context;
    if (name == "msgid") return Field::Id;
    if (name == "msgid_plural") return Field::IdPlural;
    if (name == "msgstr" || name == "msgstr[0]") return Field::Translation;
    // The size test demands at least one digit: "msgstr[1]" has 9 characters, "msgstr[]" only 8,
    // and all_of would accept its empty range.
    if (startsWith(name, "msgstr[") && name.back() == ']' && name.size() > 8 &&
        std::all_of(name.begin() + 7, name.end() - 1, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      return Field::OtherForm;
    }
    return std::nullopt;
  }

  // Where a field's text goes; the plural's forms beyond the first are read and let go.
  std::string* fieldText(Field field) {
    switch (field) {
      case Field::Context: return &pending_.entry.context;
      case Field::Id: return &pending_.entry.id;
      case Field::Translation: return &pending_.entry.translation;
      default: return nullptr;
    }
  }

  bool takeHeader(const std::string& text, std::string& error) {
    header_ = text;
    size_t at = lowered(text).find("charset=");
    if (at == std::string::npos) return true;
    // Takes what follows the 8 characters of "charset=" up to the line's end: in "charset=UTF-8"
    // and a line feed, at is 0 and the break at 13, which leaves 5. The value "charset" is the
    // placeholder of an unfilled template and is let through.
    std::string charset = lowered(trimmed(text.substr(at + 8, text.find('\n', at) - at - 8)));
    if (charset == "utf-8" || charset == "utf8" || charset == "charset") return true;
    error = "the header's charset is " + charset.substr(0, 40) + "; only UTF-8 is read";
    return false;
  }

  std::vector<Entry>& entries_;
  std::string& header_;
  Pending pending_;
  int number_ = 0;
};

}  // namespace

bool Entry::hasFlag(const std::string& flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

bool Catalog::parse(const std::string& text, std::string& error) {
  entries_.clear();
  header_.clear();
  byKey_.clear();
  Reader reader(entries_, header_);
  size_t start = startsWith(text, "\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark some editors write
  bool ok = true;
  // The bound includes text.size(), so text that ends in a line feed yields one more, empty line,
  // which does no harm. The finish after the loop closes an entry that ends without a blank line.
  for (int number = 1; ok && start <= text.size(); ++number) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ok = reader.line(line, number, error);
    start = end + 1;
  }
  ok = ok && reader.finish(error);
  for (size_t i = 0; ok && i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    // emplace does not replace an existing key, so a duplicate shows as false. The index holds
    // positions in entries_ rather than pointers.
    if (!byKey_.emplace(keyOf(entry.id, entry.context), i).second) {
      error = "line " + std::to_string(entry.line) + ": a second entry for the same msgid";
      ok = false;
    }
  }
  if (!ok) {
    entries_.clear();
    header_.clear();
    byKey_.clear();
  }
  return ok;
}

std::string Catalog::keyOf(const std::string& id, const std::string& context) {
  // The separator keeps pairs apart: without it, context "ab" with id "c" and context "a" with id
  // "bc" would share a key. An empty context counts as none.
  return context.empty() ? id : context + '\x04' + id;
}

const Entry* Catalog::entry(const std::string& id, const std::string& context) const {
  auto it = byKey_.find(keyOf(id, context));
  // The pointer leads into entries_ and is good only until the next parse.
  return it == byKey_.end() ? nullptr : &entries_[it->second];
}

const std::string* Catalog::find(const std::string& id, const std::string& context) const {
  const Entry* found = entry(id, context);
  // Null covers both an unknown id and an entry that is not usable(); entry() tells the two apart.
  return found && found->usable() ? &found->translation : nullptr;
}

namespace {

std::string escaped(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        // Always three octal digits, the most readEscape takes, so a digit that follows in the
        // text is not drawn in: byte 1 before '7' becomes \0017. Bytes from 0x20 up, UTF-8
        // included, pass unchanged.
        if (c < 0x20) {
          static const char kOctal[] = "01234567";
          out += '\\';
          out += kOctal[(c >> 6) & 7];
          out += kOctal[(c >> 3) & 7];
          out += kOctal[c & 7];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

}  // namespace

std::string quoted(const std::string& keyword, const std::string& text) {
  size_t firstBreak = text.find('\n');
  // Text without a line feed, or with one only at its very end, stays on one line; empty text ends
  // here too, so size() - 1 below cannot wrap.
  if (firstBreak == std::string::npos || firstBreak + 1 == text.size()) {
    return keyword + " \"" + escaped(text) + "\"\n";
  }
  std::string out = keyword + " \"\"\n";
  for (size_t start = 0; start < text.size();) {
    // Each piece keeps its line feed. For "a", a line feed and "b", the first end is 2; then no
    // break is found and the end is 3, the size. The reader joins the pieces again as
    // continuations of the empty first string.
    size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    out += "\"" + escaped(text.substr(start, end - start)) + "\"\n";
    start = end;
  }
  return out;
}

}  // namespace engine::po
