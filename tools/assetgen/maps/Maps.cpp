// The battle maps "map0.tmx" … "map63.tmx" and "level0.tmx" … "level30.tmx", built from the
// level design table and checked for playability before any of them is written.
#include <cstdio>
#include <cstdlib>

#include "game/rules/AssetFolders.h"
#include "tools/assetgen/Context.h"
#include "tools/assetgen/maps/Builder.h"
#include "tools/assetgen/maps/Design.h"
#include "tools/assetgen/maps/Playability.h"
#include "tools/assetgen/maps/TmxWriter.h"

namespace assetgen {

namespace {

const char kTable[] = "levels/levels.json";

// A broken level is a broken build: say every reason and stop without writing a map.
[[noreturn]] void fail(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
  std::fprintf(stderr, "assetgen: %zu problem(s) in the battle maps; fix %s\n", problems.size(), kTable);
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

void generateMaps(const Context& context) {
  std::vector<LevelDesign> levels;
  std::string error;
  if (!parseLevelTable(context.readSource(kTable), levels, error)) fail({std::string(kTable) + ": " + error});
  std::vector<TiledMap> maps;
  std::vector<std::string> problems;
  for (const LevelDesign& design : levels) {
    maps.push_back(buildMap(design));
    std::vector<std::string> found = checkPlayable(maps.back());
    problems.insert(problems.end(), found.begin(), found.end());
  }
  if (!problems.empty()) fail(problems);
  for (const TiledMap& map : maps) context.writeText(rules::assetPath(rules::kMapFolder, map.fileName), writeTmx(map));
}

}  // namespace

REGISTER_GENERATOR("maps", generateMaps);

}  // namespace assetgen
