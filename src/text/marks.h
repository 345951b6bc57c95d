#pragma once
// The marks the game writes beside the text table's words (the debrief's
// signs and joints). Every character here, of the table and of printable
// ASCII (numbers, players' names on the board) is in the browser build's
// fonts (web/glyphs.txt); the web build and a test check it.
#include <string_view>

namespace tw::marks {

inline constexpr std::string_view kMinus = "\xE2\x88\x92";       // U+2212 MINUS SIGN, a loss
inline constexpr std::string_view kMiddleDot = "\xC2\xB7";       // U+00B7 between a week and a deed
inline constexpr std::string_view kRightArrow = "\xE2\x86\x92";  // U+2192 from a start to an end

inline constexpr std::string_view kAll[] = {kMinus, kMiddleDot, kRightArrow};

}  // namespace tw::marks
