// The tests' own temporary folders: where they are made, and that each goes, with all it holds,
// exactly when its last owner does (a test that passes leaves nothing behind).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(TempFolder, IsPrivateUnderTmpdirAndGoesWithAllItHolds) {
  TempFolder base("hero-base");
  ScopedEnvironment tmpdir("TMPDIR", base.path().c_str());
  std::string path;
  {
    TempFolder folder("hero-inner");
    path = folder.path();
    EXPECT_EQ(fs::path(path).parent_path(), base.path());
    EXPECT_EQ(fs::path(path).filename().string().rfind("hero-inner-", 0), 0u) << path;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    fs::create_directories(folder / "a/b");
    std::ofstream(folder / "a/b/save.json") << "{}";
    // A link to a folder outside goes as a link; what it points at stays.
    std::ofstream(base / "outside.txt") << "kept";
    fs::create_directory_symlink(base.path(), folder / "out");
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(base / "outside.txt"));
}

TEST(TempFolder, AnUnsetOrUnusableTmpdirMeansTmp) {
  for (const char* value : {static_cast<const char*>(nullptr), "", "/nonexistent/folder"}) {
    ScopedEnvironment tmpdir("TMPDIR", value);
    TempFolder folder("hero-fallback");
    EXPECT_EQ(fs::path(folder.path()).parent_path(), "/tmp") << (value ? value : "unset");
    EXPECT_TRUE(fs::is_directory(folder.path()));
  }
}

// HeroRun and the fixtures hand folders on; the one that holds a folder last removes it, once.
TEST(TempFolder, AFolderHandedOnGoesWithItsLastHolder) {
  std::optional<TempFolder> holder;
  std::string first;
  {
    TempFolder made("hero-moved");
    first = made.path();
    holder.emplace(std::move(made));
  }
  EXPECT_TRUE(fs::is_directory(first)) << "the folder it was handed from let go of nothing";
  TempFolder second("hero-moved");
  std::string secondPath = second.path();
  *holder = std::move(second);
  EXPECT_FALSE(fs::exists(first)) << "taking another folder lets go of its own";
  EXPECT_EQ(holder->path(), secondPath);
  holder.reset();
  EXPECT_FALSE(fs::exists(secondPath));
}
