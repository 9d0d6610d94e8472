#pragma once
#include <string>

namespace engine {

// Replaces the file at `path` with `data` so that a crash at any moment leaves either the old
// file or the new one: the bytes go to a temporary file beside it, created under a name no
// other writer uses and never through a link, are flushed to disk, and the temporary file is
// renamed over the old one. Returns false with `error` set to the errno of the step that failed
// when nothing was written; it logs nothing, its callers say what the file was for.
bool writeFileAtomically(const std::string& path, const std::string& data, int* error = nullptr);

// Removes what writers that died left behind in `folder`: temporary files of processes that no
// longer run. Another running writer's files are left alone.
void removeStaleTemporaries(const std::string& folder);

// Makes the renames and removals in the folder of `path` durable.
void syncFolderOf(const std::string& path);

// Renames whatever is at `path` to the first free "<path>.broken-N" (N from 1 to 999), never over
// an earlier copy: true with `keptAs` set, or true with it left empty when nothing was there;
// false with `error` set when it cannot. Logs nothing.
bool keepAside(const std::string& path, std::string& keptAs, int& error);

// Whether a temporary file of this process's writers ends this name (tests).
bool isTemporaryName(const std::string& name);

}  // namespace engine
