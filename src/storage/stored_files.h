#pragma once
// The files of the storage area: a directory handed in by the caller and the
// game's fixed file names inside it. Nothing here touches any other path; an
// empty directory names no storage area, and every operation on it fails.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Our files are a few kilobytes; anything far larger is not one of them.
inline constexpr std::size_t kMaxStoredFileBytes = std::size_t{1} << 20;

std::string storagePath(const std::string& dir, std::string_view name);
// The temporary that a write of `name` goes through, beside it.
std::string temporaryName(std::string_view name);

// Why a file of the storage area could not be read or written. The reasons
// the player can do something about have their own kinds; the rest keep the
// system's error number.
enum class StorageReason {
  NoSpace,         // the disk or the quota is full
  ReadOnly,        // the file system is mounted read-only
  Permission,      // access denied
  NotRegularFile,  // a directory, a pipe, a device or a link loop stands there
  NoFolder,        // the storage folder is missing
  TooManyFiles,    // the process or the system has too many files open
  InputOutput,     // the device failed
  Other,
};
struct StorageFault {
  std::string file;  // the name inside the storage area
  StorageReason reason = StorageReason::Other;
  int error = 0;  // the system's error number, 0 when there is none
};
// The reason for a system error number.
StorageReason reasonOf(int error);

// Whether `name` exists as a regular file.
bool storedFileExists(const std::string& dir, std::string_view name);

// What stands at `name`: nothing, a regular file (a link to one counts as
// one), or anything else (a directory, a pipe, a device, a socket, a link
// that leads nowhere or round in a loop).
enum class StoredName { Empty, RegularFile, Other };
StoredName storedNameState(const std::string& dir, std::string_view name);

// What reading one file gave. Reading never blocks (a pipe is refused, not
// waited on) and retries a call a signal interrupted.
struct StoredRead {
  enum class Status {
    Read,      // `text` holds the whole file
    Missing,   // nothing stands at the name
    TooLarge,  // larger than kMaxStoredFileBytes: not one of our files
    Failed,    // could not be read; `fault` says why
  };
  Status status = Status::Missing;
  std::string text;
  StorageFault fault;
  bool read() const { return status == Status::Read; }
};
StoredRead readStoredFile(const std::string& dir, std::string_view name);

struct StoredFile {
  std::string_view name;
  std::string text;
};
// Writes every file in full to its temporary and flushes it to disk; only
// when all of them are written are they renamed over their real names, in
// the order given, and the directory is flushed. Returns true when that
// happened in full; otherwise false with `fault` set. A failure while
// writing leaves every real name as it was and removes the temporaries; a
// rename that fails part-way leaves the remaining temporaries for the next
// start to settle.
bool writeStoredFiles(const std::string& dir, const std::vector<StoredFile>& files,
                      StorageFault* fault = nullptr);

// Removes the file at `name`; a directory there stays.
void removeStoredFile(const std::string& dir, std::string_view name);
// Renames `from` over `to`; false when that failed.
bool renameStoredFile(const std::string& dir, std::string_view from, std::string_view to);
// Removes whatever stands at the temporary name of `name` (a file, a link,
// a pipe, a directory with its contents), so that the next write can create
// it afresh.
void clearTemporary(const std::string& dir, std::string_view name);
// Makes renames in `dir` durable, as far as the file system allows.
void flushStorageFolder(const std::string& dir);

}  // namespace tw
