#pragma once
// Doubles to text and back as std::to_chars and std::from_chars do it,
// also where the standard library has neither for floating point (the
// browser build's).
#include <charconv>

namespace tw {

// Reads a double from [first, last) as std::from_chars does in its general
// format: an optional '-', then digits with an optional point and exponent,
// or "inf", "infinity", "nan", "nan(...)" in any case; no leading space or
// '+'. A value beyond the range of a double gives result_out_of_range and
// leaves `value` alone.
std::from_chars_result readDouble(const char* first, const char* last, double& value);

// The text std::to_chars(first, last, value, std::chars_format::fixed)
// writes for a finite value: the fewest digits that read back as `value`,
// the nearest of those, in plain decimal notation.
std::to_chars_result writeFixed(char* first, char* last, double value);

namespace detail {
// The stand-ins on strtod and snprintf, built everywhere so that they are
// tested against the standard library's where it has them.
std::from_chars_result readDoubleByStrtod(const char* first, const char* last, double& value);
std::to_chars_result writeFixedBySnprintf(char* first, char* last, double value);
}  // namespace detail

}  // namespace tw
