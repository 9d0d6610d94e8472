/*
 * Runs the game binary through a shell in a child process and collects what it leaves behind.
 * start() builds the command line, reads the child's output from a pipe until it ends, waits for
 * the exit status and memory use, and then parses the trace file line by line. A start without a
 * folder makes a temporary one and goes through the overload that ties its life to the run.
 * assetTreeWith() builds an asset tree with one file replaced.
 */
#include "support/HeroRun.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

HeroRun HeroRun::start(const std::string& args, TempFolder folder, const std::string& launcher) {
  auto held = std::make_shared<const TempFolder>(std::move(folder));
  // The path is a string, which picks the overload below; held keeps the folder alive while the
  // binary runs.
  HeroRun run = start(args, held->path(), launcher);
  run.ownFolder = held;
  return run;
}

HeroRun HeroRun::start(const std::string& args, const std::string& dataDir, const std::string& launcher) {
  if (dataDir.empty()) return start(args, TempFolder("hero-e2e"), launcher);
  HeroRun run;
  run.dataDir = dataDir;
  std::string tracePath = run.dataDir + "/trace.jsonl";
  // The binary takes each option once: one that `args` names replaces the default.
  auto unless = [&args](const std::string& option, const std::string& value) {
    // The added spaces make this match whole words: --trace is found in "--trace out" but not in
    // "--tracer out".
    bool named = (" " + args + " ").find(" " + option + " ") != std::string::npos;
    return named ? std::string() : " " + option + " " + value;
  };
  // exec replaces the shell, so the status and memory use read below belong to the launched
  // command and not to sh.
  std::string command = "exec " + launcher + (launcher.empty() ? "" : " ") + HERO_BINARY + " --headless" +
                        unless("--assets", HERO_ASSET_DIR) + unless("--data-dir", run.dataDir) +
                        unless("--trace", tracePath) + " " + args + " 2>&1";
  int output[2];
  if (::pipe(output) != 0) return run;
  pid_t child = ::fork();
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(output[1]);
  // Reading to the end comes before the wait: a child that had filled the pipe would block, and
  // waiting for it would never return. The end can arrive because the parent has closed its own
  // write end.
  std::array<char, 4096> buffer;
  ssize_t n;
  while ((n = ::read(output[0], buffer.data(), buffer.size())) > 0) run.output.append(buffer.data(), n);
  ::close(output[0]);
  int raw = 0;
  struct rusage usage {};
  if (child > 0 && ::wait4(child, &raw, 0, &usage) == child) {
    // A binary ended by a signal has no exit code and gives -1, the same value as a run that never
    // started.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.peakKiB = usage.ru_maxrss;
  }
  std::ifstream in(tracePath);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
  }
  return run;
}

std::vector<nlohmann::json> HeroRun::events(const std::string& name) const {
  std::vector<nlohmann::json> found;
  for (const auto& event : trace) {
    if (event.value("event", "") == name) found.push_back(event);
  }
  return found;
}

std::string HeroRun::readData(const std::string& file) const { return readWholeFile(dataDir + "/" + file); }

std::string assetTreeWith(const TempFolder& into, const std::string& folder, const std::string& file,
                          const std::string& text) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(into.path()) / "assets", tree = HERO_ASSET_DIR;
  // This folder is a real one while its neighbours become links. Were it linked as a whole,
  // writing the file below would go through the link into the generated tree; for the same reason
  // the replaced file gets no link of its own.
  fs::create_directories(root / folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(tree)) {
    if (entry.path().filename() != folder) fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(tree / folder)) {
    if (entry.path().filename() != file) fs::create_symlink(entry.path(), root / folder / entry.path().filename());
  }
  std::ofstream(root / folder / file, std::ios::binary) << text;
  return root.string();
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
