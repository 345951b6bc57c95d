#include "screens/election/fitted_lines.h"

#include <algorithm>

#include "screens/advisor/typing.h"

namespace tw {

std::vector<std::string> fitLines(Canvas& canvas, const std::string& words, TextStyle& style,
                                  double width, int maxLines) {
  const auto wrapped = [&] {
    std::vector<std::string> lines;
    for (WrappedLine& l : wrapWords(words, width, [&](std::string_view s) {
           return canvas.textWidth(s, style.font, style.size);
         }))
      lines.push_back(std::move(l.text));
    return lines;
  };
  std::vector<std::string> lines = wrapped();
  while (static_cast<int>(lines.size()) > maxLines && style.size - 0.5 >= kBodySize) {
    style.size -= 0.5;
    lines = wrapped();
  }
  // What still finds no room runs on along the last line, wider than its
  // room but never over the line below.
  while (static_cast<int>(lines.size()) > std::max(maxLines, 1)) {
    lines[lines.size() - 2] += " " + lines.back();
    lines.pop_back();
  }
  return lines;
}

bool fitsIn(Canvas& canvas, const std::string& words, TextStyle style, double width, int maxLines) {
  for (const std::string& line : fitLines(canvas, words, style, width, maxLines))
    if (canvas.textWidth(line, style.font, style.size) > width) return false;
  return true;
}

int drawFitted(Canvas& canvas, const std::string& words, Point at, TextStyle style, double width,
               double pitch, int maxLines, std::vector<DrawnLine>* record, bool centred) {
  const std::vector<std::string> lines = fitLines(canvas, words, style, width, maxLines);
  double y = at.y;
  if (centred) y -= pitch * (static_cast<double>(lines.size()) - 1) / 2;
  for (const std::string& line : lines) {
    canvas.text(line, {at.x, y}, style);
    if (record)
      record->push_back({line, canvas.textWidth(line, style.font, style.size), width, style.size});
    y += pitch;
  }
  return static_cast<int>(lines.size());
}

}  // namespace tw
