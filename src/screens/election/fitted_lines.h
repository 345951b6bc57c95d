#pragma once
// Texts drawn at their own size and wrapped at spaces to a given width,
// never shrunk below the body size: a line too long for one line takes two
// (or as many as it is allowed). Wrapping measures every word, so a screen
// keeps what it fitted and measures again only for another text, room or
// window scale: a screen at rest measures nothing. Every line drawn can be
// recorded, so the tests can hold each one to the room it was given.
#include <map>
#include <string>
#include <tuple>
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

struct FittedText {
  std::vector<std::string> lines;
  std::vector<double> widths;
  double size = 0;
  // Whether every line keeps to its room.
  bool fits(double room) const;
};

class FitCache {
 public:
  // The lines of `words` at `style`'s size no wider than `width`: at most
  // `maxLines` of them where shrinking towards the body size gets there
  // (what still finds no room runs on along the last line).
  const FittedText& fit(Canvas& canvas, const std::string& words, const TextStyle& style,
                        double width, int maxLines);
  // A one-line text's width, measured once.
  double width(Canvas& canvas, const std::string& words, Font font, double size);

 private:
  using Key = std::tuple<std::string, int, double, double, int, double>;
  std::map<Key, FittedText> fitted_;
};

// Draws the lines of `words` as fitted from `at` down, `pitch` apart
// (centred on `at` as a block when `centred`), records them, and returns
// how many it drew.
int drawFitted(Canvas& canvas, FitCache& cache, const std::string& words, Point at, TextStyle style,
               double width, double pitch, int maxLines, std::vector<DrawnLine>* record,
               bool centred = false);

}  // namespace tw
