/*
 * Works on RGBA copies of a text's box, taken around its drawing, to tell which pixels its letters
 * touched and how readable they are. The indices from changedPixels are what changedShare looks up
 * in a later pair of copies, so all the copies must cover the same box. Alpha plays no part in
 * either comparison, and nothing is kept between calls.
 */
#include "platform/drawn_texts.h"

#include <algorithm>
#include <cstdlib>

#include "look/colours.h"

namespace tw {

namespace {
Colour unpack(std::uint32_t p) {
  // RGBA32: the bytes r, g, b, a in memory order.
  const auto* b = reinterpret_cast<const std::uint8_t*>(&p);
  return {b[0], b[1], b[2], b[3]};
}

// Whether two pixels differ by more than `by` in a channel.
bool differs(std::uint32_t p, std::uint32_t q, int by) {
  const Colour a = unpack(p), b = unpack(q);
  return std::abs(a.r - b.r) > by || std::abs(a.g - b.g) > by || std::abs(a.b - b.b) > by;
}

}  // namespace

double textContrast(Colour text, Colour behind) {
  return contrastRatio({text.r, text.g, text.b}, {behind.r, behind.g, behind.b});
}

Colour leastContrastingPixel(const std::vector<std::uint32_t>& pixels, Colour text) {
  if (pixels.empty()) return text;
  std::vector<std::pair<double, std::uint32_t>> ranked;
  ranked.reserve(pixels.size());
  for (std::uint32_t p : pixels) ranked.emplace_back(textContrast(text, unpack(p)), p);
  // With 200 pixels k is 20, so the 20 of least contrast are passed over; below 10 pixels k is 0
  // and the least itself is taken.
  const std::size_t k = ranked.size() / 10;
  std::nth_element(ranked.begin(), ranked.begin() + static_cast<long>(k), ranked.end());
  Colour c = unpack(ranked[k].second);
  c.a = 255;
  return c;
}

std::vector<std::size_t> changedPixels(const std::vector<std::uint32_t>& before,
                                       const std::vector<std::uint32_t>& after) {
  std::vector<std::size_t> at;
  if (before.size() != after.size()) return at;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // A channel going from 100 to 108 does not count, to 109 it does.
    if (differs(before[i], after[i], 8)) at.push_back(i);
  }
  return at;
}

double changedShare(const std::vector<std::uint32_t>& before,
                    const std::vector<std::uint32_t>& after, const std::vector<std::size_t>& at) {
  if (at.empty() || before.size() != after.size()) return 0;
  std::size_t changed = 0;
  constexpr int kRounding = 24;
  for (std::size_t i : at) {
    if (i < before.size() && differs(before[i], after[i], kRounding)) ++changed;
  }
  return static_cast<double>(changed) / static_cast<double>(at.size());
}

Colour blendOver(Colour over, Colour under) {
  const double a = over.a / 255.0;
  auto mix = [a](std::uint8_t o, std::uint8_t u) {
    // The cast truncates, so the added half rounds to nearest: 200 over 100 at alpha 51 gives 120.
    return static_cast<std::uint8_t>(o * a + u * (1 - a) + 0.5);
  };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

}  // namespace tw
