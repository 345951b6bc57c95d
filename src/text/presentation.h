#pragma once
// Presentation helpers that draw nothing: fitting the design to a display,
// number text, theme colours and the runs of a two-colour text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/core/campaign.h"

namespace tw {

inline constexpr double kDesignWidth = 960;
inline constexpr double kDesignHeight = 640;

// The window: the rectangle of the design space in which a display shows the
// screens' controls and texts, and its scale in pixels per design unit.
// Between 4:3 and 16:9 it fills the display. A narrower display shows the
// 4:3 window across its width, a wider one the 16:9 window across its
// height, centred; the display's rest shows the design plane around it,
// where only the screens' backgrounds reach.
struct VisibleWindow {
  double left = 0, top = 0, width = kDesignWidth, height = kDesignHeight;
  double scale = 1;
  // The part of the design plane that the whole display covers; the window
  // lies centred inside it.
  double displayLeft = 0, displayTop = 0, displayWidth = kDesignWidth,
         displayHeight = kDesignHeight;
};
VisibleWindow scDisplay(double pixelWidth, double pixelHeight);

// The narrowest and widest shapes (width / height) whose window fills the
// display.
inline constexpr double kNarrowestAspect = 4.0 / 3.0;
inline constexpr double kWidestAspect = 16.0 / 9.0;

// A number with thousands separators: whole numbers plainly, others with two
// decimals.
std::string scAddcomma(double value);

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};
struct Theme {
  Rgb c_theme[5];
  bool chosen = false;
};
// Copies the shades of party `selparty` into the theme; any other party
// leaves it unchanged.
void scColor(Theme& theme, const Campaign& c);
// Palette entry i (0..14) of the campaign.
Rgb paletteColour(const Campaign& c, int index);

// How far two colours stand apart to the eye, from 1 (the same) to 21 (black
// on white): the ratio of their relative luminances, each plus 0.05.
double contrastRatio(Rgb a, Rgb b);
// What a text needs against what lies behind it to read well.
inline constexpr double kReadableContrast = 4.5;

// Runs of a two-colour text: plain parts in the current colour, the first
// bracketed part in the first colour and later ones in the later colour.
enum class RunColour { Current, First, Later };
struct ColouredRun {
  std::string text;
  RunColour colour;
  friend bool operator==(const ColouredRun&, const ColouredRun&) = default;
};
std::vector<ColouredRun> splitColouredText(std::string_view text);

}  // namespace tw
