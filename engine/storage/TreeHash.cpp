/*
 * Lists a folder's regular files with size and CRC-32, folds such a list into one fingerprint, and
 * words the differences between two lists. The listing is sorted by path, and the other two steps
 * rely on that: the hash depends on the order of its records, and the comparison walks both lists
 * side by side. An unreadable file stays in the list with a marker size instead of dropping out.
 */
#include "engine/storage/TreeHash.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Deeper than any real tree; a link that loops stops here.
constexpr int kMaxDepth = 32;

// 64-bit FNV-1a over the files' records.
class Fnv64 {
 public:
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  void add(uint64_t value) {
    unsigned char bytes[8];
    // Lowest byte first by shifting, so the hash does not depend on the machine's byte order.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    add(bytes, sizeof(bytes));
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The regular files below `root`, as paths relative to it with '/' between folders.
std::vector<std::string> filesBelow(const fs::path& root) {
  std::vector<std::string> files;
  std::error_code error;
  auto options = fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
  for (fs::recursive_directory_iterator it(root, options, error), end; !error && it != end; it.increment(error)) {
    // Entries directly in the root have depth 0; a folder at depth 32 is still visited but not
    // entered.
    if (it.depth() >= kMaxDepth) it.disable_recursion_pending();
    std::error_code kind;
    // The error overload gives false instead of throwing, so a dangling link is skipped.
    if (it->is_regular_file(kind)) files.push_back(it->path().lexically_relative(root).generic_string());
  }
  // Directory iteration has no set order; sorting makes equal trees give equal lists.
  std::sort(files.begin(), files.end());
  return files;
}

// Size and CRC-32 of a file's bytes; false when it cannot be read to the end.
bool measure(const fs::path& file, std::vector<char>& buffer, uint64_t& size, uint32_t& crc) {
  std::ifstream in(file, std::ios::binary);
  size = 0;
  crc = static_cast<uint32_t>(crc32(0, Z_NULL, 0));
  // The last, short read sets eof and ends the loop after its bytes are counted. An empty file
  // reads zero bytes once and passes with size 0, while a file that cannot be opened never enters
  // the loop, so eof stays unset and the result is false.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    auto got = static_cast<size_t>(in.gcount());
    crc = static_cast<uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got)));
    size += got;
  }
  return in.eof() && !in.bad();
}

}  // namespace

std::vector<TreeFile> treeFiles(const std::string& folder) {
  fs::path root(folder);
  // One buffer of 1 MiB serves all the files.
  std::vector<char> buffer(1 << 20);
  std::vector<TreeFile> files;
  for (const std::string& name : filesBelow(root)) {
    TreeFile file{name, 0, 0};
    if (!measure(root / name, buffer, file.size, file.crc)) {
      // Set again because a read that broke off leaves partial values behind.
      file.size = UINT64_MAX;
      file.crc = 0;
    }
    files.push_back(std::move(file));
  }
  return files;
}

std::string treeHash(const std::vector<TreeFile>& files) {
  Fnv64 hash;
  for (const TreeFile& file : files) {
    // The NUL ends the path, so its last characters cannot run into the size that follows.
    hash.add(file.path.data(), file.path.size() + 1);  // with its terminating NUL, which no path holds
    hash.add(file.size);
    hash.add(file.crc);
  }
  // Sixteen digits, leading zeros included, and the terminating NUL.
  char text[17];
  std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash.value()));
  return text;
}

std::string treeHash(const std::string& folder) { return treeHash(treeFiles(folder)); }

std::string treeDifference(const std::vector<TreeFile>& recorded, const std::vector<TreeFile>& here, size_t listed) {
  std::vector<std::string> differences;
  auto a = recorded.begin(), b = here.begin();
  // Both lists are in path order: one walk pairs them up.
  while (a != recorded.end() || b != here.end()) {
    // The smaller path cannot occur later in the other list, so it is missing there. Recorded {a,
    // c} against {b, c} gives "a is not in this tree, this tree has b", and c is then compared by
    // content.
    if (b == here.end() || (a != recorded.end() && a->path < b->path)) {
      differences.push_back((a++)->path + " is not in this tree");
    } else if (a == recorded.end() || b->path < a->path) {
      differences.push_back("this tree has " + (b++)->path);
    } else {
      if (!(*a == *b)) differences.push_back(a->path + " differs");
      ++a, ++b;
    }
  }
  std::string text;
  for (size_t i = 0; i < differences.size() && i < listed; ++i) text += (i ? ", " : "") + differences[i];
  // Five differences with `listed` 3 show three and end in " and 2 more".
  if (differences.size() > listed) text += " and " + std::to_string(differences.size() - listed) + " more";
  return text;
}

}  // namespace engine
