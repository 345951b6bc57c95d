/*
 * Opens regular files under a size limit and tells whether two names mean one file. openInputFile
 * checks type and size on the open descriptor before wrapping it in a stream; readInputFile builds
 * on it and counts the bytes again as they arrive. sameFile stands apart from both and works on
 * names alone, without opening anything.
 */
#include "trace/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tw::trace {

std::FILE* openInputFile(const std::string& path, std::uintmax_t limit, std::string& error) {
  int fd = -1;
  do {
    // Not blocking: opening a pipe for reading would wait for a writer.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  // fstat looks at the descriptor already open, so the file checked is the one read even if the
  // path changes meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "cannot read " + path + ": not a regular file";
    ::close(fd);
    return nullptr;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > limit) {
    error = "cannot read " + path + ": larger than " + std::to_string(limit >> 20) + " MiB";
    ::close(fd);
    return nullptr;
  }
  // Reads from here on wait as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // On success the stream owns the descriptor and fclose closes it; on failure it must be closed
  // here.
  std::FILE* file = ::fdopen(fd, "r");
  if (!file) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    ::close(fd);
  }
  return file;
}

bool readInputFile(const std::string& path, std::uintmax_t limit, std::string& text,
                   std::string& error) {
  std::FILE* file = openInputFile(path, limit, error);
  if (!file) return false;
  // A failed open leaves `text` untouched; a later failure leaves the part read so far.
  text.clear();
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    // A file that grows while it is read is held to the limit too.
    if (text.size() + n > limit) {
      error = "cannot read " + path + ": larger than " + std::to_string(limit >> 20) + " MiB";
      std::fclose(file);
      return false;
    }
    text.append(buffer, n);
  }
  const bool ok = !std::ferror(file);
  if (!ok) error = "cannot read " + path + ": " + std::strerror(errno);
  std::fclose(file);
  return ok;
}

bool sameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  struct stat sa {
  }, sb{};
  const bool hasA = ::stat(a.c_str(), &sa) == 0;
  const bool hasB = ::stat(b.c_str(), &sb) == 0;
  // Inode numbers repeat across devices, so both must match. stat follows symbolic links, so a
  // link and its target count as one file.
  if (hasA && hasB) return S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (hasA || hasB) return false;
  std::error_code ec;
  // Neither name exists yet, so the paths are compared: with an existing folder logs, "logs/./a"
  // and "logs/a" come out equal.
  const auto ca = std::filesystem::weakly_canonical(a, ec);
  if (ec) return a == b;
  const auto cb = std::filesystem::weakly_canonical(b, ec);
  return ec ? a == b : ca == cb;
}

}  // namespace tw::trace
