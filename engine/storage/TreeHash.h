#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One file of a tree: its path relative to the tree with '/' between folders, its size and the
// CRC-32 of its bytes (size UINT64_MAX and CRC 0 when it cannot be read to the end).
struct TreeFile {
  std::string path;
  uint64_t size = 0;
  uint32_t crc = 0;
  bool operator==(const TreeFile& other) const { return path == other.path && size == other.size && crc == other.crc; }
};

// Every regular file below `folder`, in the byte order of their paths; links are followed, so a
// copy, or a tree of links to it, lists the same on any machine.
std::vector<TreeFile> treeFiles(const std::string& folder);

// A fingerprint of a tree's files: each file's path and bytes, so trees that would give a run
// different files have different fingerprints, wherever they lie. Each file counts by its size
// and CRC (any change of up to four bytes in a row always shows). 16 hex digits.
std::string treeHash(const std::vector<TreeFile>& files);
std::string treeHash(const std::string& folder);

// What tells two trees apart, for a person: "map/map12.tmx differs", "ui/a.json is not in this
// tree", "this tree has map/b.tmx", the first `listed` of them and how many more; "" when their
// files are the same. `recorded` is the other tree, `here` this one.
std::string treeDifference(const std::vector<TreeFile>& recorded, const std::vector<TreeFile>& here, size_t listed = 3);

}  // namespace engine
