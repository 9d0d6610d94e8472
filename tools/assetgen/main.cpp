// Writes the whole asset tree: every picture, sprite sheet, tiled map and sound the game names,
// drawn and synthesised here, plus the hand-written files of assets/ copied into their folders.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Cpus.h"
#include "game/rules/AssetFolders.h"
#include "tools/assetgen/Context.h"

namespace {

// Gives the names of the regular files directly inside `folder`, in whatever order the system
// lists them. Names starting with a dot and subfolders are left out; a link to a file counts,
// because stat follows it. A folder that cannot be opened gives an empty list, not an error.
std::vector<std::string> listFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      struct stat info {};
      if (name[0] != '.' && ::stat((folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        names.push_back(name);
      }
    }
    ::closedir(dir);
  }
  return names;
}

// One relative path serves for both reading and writing, so a file keeps its folder and name in
// the output.
void copyHandWritten(const assetgen::Context& context) {
  for (const std::string& folder : rules::searchFolders()) {
    for (const std::string& name : listFiles(context.srcRoot + "/" + folder)) {
      std::string relative = folder + "/" + name;
      context.writeText(relative, context.readSource(relative));
    }
  }
}

int usage() {
  std::fprintf(stderr, "usage: assetgen --out DIR --src DIR [--only NAME,...] [--skip NAME,...] [--jobs N]\n");
  return 2;
}

// Whether `name` is one of the comma-separated names in `list`.
bool listed(const std::string& list, const std::string& name) {
  // Whole pieces are compared, so "effects-1" does not match "effects-1-9". For
  // "fonts,effects-1-9" the pieces start at 0 and 6; the next start, 18, is past the size of 17
  // and ends the loop.
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, name) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  assetgen::Context context;
  std::string only, skip;
  unsigned jobs = engine::usableCpus();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, so an argument in last place is refused before its name is looked
    // at.
    if (i + 1 >= argc) return usage();
    if (arg == "--out") context.outRoot = argv[++i];
    else if (arg == "--src") context.srcRoot = argv[++i];
    else if (arg == "--only") only = argv[++i];
    else if (arg == "--skip") skip = argv[++i];
    else if (arg == "--jobs") jobs = std::max(1, std::atoi(argv[++i]));
    else return usage();
  }
  if (context.outRoot.empty() || context.srcRoot.empty()) return usage();

  auto start = std::chrono::steady_clock::now();
  // Finishes before any worker starts, and is not affected by --only or --skip, which filter
  // generators alone.
  copyHandWritten(context);
  const auto& generators = assetgen::registeredGenerators();
  // The atomic increment hands an index to exactly one worker. Generators may overlap and finish
  // in any order, so none may rely on another's output.
  std::atomic<size_t> next{0};
  std::mutex printing;
  auto worker = [&] {
    for (size_t i; (i = next++) < generators.size();) {
      // --skip wins when a name is in both lists.
      if ((!only.empty() && !listed(only, generators[i].name)) || listed(skip, generators[i].name)) continue;
      auto begun = std::chrono::steady_clock::now();
      generators[i].run(context);
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
      std::lock_guard<std::mutex> lock(printing);
      std::printf("assetgen: %-12s %.2f s\n", generators[i].name.c_str(), seconds);
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < jobs; ++t) threads.emplace_back(worker);
  // The workers use this function's locals by reference, and destroying an unjoined thread would
  // terminate the program.
  for (std::thread& t : threads) t.join();
  double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: wrote %s in %.2f s with %u worker%s\n", context.outRoot.c_str(), total, jobs,
              jobs == 1 ? "" : "s");
  return 0;
}
