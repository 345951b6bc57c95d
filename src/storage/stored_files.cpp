/*
 * Reads, replaces and removes files in one storage folder through POSIX calls. writeStoredFiles
 * first puts every text on disk under a temporary name, then renames in list order and flushes the
 * folder, so a name does not come to point at a half-written file. Failures travel through errno,
 * which faultOf turns into a StorageFault, so errno must be read before another system call can
 * change it. An empty folder name means no storage: lookups find nothing and writes fail with
 * NoFolder.
 */
#include "storage/stored_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tw {

namespace {

// stat follows links, so a link to a regular file counts as one and a dangling link does not.
bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// open(2), again after a signal.
int openRetrying(const std::string& path, int flags, mode_t mode = 0) {
  // Any error other than EINTR stays in errno for the caller to read.
  for (;;) {
    const int fd = ::open(path.c_str(), flags, mode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

StorageFault faultOf(std::string_view name, int error) {
  return {std::string(name), reasonOf(error), error};
}

StorageFault notRegular(std::string_view name) {
  return {std::string(name), StorageReason::NotRegularFile, 0};
}

// write may take only part of the text, so the loop drops what was taken and goes on with the
// rest. On false, errno holds the reason; an empty text succeeds without a write.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 does not set errno, and the caller would report a stale value.
    if (n == 0) errno = ENOSPC;  // a write that makes no progress
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes `text` to the temporary `tempName` in `dir` and flushes it to disk;
// false with `fault` set on any failure. Whatever is not a regular file at
// that name (a pipe would block, a link would lead elsewhere) is refused.
bool writeDurably(const std::string& dir, std::string_view tempName, std::string_view text,
                  StorageFault& fault) {
  const std::string path = storagePath(dir, tempName);
  // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK makes a pipe without a reader fail
  // with ENXIO instead of waiting; the test below maps both to NotRegularFile.
  const int fd = openRetrying(
      path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    fault = errno == ELOOP || errno == ENXIO || errno == EISDIR ? notRegular(tempName)
                                                                : faultOf(tempName, errno);
    return false;
  }
  struct stat info {};
  // Opening can still succeed on a device, or on a pipe that has a reader, so the type is checked
  // on the descriptor itself.
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!ok) fault = notRegular(tempName);
  if (ok && !writeAll(fd, text)) {
    ok = false;
    fault = faultOf(tempName, errno);
  }
  // The data must be on disk before the caller renames: otherwise a crash could leave the final
  // name on a file whose contents never arrived.
  while (ok && ::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    ok = false;
    fault = faultOf(tempName, errno);
  }
  // close runs on every path that got this far, while `ok` keeps an earlier fault from being
  // overwritten. After EINTR it is not repeated, as the descriptor may already be released and its
  // number reused.
  if (::close(fd) != 0 && ok && errno != EINTR) {
    ok = false;
    fault = faultOf(tempName, errno);
  }
  return ok;
}

}  // namespace

StorageReason reasonOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return StorageReason::NoSpace;
    case EROFS:
      return StorageReason::ReadOnly;
    case EACCES:
    case EPERM:
      return StorageReason::Permission;
    case EISDIR:
    case ELOOP:
    case ENXIO:
    case ENODEV:
      return StorageReason::NotRegularFile;
    // readStoredFile handles ENOENT itself, as a missing file. When a temporary is being created,
    // ENOENT means that the folder is not there.
    case ENOENT:
    case ENOTDIR:
      return StorageReason::NoFolder;
    case EMFILE:
    case ENFILE:
      return StorageReason::TooManyFiles;
    case EIO:
      return StorageReason::InputOutput;
    default:
      return StorageReason::Other;
  }
}

// "saves" and "saves/" both give "saves/options.ini". An empty `dir` gives the bare name, which
// would resolve against the working directory, so callers test for it first.
std::string storagePath(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string temporaryName(std::string_view name) {
  return std::string(name) + ".tmp";
}

bool storedFileExists(const std::string& dir, std::string_view name) {
  return !dir.empty() && isRegularFile(storagePath(dir, name));
}

StoredName storedNameState(const std::string& dir, std::string_view name) {
  if (dir.empty()) return StoredName::Empty;
  const std::string path = storagePath(dir, name);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0)
    return S_ISREG(info.st_mode) ? StoredName::RegularFile : StoredName::Other;
  // lstat looks at the link itself: a dangling link is reported as Other, since something does
  // occupy the name.
  return ::lstat(path.c_str(), &info) == 0 ? StoredName::Other : StoredName::Empty;
}

StoredRead readStoredFile(const std::string& dir, std::string_view name) {
  StoredRead result;
  if (dir.empty()) return result;
  // Not blocking: opening a pipe for reading would wait for a writer.
  const int fd = openRetrying(storagePath(dir, name), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // A missing file is no fault: the result goes back with its initial status.
    if (errno != ENOENT) {
      result.status = StoredRead::Status::Failed;
      result.fault = faultOf(name, errno);
    }
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.status = StoredRead::Status::Failed;
    result.fault = faultOf(name, errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.status = StoredRead::Status::Failed;
    result.fault = notRegular(name);
  } else {
    result.status = StoredRead::Status::Read;
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.status = StoredRead::Status::Failed;
        result.fault = faultOf(name, errno);
        break;
      }
      if (n == 0) break;
      // Tested before appending, so the text never grows past the limit; a file of exactly
      // kMaxStoredFileBytes is still accepted.
      if (result.text.size() + static_cast<std::size_t>(n) > kMaxStoredFileBytes) {
        result.status = StoredRead::Status::TooLarge;
        break;
      }
      result.text.append(buffer, static_cast<std::size_t>(n));
    }
    // Drops the part read before an error or the size limit, so callers never see a truncated
    // text.
    if (!result.read()) result.text.clear();
  }
  ::close(fd);
  return result;
}

bool writeStoredFiles(const std::string& dir, const std::vector<StoredFile>& files,
                      StorageFault* fault) {
  StorageFault ignored;
  StorageFault& why = fault ? *fault : ignored;
  if (dir.empty()) {
    why = {"", StorageReason::NoFolder, ENOENT};
    return false;
  }
  std::vector<std::string> temporaries;
  for (const StoredFile& f : files) {
    // Listed before it is written, so the cleanup below also removes a temporary that was only
    // partly written.
    temporaries.push_back(temporaryName(f.name));
    if (!writeDurably(dir, temporaries.back(), f.text, why)) {
      for (const std::string& t : temporaries) removeStoredFile(dir, t);
      return false;
    }
  }
  // List order matters: scSavegame puts the main file first, and settleInterruptedSave takes a
  // missing main temporary beside remaining others as the sign that renaming had begun. Hence a
  // failure after the first rename leaves the other temporaries in place for it to complete the
  // set from.
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (!renameStoredFile(dir, temporaries[k], files[k].name)) {
      // errno is read before the removals below, which may overwrite it. EISDIR means that a
      // folder stands at the final name.
      why = errno == EISDIR ? notRegular(files[k].name) : faultOf(files[k].name, errno);
      // Nothing renamed yet: the old files are whole, drop the new ones.
      if (k == 0)
        for (const std::string& t : temporaries) removeStoredFile(dir, t);
      return false;
    }
  }
  flushStorageFolder(dir);
  return true;
}

void removeStoredFile(const std::string& dir, std::string_view name) {
  if (!dir.empty()) ::unlink(storagePath(dir, name).c_str());
}

bool renameStoredFile(const std::string& dir, std::string_view from, std::string_view to) {
  // rename replaces an existing target in one step, so a reader finds either the old file or the
  // new one.
  return !dir.empty() &&
         std::rename(storagePath(dir, from).c_str(), storagePath(dir, to).c_str()) == 0;
}

void clearTemporary(const std::string& dir, std::string_view name) {
  if (dir.empty()) return;
  // remove_all takes a link away, never what it leads to.
  std::error_code ignored;
  std::filesystem::remove_all(storagePath(dir, temporaryName(name)), ignored);
}

void flushStorageFolder(const std::string& dir) {
  // Some file systems cannot flush a directory; the files are in place
  // either way, so this is best effort.
  const int fd = openRetrying(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace tw
