#pragma once
// What a description of the screen says of every text a frame draws: where
// its letters landed, how large and in what colour, what it is read
// against, the box it must fit, the control it belongs to, and whether
// anything drawn after it changed its pixels. Kept by the canvas while a
// frame is described (Canvas::recordTexts); boxes in window pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace tw {

struct DrawnText {
  std::string text;
  Rect ink;           // the union of its line boxes as drawn
  Rect fit;           // the box it must stay inside
  double size = 0;    // the letters' size in pixels
  Colour colour;      // its own colour, its opacity blended over what it is read against
  Colour behind;      // its rim, or the pixels under it that stand out least from it
  std::string owner;  // the script name of the control or panel that drew it; empty: the screen
  bool decoration = false;  // a shadow under the same words drawn next
  bool veiled = false;      // a layer over the whole display was drawn after it
  double drawnOver = 0;     // the share of its letters' pixels that changed after it was drawn
  // While the frame is drawn: its box's pixels before it was drawn, then
  // just after (RGBA), and which of them its letters changed.
  std::vector<std::uint32_t> before, after;
  std::vector<std::size_t> letters;
};

// What a control or panel drew in a described frame: the design rectangle
// its drawing covered on the screen (display-wide layers left out).
struct DrawnObject {
  std::string name;  // its script name
  Rect box;
};

// Where a text was drawn over `before`, leaving `after`: the indices of the
// pixels its letters (and rim) changed.
std::vector<std::size_t> changedPixels(const std::vector<std::uint32_t>& before,
                                       const std::vector<std::uint32_t>& after);

// How far `text` stands out from `behind` (1..21).
double textContrast(Colour text, Colour behind);

// Of the pixels of a box (RGBA), the one that stands out least from `text`,
// leaving out the tenth that stand out least: a few stray pixels of a
// picture's edge do not decide, a background of one colour does.
Colour leastContrastingPixel(const std::vector<std::uint32_t>& pixels, Colour text);

// The share of the pixels at `at` that differ (by more than a rounding's
// worth in a channel) between two equal-sized copies of a box.
double changedShare(const std::vector<std::uint32_t>& before,
                    const std::vector<std::uint32_t>& after, const std::vector<std::size_t>& at);

// `over` at its alpha over the opaque `under`.
Colour blendOver(Colour over, Colour under);

}  // namespace tw
