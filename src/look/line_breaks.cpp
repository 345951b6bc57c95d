#include "look/line_breaks.h"

namespace tw {

namespace {
// An aside longer than this (in bytes, parentheses included) wraps as words.
constexpr std::size_t kShortAside = 24;
}  // namespace

std::size_t wordEnd(std::string_view paragraph, std::size_t from) {
  std::size_t end = from;
  if (from < paragraph.size() && paragraph[from] == '(') {
    const std::size_t close = paragraph.find(')', from);
    const std::size_t reopened = paragraph.find('(', from + 1);
    if (close != std::string_view::npos && close - from < kShortAside && reopened > close)
      end = close;
  }
  const std::size_t space = paragraph.find(' ', end);
  return space == std::string_view::npos ? paragraph.size() : space;
}

}  // namespace tw
