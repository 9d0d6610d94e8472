#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Where the generator reads hand-written sources and writes the asset tree.
struct Context {
  std::string outRoot;  // the asset tree, with the game's search folders (game/rules/AssetFolders.h)
  std::string srcRoot;  // the repository's assets/ folder

  // Writes `bytes` to outRoot/relativePath, creating folders; logs and returns false on failure.
  bool writeFile(const std::string& relativePath, const std::vector<uint8_t>& bytes) const;
  bool writeText(const std::string& relativePath, const std::string& text) const;
  std::string readSource(const std::string& relativePath) const;  // "" when missing
};

// A named piece of the tree. Generators register themselves at start-up and run in parallel,
// so each one writes only its own files and keeps no shared mutable state.
using Generator = std::function<void(const Context&)>;
void registerGenerator(std::string name, Generator generator);
struct Registration {
  Registration(std::string name, Generator generator);
  // A table's generators, one per row: `registerAll` calls registerGenerator for each.
  explicit Registration(void (*registerAll)());
};
struct NamedGenerator {
  std::string name;
  Generator run;
};
std::vector<NamedGenerator>& registeredGenerators();

}  // namespace assetgen

#define ASSETGEN_CONCAT_(a, b) a##b
#define ASSETGEN_CONCAT(a, b) ASSETGEN_CONCAT_(a, b)
#define REGISTER_GENERATOR(name, function) \
  static ::assetgen::Registration ASSETGEN_CONCAT(registration_, __LINE__)(name, function)
#define REGISTER_GENERATORS(registerAll) \
  static ::assetgen::Registration ASSETGEN_CONCAT(registration_, __LINE__)(registerAll)
