#pragma once
// A two-colour text wrapped over several lines: its words are laid out left
// to right and a line breaks at a space once the next word would pass the
// width. Measuring is passed in, so the layout is worked out without drawing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tw {

// A stretch of one colour on one line.
struct PlacedRun {
  std::string text;
  Colour colour;
  double x = 0;  // from the text's left edge
  int line = 0;
};

struct WrappedText {
  std::vector<PlacedRun> runs;
  int lines = 0;
};

using MeasureText = std::function<double(std::string_view)>;

// Plain parts in `plain`, the first bracketed part in `first`, later ones in
// `later`. A word longer than the width gets a line of its own.
WrappedText wrapColoured(std::string_view text, Colour plain, Colour first, Colour later,
                         double width, const MeasureText& measure);

}  // namespace tw
