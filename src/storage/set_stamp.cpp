#include "storage/set_stamp.h"

#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>

namespace tw {

namespace {

std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

std::uint64_t freshSetStamp() {
  std::uint64_t stamp = 0;
  // getentropy rather than getrandom: the browser build's C library has only it.
  if (::getentropy(&stamp, sizeof stamp) == 0) return stamp;
  // No entropy to be had: the clocks, the process and a count of the stamps
  // drawn still tell one save from another.
  static std::atomic<std::uint64_t> drawn{0};
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  return splitmix(static_cast<std::uint64_t>(wall) ^
                  splitmix(static_cast<std::uint64_t>(steady) ^
                           splitmix(static_cast<std::uint64_t>(::getpid()) ^ splitmix(++drawn))));
}

std::string encodeStamp(std::uint64_t stamp, long long offset) {
  return std::to_string(stamp + static_cast<std::uint64_t>(offset));
}

std::optional<std::uint64_t> decodeStamp(std::string_view text, long long offset) {
  std::uint64_t stored = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, stored);
  if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
  return stored - static_cast<std::uint64_t>(offset);
}

}  // namespace tw
