/*
 * Counts and cuts UTF-8 text by code point, and breaks it into lines for a given width. Nothing is
 * kept between calls, and firstCharacters returns a view into the caller's text, so that text must
 * outlive the result.
 */
#include "screens/advisor/typing.h"

#include "look/line_breaks.h"

namespace tw {

namespace {
bool continuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

int characterCount(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if (!continuationByte(c)) ++n;
  return n;
}

std::string_view firstCharacters(std::string_view utf8, int n) {
  // For "a±b" and n = 2 the loop counts 'a' and the first byte of '±', skips its second byte and
  // stops at 'b' (i = 3), so a character is never cut in half.
  if (n <= 0) return utf8.substr(0, 0);
  int seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (continuationByte(utf8[i])) continue;
    if (seen == n) return utf8.substr(0, i);
    ++seen;
  }
  return utf8;
}

std::vector<WrappedLine> wrapWords(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measure) {
  std::vector<WrappedLine> lines;
  auto push = [&](std::size_t from, std::size_t to) {
    lines.push_back(
        {std::string(text.substr(from, to - from)), characterCount(text.substr(0, from))});
  };
  std::size_t paragraph = 0;
  while (true) {
    const std::size_t newline = text.find('\n', paragraph);
    const std::size_t paragraphEnd = newline == std::string_view::npos ? text.size() : newline;
    // Cut at the paragraph's end but not at its start, so the positions wordEnd gives are
    // positions in the whole text too.
    const std::string_view paragraphText = text.substr(0, paragraphEnd);
    auto wordEnd = [&](std::size_t from) { return tw::wordEnd(paragraphText, from); };
    std::size_t lineStart = paragraph;
    while (true) {
      // A line holds at least one word, then as many more as fit.
      std::size_t end = wordEnd(lineStart);
      while (end < paragraphEnd) {
        const std::size_t longer = wordEnd(end + 1);
        if (measure(text.substr(lineStart, longer - lineStart)) > width) break;
        end = longer;
      }
      push(lineStart, end);
      if (end >= paragraphEnd) break;
      lineStart = end + 1;  // the space at the break is not drawn
    }
    if (newline == std::string_view::npos) break;
    paragraph = newline + 1;
  }
  return lines;
}

}  // namespace tw
