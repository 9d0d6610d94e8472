#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/AssetRoot.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr const char* kMarker = "ui/marker.json";

// A scratch folder; the test's working folder is put back afterwards.
class AssetRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    char resolved[PATH_MAX];
    ASSERT_NE(::realpath(scratch.path().c_str(), resolved), nullptr);
    root = resolved;
    ASSERT_NE(::getcwd(resolved, sizeof(resolved)), nullptr);
    previousFolder = resolved;
  }
  void TearDown() override {
    EXPECT_EQ(::chdir(previousFolder.c_str()), 0);
  }
  static void makeFolder(const std::string& folder) {
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
  }
  static void makeTree(const std::string& folder) {
    makeFolder(folder + "/ui");
    std::ofstream(folder + "/" + kMarker) << "{}";
  }
  TempFolder scratch{"hero-assetroot"};
  std::string root;  // the scratch folder with any links resolved, as the search gives paths
  std::string previousFolder;
};

}  // namespace

TEST_F(AssetRoot, FindsTheTreeOfEachLayoutAndPassesOverFoldersWithoutTheMarker) {
  struct Case {
    const char* layout;
    const char* binary;              // the binary's folder
    std::vector<const char*> trees;  // complete trees
    std::vector<const char*> empty;  // folders named like a tree, without the marker
    const char* expected;
  };
  // With the binary in build/game, its own assets folder lacks the marker, so the search goes on
  // to build/assets. When no tree is found, the answer is still the folder beside the binary,
  // though it does not exist.
  const Case cases[] = {
      {"beside the binary", "bin", {"bin/assets"}, {}, "bin/assets"},
      {"build tree", "build/game", {"build/assets"}, {"build/game/assets"}, "build/assets"},
      {"installed", "usr/bin", {"usr/share/hero"}, {"usr/bin/assets", "usr/assets"}, "usr/share/hero"},
      {"working folder", "opt/bin", {"assets"}, {}, "assets"},
      {"none: beside the binary", "lost/bin", {}, {"lost/assets"}, "lost/bin/assets"},
  };
  for (const Case& c : cases) {
    // Each layout in a folder of its own, which is also the working folder.
    std::string base = root + "/case" + std::to_string(&c - cases);
    makeFolder(base + "/" + c.binary);
    for (const char* tree : c.trees) makeTree(base + "/" + tree);
    for (const char* folder : c.empty) makeFolder(base + "/" + folder);
    ASSERT_EQ(::chdir(base.c_str()), 0);
    EXPECT_EQ(findAssetRoot({"", base + "/" + c.binary, "../share/hero", kMarker}), base + "/" + c.expected)
        << c.layout;
  }
}

TEST_F(AssetRoot, TheNamedFolderWinsOverEveryTreeFound) {
  makeTree(root + "/bin/assets");
  makeTree(root + "/share/hero");
  // The named folder is returned as given, although this test never creates it.
  EXPECT_EQ(findAssetRoot({"/elsewhere/tree", root + "/bin", "../share/hero", kMarker}), "/elsewhere/tree");
}
