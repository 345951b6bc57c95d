#pragma once
// The advisor types its texts out one character at a time. Characters are
// code points of the UTF-8 text, so "±" or an accented letter is one step.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Code points in a UTF-8 text.
int characterCount(std::string_view utf8);
// The first n characters of a UTF-8 text (all of it when n is larger).
std::string_view firstCharacters(std::string_view utf8, int n);

// A text broken into lines no wider than `width` (by `measure`), at spaces
// (never inside a short aside in parentheses: wordEnd); a word wider than
// the line stands alone on its line. A '\n' always starts
// a new line. Each line keeps the characters it covers, so the lines' character
// counts plus one per break add up to the text's.
struct WrappedLine {
  std::string text;
  int firstCharacter = 0;  // index of the line's first character in the whole text
};
std::vector<WrappedLine> wrapWords(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measure);

}  // namespace tw
