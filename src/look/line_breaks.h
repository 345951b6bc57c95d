#pragma once
// Where a wrapped text may break: at a space, but not inside a short aside
// in parentheses ("(Accuracy ±5%)", "(+14.0 points)"), which reads as one
// word and is never split across two lines.
#include <cstddef>
#include <string_view>

namespace tw {

// The end of the word that starts at `from` in one paragraph (no '\n'): the
// next space, or the space after a short aside that opens there; the
// paragraph's end when none follows.
std::size_t wordEnd(std::string_view paragraph, std::size_t from);

}  // namespace tw
