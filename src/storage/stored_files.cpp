#include "storage/stored_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tw {

namespace {

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes `text` to `path` and flushes it to disk; false on any failure.
bool writeDurably(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, text);
  while (ok && ::fsync(fd) != 0) {
    if (errno != EINTR) ok = false;
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}

// Makes the renames themselves durable. Some file systems cannot flush a
// directory; the files are in place either way, so this is best effort.
void flushDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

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

std::optional<std::string> readStoredFile(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::nullopt;
  const std::string path = storagePath(dir, name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> text;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    text.emplace();
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || text->size() + static_cast<std::size_t>(n) > kMaxStoredFileBytes) {
        text.reset();
        break;
      }
      if (n == 0) break;
      text->append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return text;
}

bool writeStoredFiles(const std::string& dir, const std::vector<StoredFile>& files) {
  if (dir.empty()) return false;
  std::vector<std::string> temporaries;
  for (const StoredFile& f : files) {
    temporaries.push_back(storagePath(dir, temporaryName(f.name)));
    if (!writeDurably(temporaries.back(), f.text)) {
      for (const std::string& t : temporaries) ::unlink(t.c_str());
      return false;
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (std::rename(temporaries[k].c_str(), storagePath(dir, files[k].name).c_str()) != 0) {
      // Nothing renamed yet: the old files are whole, drop the new ones.
      if (k == 0)
        for (const std::string& t : temporaries) ::unlink(t.c_str());
      return false;
    }
  }
  flushDirectory(dir);
  return true;
}

void removeStoredFile(const std::string& dir, std::string_view name) {
  if (!dir.empty()) ::unlink(storagePath(dir, name).c_str());
}

void settleTemporaries(const std::string& dir, const std::vector<std::string_view>& names) {
  if (dir.empty() || names.empty()) return;
  auto temporaryOf = [&](std::string_view name) { return storagePath(dir, temporaryName(name)); };
  bool renamingBegun = false;
  if (!isRegularFile(temporaryOf(names[0])))
    for (std::size_t k = 1; k < names.size(); ++k)
      renamingBegun |= isRegularFile(temporaryOf(names[k]));

  for (std::string_view name : names) {
    const std::string t = temporaryOf(name);
    if (!isRegularFile(t)) continue;
    if (renamingBegun) {
      std::rename(t.c_str(), storagePath(dir, name).c_str());
    } else {
      ::unlink(t.c_str());
    }
  }
  if (renamingBegun) flushDirectory(dir);
}

}  // namespace tw
