#pragma once
// One game per data folder: the folder's lock file, "tenweeks.lock", held
// under an advisory lock while the game runs, which the system lets go of
// when the process ends, however it ends. A second game on the folder reads
// it but writes nothing there, so two games never write one set.
#include <string>

namespace tw {

inline constexpr const char* kLockFile = "tenweeks.lock";

class FolderLock {
 public:
  // Tries once to take the folder. A folder whose lock file cannot be made
  // at all (read-only, missing) is taken: there is no other game to yield
  // to that could write there either.
  explicit FolderLock(const std::string& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another game holds the folder.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = true;
};

}  // namespace tw
