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

namespace {

// Where a name leads: its symbolic links followed, also the last one when
// it leads nowhere, to a path without links. A loop stays where it stands.
std::filesystem::path whereItLeads(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path at = fs::absolute(name, ec);
  if (ec) return name;
  // As many links as the system itself follows before it gives up.
  for (int hops = 0; hops < 40; ++hops) {
    if (!fs::is_symlink(fs::symlink_status(at, ec))) break;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) break;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  const fs::path canonical = fs::weakly_canonical(at, ec);
  return ec ? at.lexically_normal() : canonical;
}

}  // namespace

bool sameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  struct stat sa {
  }, sb{};
  const bool hasA = ::stat(a.c_str(), &sa) == 0;
  const bool hasB = ::stat(b.c_str(), &sb) == 0;
  if (hasA && hasB) return S_ISREG(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  if (hasA || hasB) return false;
  return whereItLeads(a) == whereItLeads(b);
}

}  // namespace tw::trace
