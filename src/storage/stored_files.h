#pragma once
// The files of the storage area: a directory handed in by the caller and the
// game's fixed file names inside it. Nothing here touches any other path; an
// empty directory names no storage area, and every operation on it fails.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Our files are a few kilobytes; anything far larger is not one of them.
inline constexpr std::size_t kMaxStoredFileBytes = std::size_t{1} << 20;

std::string storagePath(const std::string& dir, std::string_view name);
// The temporary that a write of `name` goes through, beside it.
std::string temporaryName(std::string_view name);

// Whether `name` exists as a regular file.
bool storedFileExists(const std::string& dir, std::string_view name);

// The whole text of `name`, or nothing when it is missing, unreadable, not a
// regular file or larger than kMaxStoredFileBytes.
std::optional<std::string> readStoredFile(const std::string& dir, std::string_view name);

struct StoredFile {
  std::string_view name;
  std::string text;
};
// Writes every file in full to its temporary and flushes it to disk; only
// when all of them are written are they renamed over their real names, in
// the order given, and the directory is flushed. Returns false when that did
// not happen in full. A failure while writing leaves every real name as it
// was and removes the temporaries; a rename that fails part-way leaves the
// remaining temporaries for settleTemporaries to complete.
bool writeStoredFiles(const std::string& dir, const std::vector<StoredFile>& files);

void removeStoredFile(const std::string& dir, std::string_view name);

// Tidies up after a crash during writeStoredFiles of `names` (in the order
// they were written). If renaming had begun, that is when the first file's
// temporary is gone but a later one is still there, every temporary was
// already written in full, so the renames are completed. Otherwise the
// temporaries are removed and the real files stay as they were.
void settleTemporaries(const std::string& dir, const std::vector<std::string_view>& names);

}  // namespace tw
