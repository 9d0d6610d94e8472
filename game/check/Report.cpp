/*
 * Collects the problems the checks find, dropping repeats, and tests whether a picture can be
 * found and decoded. Problems keep the order in which they were first added.
 */
#include "check/Report.h"

#include <map>

#include "engine/platform/Image.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/storage/FileUtils.h"

namespace asset_check {

std::string Problem::line() const { return file + ": " + (where.empty() ? "" : where + ": ") + what; }

void Report::add(std::string file, std::string where, std::string what) {
  Problem problem{std::move(file), std::move(where), std::move(what)};
  // The whole printed line is the key, so the same trouble at another place in a file is kept.
  if (told_.insert(problem.line()).second) problems_.push_back(std::move(problem));
}

std::string treePath(const std::string& name) { return engine::FileUtils::getInstance()->treePath(name); }

std::string pictureProblem(const std::string& name) {
  if (name.empty()) return "no picture named";
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string full = files->fullPathForFilename(name);
  if (full.empty()) return "the picture \"" + name + "\" is not in the tree";
  // Tables name the same pictures many times over; each file is decoded once.
  static std::map<std::string, std::string> decoded;  // why not, "" when it does
  auto it = decoded.find(full);
  if (it == decoded.end()) {
    engine::Image image;
    std::string why;
    // A picture that decodes to no pixels counts as broken too. The outcome is kept by full path
    // until the program ends, so a file changed meanwhile is not read again.
    if (engine::decodeImageQuietly(files->getDataFromFile(full), image, why) && image.empty()) why = "no pixels";
    it = decoded.emplace(full, why).first;
  }
  return it->second.empty() ? "" : "the picture \"" + name + "\" does not decode (" + it->second + ")";
}

}  // namespace asset_check
