#pragma once
#include <string>

namespace engine {

// A fingerprint of the files below `folder`: each file's path relative to it and its bytes, so
// trees that would give a run different files have different fingerprints, wherever they lie.
// Files are taken in the byte order of their paths and links are followed, so a copy, or a tree
// of links to it, has the same fingerprint on any machine. Each file counts by its size and the
// CRC-32 of its bytes (any change of up to four bytes in a row always shows). 16 hex digits.
std::string treeHash(const std::string& folder);

}  // namespace engine
