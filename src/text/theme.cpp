// The player's party colours as the theme of the screens, and how far two
// colours stand apart.
#include <algorithm>
#include <cmath>

#include "text/presentation.h"

namespace tw {
namespace {

constexpr int kPaletteSize = 15;
constexpr int kShadesPerParty = 5;

}  // namespace

Rgb paletteColour(const Campaign& c, int index) {
  if (index < 0 || index >= kPaletteSize) return Rgb{};
  return Rgb{c.c_[index][0], c.c_[index][1], c.c_[index][2]};
}

void scColor(Theme& theme, const Campaign& c) {
  const int p = c.selparty;
  if (p < 1 || p > 3) return;
  for (int i = 0; i < kShadesPerParty; ++i)
    theme.c_theme[i] = paletteColour(c, kShadesPerParty * (p - 1) + i);
  theme.chosen = true;
}

namespace {
// A colour's relative luminance: its sRGB channels made linear and weighed as the eye does.
double luminance(Rgb c) {
  auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
}  // namespace

double contrastRatio(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tw
