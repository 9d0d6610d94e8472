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
#include "engine/storage/PoFile.h"
#include "game/rules/AssetFolders.h"
#include "game/texts/Languages.h"
#include "tools/assetgen/Context.h"
#include "tools/assetgen/common/Text.h"

namespace {

// A folder that cannot be opened yields an empty list, not an error, so a source tree may lack
// some of the folders. Names come in the order the system returns them, unsorted.
std::vector<std::string> listFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      struct stat info {};
      // Skipping names with a leading dot also drops "." and "..". stat follows symbolic links, so
      // a link to a regular file is listed, while subfolders are left out and not descended into.
      if (name[0] != '.' && ::stat((folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        names.push_back(name);
      }
    }
    ::closedir(dir);
  }
  return names;
}

void copyHandWritten(const assetgen::Context& context) {
  std::vector<std::string> folders = rules::searchFolders();
  folders.push_back(rules::kTranslationFolder);
  for (const std::string& folder : folders) {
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
  size_t start = 0;
  // With "a,bc" the items start at 0 and 2; the last end is 4, so start becomes 5 and the loop
  // stops. The <= admits one empty item after a trailing comma or in an empty list, which matches
  // only an empty name.
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, name) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A translation's catalog and the context its copies of the pictures are painted in.
struct Translation {
  engine::po::Catalog catalog;
  assetgen::Context context;
};

// Every translation the game ships, read from the sources; false (said) when one does not read.
bool readTranslations(const assetgen::Context& context, std::vector<Translation>& out) {
  for (const texts::Language& language : texts::kLanguages) {
    if (!texts::isTranslation(language.code)) continue;
    std::string file = rules::translationFile(language.code), error;
    // The reference holds only until the next emplace_back, which may move the elements.
    Translation& translation = out.emplace_back();
    std::string text = context.readSource(file);
    if (text.empty() || !translation.catalog.parse(text, error)) {
      std::fprintf(stderr, "assetgen: %s/%s: %s\n", context.srcRoot.c_str(), file.c_str(),
                   text.empty() ? "missing or empty" : error.c_str());
      return false;
    }
    translation.context = context;
    translation.context.language = language.code;
  }
  // Catalog addresses are taken only once the vector has stopped growing; set inside the loop
  // above, they could dangle after a reallocation. The caller must not add to or copy the vector
  // afterwards either.
  for (Translation& translation : out) translation.context.catalog = &translation.catalog;
  return true;
}

// One run of a generator: for the game's own tree, or for a translation's copies.
struct Job {
  // Both pointers are borrowed: the registered generators, main's context and the translations
  // must outlive every job.
  const assetgen::NamedGenerator* generator;
  const assetgen::Context* context;
  std::string name;
};

bool chosen(const std::string& name, const std::string& only, const std::string& skip) {
  // An empty `only` admits every name, and `skip` wins when a name is in both lists.
  return (only.empty() || listed(only, name)) && !listed(skip, name);
}

// The generators chosen, each for the game's tree and, when it is translated, for each translation.
std::vector<Job> jobsOf(const assetgen::Context& context, const std::vector<Translation>& translations,
                        const std::string& only, const std::string& skip) {
  std::vector<Job> jobs;
  for (const assetgen::NamedGenerator& generator : assetgen::registeredGenerators()) {
    if (!chosen(generator.name, only, skip)) continue;
    jobs.push_back({&generator, &context, generator.name});
    if (!generator.translated) continue;
    for (const Translation& translation : translations) {
      // The "@" name only labels the timing line. Choosing goes by the plain generator name, so
      // --only and --skip take a generator together with its translated copies.
      jobs.push_back({&generator, &translation.context, generator.name + "@" + translation.context.language});
    }
  }
  return jobs;
}

}  // namespace

int main(int argc, char** argv) {
  assetgen::Context context;
  std::string only, skip;
  unsigned jobs = engine::usableCpus();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option needs a value, so a lone last argument is refused here and argv[++i] below stays
    // in range.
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
  copyHandWritten(context);
  std::vector<Translation> translations;
  if (!readTranslations(context, translations)) return 1;
  const std::vector<Job> work = jobsOf(context, translations, only, skip);
  std::atomic<size_t> next{0};
  std::mutex printing;
  auto worker = [&] {
    // The atomic increment hands each index to one worker. With 3 jobs and 2 workers, indexes 0 to
    // 2 are run, and 3 and 4 end the two loops.
    for (size_t i; (i = next++) < work.size();) {
      const Job& job = work[i];
      auto begun = std::chrono::steady_clock::now();
      if (job.context->language.empty()) {
        job.generator->run(*job.context);
      } else {
        // A named local lasts until run returns; a temporary would be destroyed before the
        // generator starts.
        assetgen::TranslationFamily latin;
        job.generator->run(*job.context);
      }
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
      // Taken after the time is measured, so waiting to print is not counted and generators run
      // unlocked.
      std::lock_guard<std::mutex> lock(printing);
      std::printf("assetgen: %-12s %.2f s\n", job.name.c_str(), seconds);
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < jobs; ++t) threads.emplace_back(worker);
  // The workers use main's locals by reference, so all must finish before the total is taken and
  // those locals go away.
  for (std::thread& t : threads) t.join();
  double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: wrote %s in %.2f s with %u worker%s\n", context.outRoot.c_str(), total, jobs,
              jobs == 1 ? "" : "s");
  return 0;
}
