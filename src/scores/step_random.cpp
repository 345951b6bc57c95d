#include "scores/step_random.h"

#include <cmath>

namespace tw::scores {

namespace {
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

StepRandom::StepRandom(const Digest& seed) {
  bool allZero = true;
  for (int w = 0; w < 4; ++w) {
    s_[w] = 0;
    for (int b = 0; b < 8; ++b) s_[w] = (s_[w] << 8) | seed[static_cast<std::size_t>(8 * w + b)];
    allZero = allZero && s_[w] == 0;
  }
  // The one state the generator cannot leave.
  if (allZero) s_[0] = 1;
}

std::uint64_t StepRandom::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double StepRandom::uniform(double a, double b) {
  if (!(b > a)) return a;
  const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
  const double value = a + (b - a) * unit;
  return value < b ? value : std::nextafter(b, a);
}

int StepRandom::pick(int n) {
  if (n <= 1) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t m = (next() >> 32) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = (next() >> 32) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

}  // namespace tw::scores
