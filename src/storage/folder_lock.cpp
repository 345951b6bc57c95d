#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/stored_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In a page the folder is the browser's for the page's address, shared by
// every tab of it: the page holds it with a Web Lock before the game starts
// (web/storage.js).
EM_JS(int, tenweeks_page_holds_folder, (),
      { return Module.storage && Module.storage.held && !Module.storage.held() ? 0 : 1; });
#endif

namespace tw {

FolderLock::FolderLock(const std::string& dir) {
#ifdef __EMSCRIPTEN__
  (void)dir;
  held_ = tenweeks_page_holds_folder() != 0;
#else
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
#endif
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tw
