#pragma once
// The tests' pseudo-language: English that reads as English but is longer and accented, so
// a walk over the screens shows the texts that would overflow or lose a glyph in a language
// that runs longer than English.
#include <string>
#include <string_view>

namespace tw {

// `english` with its vowels and a few consonants accented (À..ý, all in Latin-1) and each
// word followed by accented filler, so that the whole text has at least 40% more characters
// (rounded up); spaces, digits and punctuation stay. An empty text stays empty.
std::string pseudoText(std::string_view english);

}  // namespace tw
