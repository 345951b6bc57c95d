#pragma once
// Colours and the theme of the screens, with no SDL and no campaign: the platform draws
// with them, the text and the screens fill them.
#include <cstdint>

namespace tw {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// The five shades of the player's party that colour the screens once a party is chosen.
struct Theme {
  Rgb c_theme[5];
  bool chosen = false;
};

// How far two colours stand apart to the eye, from 1 (the same) to 21 (black
// on white): the ratio of their relative luminances, each plus 0.05.
double contrastRatio(Rgb a, Rgb b);
// What a text needs against what lies behind it to read well.
inline constexpr double kReadableContrast = 4.5;

}  // namespace tw
