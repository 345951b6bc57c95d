#pragma once
// A 64-bit fingerprint of a sequence of values, folded one value at a time:
// what a frame draws, call by call, so that two frames can be told apart
// without drawing or comparing their pixels.
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace tw {

class Fingerprint {
 public:
  void add(std::uint64_t v) {
    // splitmix64's finaliser spreads every bit of v over the word before
    // it is folded in, so nearby values (a turn of 0.004) never cancel out.
    v += 0x9E3779B97F4A7C15ull;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    v ^= v >> 31;
    value_ = std::rotl(value_ ^ v, 27) * 0x100000001B3ull + 0x52DCE729ull;
  }
  void add(std::int64_t v) { add(static_cast<std::uint64_t>(v)); }
  void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 0)); }
  // The builtin: the browser build's libc++ has no std::bit_cast.
  void add(double v) { add(__builtin_bit_cast(std::uint64_t, v)); }
  void add(std::string_view s) {
    add(static_cast<std::uint64_t>(s.size()));
    std::uint64_t word = 0;
    int filled = 0;
    for (unsigned char c : s) {
      word = (word << 8) | c;
      if (++filled == 8) {
        add(word);
        word = 0;
        filled = 0;
      }
    }
    if (filled > 0) add(word);
  }
  void add(Colour c) {
    add(static_cast<std::uint64_t>((c.r << 24) | (c.g << 16) | (c.b << 8) | c.a));
  }
  void add(Point p) {
    add(p.x);
    add(p.y);
  }
  void add(Rect r) {
    add(r.x);
    add(r.y);
    add(r.w);
    add(r.h);
  }
  void add(std::span<const Point> points) {
    add(static_cast<std::uint64_t>(points.size()));
    for (Point p : points) add(p);
  }

  // Several values at once.
  template <class... T>
  void addAll(const T&... values) {
    (add(values), ...);
  }

  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace tw
