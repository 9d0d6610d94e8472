// Fuzzes the translations' reader and the formats a translation fills in: each input is a PO
// file. One that reads must write back (through the writer the template uses) into a file that
// reads as the same entries; every translation the game would show must put its arguments in
// without reaching past them.
#include <cstdint>
#include <string>

#include "engine/storage/PoFile.h"
#include "texts/Translation.h"

namespace {

std::string written(const engine::po::Entry& entry) {
  std::string flags;
  for (const std::string& flag : entry.flags) flags += (flags.empty() ? "#, " : ", ") + flag;
  std::string text = "\n" + (flags.empty() ? "" : flags + "\n");
  if (!entry.context.empty()) text += engine::po::quoted("msgctxt", entry.context);
  return text + engine::po::quoted("msgid", entry.id) + engine::po::quoted("msgstr", entry.translation);
}

bool sameEntries(const engine::po::Catalog& a, const engine::po::Catalog& b) {
  if (a.entries().size() != b.entries().size()) return false;
  for (size_t i = 0; i < a.entries().size(); ++i) {
    const engine::po::Entry &x = a.entries()[i], &y = b.entries()[i];
    if (x.id != y.id || x.context != y.context || x.translation != y.translation || x.flags != y.flags) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::string text(reinterpret_cast<const char*>(bytes), size), error;
  engine::po::Catalog catalog;
  if (!catalog.parse(text, error)) return 0;
  std::string again = catalog.header().empty() ? "" : engine::po::quoted("msgid", "") +
                                                         engine::po::quoted("msgstr", catalog.header());
  for (const engine::po::Entry& entry : catalog.entries()) {
    again += written(entry);
    if (!entry.usable() || !texts::sameArguments(entry.id, entry.translation)) continue;
    std::vector<std::string> arguments(texts::formatArguments(entry.id)->size(), "x");
    texts::substituted(entry.translation, arguments);
  }
  engine::po::Catalog reread;
  if (!reread.parse(again, error) || !sameEntries(catalog, reread)) __builtin_trap();
  return 0;
}
