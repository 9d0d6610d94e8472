#pragma once
#include <string>

namespace engine {

// Replaces the file at `path` with `data` so that a crash at any moment leaves either the old
// file or the new one: the bytes go to a temporary file beside it, are flushed to disk, and the
// temporary file is renamed over the old one. Returns false (and logs) when nothing was written.
bool writeFileAtomically(const std::string& path, const std::string& data);

}  // namespace engine
