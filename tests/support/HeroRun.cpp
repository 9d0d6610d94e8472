#include "support/HeroRun.h"

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

HeroRun HeroRun::start(const std::string& args, const std::string& dataDir) {
  HeroRun run;
  run.dataDir = dataDir.empty() ? freshFolder() : dataDir;
  std::string tracePath = run.dataDir + "/trace.jsonl";
  std::string command = std::string(HERO_BINARY) + " --headless --assets " + HERO_ASSET_DIR + " --data-dir " +
                        run.dataDir + " --trace " + tracePath + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(tracePath);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line, nullptr, false));
  }
  return run;
}

std::string HeroRun::freshFolder() {
  char pattern[] = "/tmp/hero-e2e-XXXXXX";
  return ::mkdtemp(pattern);
}

std::vector<nlohmann::json> HeroRun::events(const std::string& name) const {
  std::vector<nlohmann::json> found;
  for (const auto& event : trace) {
    if (event.value("event", "") == name) found.push_back(event);
  }
  return found;
}

std::string HeroRun::readData(const std::string& file) const {
  std::ifstream in(dataDir + "/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
