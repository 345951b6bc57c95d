#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/stored_files.h"

namespace tw {

FolderLock::FolderLock(const std::string& dir) {
  if (dir.empty()) return;
  do {
    fd_ = ::open(storagePath(dir, kLockFile).c_str(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return;
  int taken = -1;
  do {
    taken = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  // Only another holder says no; a file system without locks lets us be.
  held_ = taken == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tw
