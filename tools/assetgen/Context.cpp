/*
 * Gives asset generators their texts, sources and output files, and keeps the list of registered
 * generators. With a language set, writeFile() sends captioned pictures to that translation's
 * folder and skips the rest, while text() depends on the catalog alone.
 */
#include "tools/assetgen/Context.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/storage/PoFile.h"
#include "game/rules/AssetFolders.h"
#include "game/texts/PictureTexts.h"

namespace assetgen {

namespace {
// mkdir makes one level at a time, so "out/a/b.png" makes "out", then "out/a". Starting at 1
// passes over an absolute path's leading slash. Results are ignored because existing folders fail
// too.
void makeParentFolders(const std::string& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
  }
}

// Matches a sheet by either of its files, so a translation gets plist and texture together.
bool carriesText(const std::string& name) {
  for (const char* picture : texts::kCaptionedPictures) {
    if (name == picture) return true;
  }
  for (const texts::CaptionedSheet& sheet : texts::captionedSheets()) {
    if (name == sheet.plist || name == sheet.texture) return true;
  }
  return false;
}

}  // namespace

std::string Context::text(const char* original, const char* context) const {
  const std::string* translation = catalog ? catalog->find(original, context) : nullptr;
  return translation ? *translation : original;
}

bool Context::writeFile(const std::string& relativePath, const std::vector<uint8_t>& bytes) const {
  std::string path = outRoot + "/" + relativePath;
  if (!language.empty()) {
    size_t slash = relativePath.rfind('/');
    std::string folder = relativePath.substr(0, slash), name = relativePath.substr(slash + 1);
    // A skipped file counts as success, so callers see false only for a failed write. Names
    // without a folder are skipped as well.
    if (slash == std::string::npos || !carriesText(name)) return true;
    path = outRoot + "/" + rules::translatedFolder(language, folder) + "/" + name;
  }
  makeParentFolders(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so it is caught here.
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool Context::writeText(const std::string& relativePath, const std::string& text) const {
  return writeFile(relativePath, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Context::readSource(const std::string& relativePath) const {
  std::ifstream in(srcRoot + "/" + relativePath, std::ios::binary);
  if (!in) return std::string();
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The function-local static is built on first call, so Registration objects in different source
// files can add to it during static initialization, whatever their order.
std::vector<NamedGenerator>& registeredGenerators() {
  static std::vector<NamedGenerator> generators;
  return generators;
}

void registerGenerator(std::string name, Generator generator, bool translated) {
  registeredGenerators().push_back({std::move(name), std::move(generator), translated});
}

Registration::Registration(std::string name, Generator generator, bool translated) {
  registerGenerator(std::move(name), std::move(generator), translated);
}

Registration::Registration(void (*registerAll)()) { registerAll(); }

}  // namespace assetgen
