#pragma once
// Texts drawn at their own size and wrapped at spaces to a given width,
// never shrunk below the body size: a line too long for one line takes two
// (or as many as it is allowed). Every line drawn can be recorded, so the
// tests can hold each one to the room it was given.
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace tw {

// The smallest size a text may be drawn at to fit.
inline constexpr double kBodySize = 11;

struct DrawnLine {
  std::string text;
  double width = 0;  // as drawn
  double room = 0;   // what it was given
  double size = 0;
};

// The lines of `words` at `style`'s size no wider than `width`: at most
// `maxLines` of them where shrinking towards the body size gets there; the
// size they take is left in `style`.
std::vector<std::string> fitLines(Canvas& canvas, const std::string& words, TextStyle& style,
                                  double width, int maxLines);

// Whether `words` fit in `maxLines` lines of `width` at `style`'s size or
// down to the body size.
bool fitsIn(Canvas& canvas, const std::string& words, TextStyle style, double width, int maxLines);

// Draws the lines of fitLines from `at` down, `pitch` apart (centred on `at`
// as a block when `centred`), records them, and returns how many it drew.
int drawFitted(Canvas& canvas, const std::string& words, Point at, TextStyle style, double width,
               double pitch, int maxLines, std::vector<DrawnLine>* record, bool centred = false);

}  // namespace tw
