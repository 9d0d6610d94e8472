// The game's fonts, copied into the tree from the Debian font packages the build depends on
// (fonts-dejavu-core, fonts-wqy-microhei), with their licences. Which name is drawn with which
// file is the game's rule (game/rules/Fonts.h); where Debian keeps the files is said here.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/rules/Fonts.h"
#include "tools/assetgen/Context.h"

namespace assetgen {

namespace {

const char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/";
const char kWenQuanYi[] = "/usr/share/fonts/truetype/wqy/";

struct Licence {
  const char* from;
  const char* file;
};
const Licence kLicences[] = {
    {"/usr/share/doc/fonts-dejavu-core/copyright", "LICENSE-dejavu.txt"},
    {"/usr/share/doc/fonts-wqy-microhei/copyright", "LICENSE-wqy-microhei.txt"},
};

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A font the game names but the build machine lacks is a broken build.
[[noreturn]] void fail(const std::string& path) {
  std::fprintf(stderr, "assetgen: cannot read %s; install the font packages (scripts/install-deps.sh)\n",
               path.c_str());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

void copy(const Context& context, const std::string& from, const std::string& file) {
  std::vector<uint8_t> bytes = readFile(from);
  if (bytes.empty()) fail(from);
  context.writeFile(rules::fontPath(file), bytes);
}

void shipFonts(const Context& context) {
  std::set<std::string> files;
  for (const rules::FontFace& face : rules::kFontFaces) files.insert(face.file);
  for (const std::string& file : files) copy(context, kDejaVu + file, file);
  copy(context, std::string(kWenQuanYi) + rules::kFallbackFontFile, rules::kFallbackFontFile);
  for (const Licence& licence : kLicences) copy(context, licence.from, licence.file);
}

}  // namespace

REGISTER_GENERATOR("fonts", shipFonts);

}  // namespace assetgen
