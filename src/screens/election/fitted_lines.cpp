/*
 * Wraps texts to a width, remembers the result and draws from it. drawFitted() asks
 * FitCache::fit() for the lines, which measures through fitted() only when the text, font, size,
 * room, line limit or window scale is new. The size that fitting settled on travels with the
 * lines, so drawing uses the one they were measured at.
 */
#include "screens/election/fitted_lines.h"

#include <algorithm>

#include "screens/advisor/typing.h"

namespace tw {

namespace {

// Enough for every text of a screen at a few scales.
constexpr std::size_t kMostFitted = 512;

FittedText fitted(Canvas& canvas, const std::string& words, TextStyle style, double width,
                  int maxLines) {
  // Captures the style by reference, so each call measures at the size the loop below has reached.
  const auto wrapped = [&] {
    std::vector<std::string> lines;
    for (WrappedLine& l : wrapWords(words, width, [&](std::string_view s) {
           return canvas.textWidth(s, style.font, style.size);
         }))
      lines.push_back(std::move(l.text));
    return lines;
  };
  std::vector<std::string> lines = wrapped();
  // A text of size 12 is tried at 12, 11.5 and 11; one already at 11 or below keeps its size.
  while (static_cast<int>(lines.size()) > maxLines && style.size - 0.5 >= kBodySize) {
    style.size -= 0.5;
    lines = wrapped();
  }
  // Joins from the end, so earlier lines keep their breaks. The floor of 1 guarantees two lines to
  // join even for a limit of 0.
  while (static_cast<int>(lines.size()) > std::max(maxLines, 1)) {
    lines[lines.size() - 2] += " " + lines.back();
    lines.pop_back();
  }
  FittedText out;
  out.size = style.size;
  // An empty text still yields one line, which width() relies on when it reads the first width.
  if (lines.empty()) lines.emplace_back();
  for (std::string& line : lines) {
    out.widths.push_back(canvas.textWidth(line, style.font, style.size));
    out.lines.push_back(std::move(line));
  }
  return out;
}

}  // namespace

bool FittedText::fits(double room) const {
  for (double w : widths)
    if (w > room) return false;
  return true;
}

const FittedText& FitCache::fit(Canvas& canvas, const std::string& words, const TextStyle& style,
                                double width, int maxLines) {
  // Colour and alignment are left out because they do not affect the fitting.
  Key key{words, static_cast<int>(style.font), style.size, width, maxLines, canvas.window().scale};
  auto found = fitted_.find(key);
  if (found != fitted_.end()) return found->second;
  // Clearing ends every reference handed out before, so use a result before fitting another text.
  if (fitted_.size() >= kMostFitted) fitted_.clear();
  return fitted_.emplace(std::move(key), fitted(canvas, words, style, width, maxLines))
      .first->second;
}

double FitCache::width(Canvas& canvas, const std::string& words, Font font, double size) {
  TextStyle style;
  style.font = font;
  style.size = size;
  // Unbounded room: one line, as wide as it is.
  return fit(canvas, words, style, 1e9, 1).widths.front();
}

int drawFitted(Canvas& canvas, FitCache& cache, const std::string& words, Point at, TextStyle style,
               double width, double pitch, int maxLines, std::vector<DrawnLine>* record,
               bool centred) {
  const FittedText& text = cache.fit(canvas, words, style, width, maxLines);
  style.size = text.size;
  double y = at.y;
  // Three lines at a pitch of 10 start 10 above the point.
  if (centred) y -= pitch * (static_cast<double>(text.lines.size()) - 1) / 2;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    canvas.text(text.lines[i], {at.x, y}, style);
    if (record) record->push_back({text.lines[i], text.widths[i], width, style.size});
    y += pitch;
  }
  return static_cast<int>(text.lines.size());
}

}  // namespace tw
