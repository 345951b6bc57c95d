// The player's party colours as the theme of the screens.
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

}  // namespace tw
