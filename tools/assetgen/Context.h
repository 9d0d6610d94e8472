#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::po {
class Catalog;
}

namespace assetgen {

// Where the generator reads hand-written sources and writes the asset tree.
struct Context {
  std::string outRoot;  // the asset tree, with the game's search folders (game/rules/AssetFolders.h)
  std::string srcRoot;  // the repository's assets/ folder
  // For a translation's copy of the pictures that carry texts: its language and catalog. Its
  // writes go to the translation's folders (rules::translatedFolder), and only those of the
  // pictures game/texts/PictureTexts.h lists; the others are the game's own.
  std::string language;
  const engine::po::Catalog* catalog = nullptr;

  // A text of game/texts/PictureTexts.h as this copy paints it: translated (in its context, when
  // it has one), or as it is.
  std::string text(const char* original, const char* context = "") const;

  // Writes `bytes` to outRoot/relativePath, creating folders; logs and returns false on failure.
  bool writeFile(const std::string& relativePath, const std::vector<uint8_t>& bytes) const;
  bool writeText(const std::string& relativePath, const std::string& text) const;
  std::string readSource(const std::string& relativePath) const;  // "" when missing
};

// A named piece of the tree. Generators register themselves at start-up and run in parallel,
// so each one writes only its own files and keeps no shared mutable state.
using Generator = std::function<void(const Context&)>;
// A generator of pictures that carry texts is `translated`: it runs once more for each
// translation, painting that translation's copies.
void registerGenerator(std::string name, Generator generator, bool translated = false);
struct Registration {
  Registration(std::string name, Generator generator, bool translated = false);
  // A table's generators, one per row: `registerAll` calls registerGenerator for each.
  explicit Registration(void (*registerAll)());
};
struct NamedGenerator {
  std::string name;
  Generator run;
  bool translated = false;
};
std::vector<NamedGenerator>& registeredGenerators();

}  // namespace assetgen

#define ASSETGEN_CONCAT_(a, b) a##b
#define ASSETGEN_CONCAT(a, b) ASSETGEN_CONCAT_(a, b)
#define REGISTER_GENERATOR(name, function) \
  static ::assetgen::Registration ASSETGEN_CONCAT(registration_, __LINE__)(name, function)
#define REGISTER_TRANSLATED_GENERATOR(name, function) \
  static ::assetgen::Registration ASSETGEN_CONCAT(registration_, __LINE__)(name, function, true)
#define REGISTER_GENERATORS(registerAll) \
  static ::assetgen::Registration ASSETGEN_CONCAT(registration_, __LINE__)(registerAll)
