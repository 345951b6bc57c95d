#pragma once
// Files named on a command line to be read (a script, a draw log): only a
// regular file, never waited on (a pipe is refused, not read), and never
// beyond a limit, so a name like /dev/zero or a folder cannot hang or
// swamp the program.
#include <cstdint>
#include <cstdio>
#include <string>

namespace tw::trace {

// A script is read whole; 64 MiB is far beyond any written by hand.
inline constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t{64} << 20;
// A draw log is read line by line; a campaign draws about 13 KB, so this
// holds some 80,000 campaigns.
inline constexpr std::uintmax_t kMaxDrawLogBytes = std::uintmax_t{1} << 30;

// Opens `path` for reading. Nothing, with `error` set to a line naming the
// file, when it cannot be opened, is not a regular file, or holds more than
// `limit` bytes.
std::FILE* openInputFile(const std::string& path, std::uintmax_t limit, std::string& error);
// The whole text of `path`, on the same terms; false with `error` set.
bool readInputFile(const std::string& path, std::uintmax_t limit, std::string& text,
                   std::string& error);

// Whether two names given for files of one run lead to the same file: the
// same regular file (through any link, hard or symbolic), or the same place
// for one that does not exist yet, a link that leads nowhere followed to
// where it leads (writing through it would create the file there). Devices
// and pipes (/dev/null, /dev/stdout) may well be named twice.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace tw::trace
