#include "storage/float_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

// libstdc++ has both conversions for doubles; libc++ before 14 has neither.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define TW_STD_FLOAT_CHARS 1
#endif

namespace tw {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether [p, last) starts with `word`, in any case.
bool startsWithWord(const char* p, const char* last, const char* word) {
  for (; *word; ++p, ++word) {
    if (p == last) return false;
    const char c = *p >= 'A' && *p <= 'Z' ? static_cast<char>(*p - 'A' + 'a') : *p;
    if (c != *word) return false;
  }
  return true;
}

// The plain decimal text of `sci`, a "%.*e" text: "-1.25e+02" gives "-125".
std::string fixedFromScientific(const std::string& sci) {
  std::string out;
  std::size_t i = 0;
  if (sci[i] == '-') out += sci[i++];
  std::string digits;
  for (; i < sci.size() && sci[i] != 'e'; ++i)
    if (isDigit(sci[i])) digits += sci[i];
  const int exponent = std::atoi(sci.c_str() + i + 1);
  const int count = static_cast<int>(digits.size());
  if (exponent >= count - 1) {
    out += digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
  } else if (exponent >= 0) {
    out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return out;
}

}  // namespace

namespace detail {

std::from_chars_result readDoubleByStrtod(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  if (startsWithWord(p, last, "inf")) {
    const char* end = startsWithWord(p, last, "infinity") ? p + 8 : p + 3;
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    return {end, std::errc{}};
  }
  if (startsWithWord(p, last, "nan")) {
    const char* end = p + 3;
    if (end != last && *end == '(') {
      const char* q = end + 1;
      while (q != last &&
             (isDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z')))
        ++q;
      if (q != last && *q == ')') end = q + 1;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    value = negative ? -nan : nan;
    return {end, std::errc{}};
  }
  const char* q = p;
  std::size_t digits = 0;
  for (; q != last && isDigit(*q); ++q) ++digits;
  if (q != last && *q == '.') {
    for (++q; q != last && isDigit(*q); ++q) ++digits;
  }
  if (digits == 0) return {first, std::errc::invalid_argument};
  const char* end = q;
  if (q != last && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && isDigit(*e)) {
      while (e != last && isDigit(*e)) ++e;
      end = e;
    }
  }
  // strtod reads exactly this text now: no space, no hexadecimal, no '+'.
  const std::string text(first, end);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  // A subnormal result is still a value; only what rounds to nothing or to
  // infinity is out of range.
  if (errno == ERANGE && (read == 0 || std::isinf(read)))
    return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc{}};
}

std::to_chars_result writeFixedBySnprintf(char* first, char* last, double value) {
  std::string text;
  if (std::fabs(value) >= 9007199254740992.0) {
    // Every double from 2^53 up is a whole number, and the nearest text of
    // the fewest characters is its exact value.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    text = buffer;
  } else {
    // The fewest significant digits that read back as the value; printf
    // rounds correctly, so with that many digits it gives the nearest.
    char buffer[64];
    for (int precision = 0; precision <= 17; ++precision) {
      std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
      if (std::strtod(buffer, nullptr) == value) break;
    }
    text = fixedFromScientific(buffer);
  }
  if (static_cast<std::size_t>(last - first) < text.size())
    return {last, std::errc::value_too_large};
  for (char c : text) *first++ = c;
  return {first, std::errc{}};
}

}  // namespace detail

std::from_chars_result readDouble(const char* first, const char* last, double& value) {
#ifdef TW_STD_FLOAT_CHARS
  return std::from_chars(first, last, value);
#else
  return detail::readDoubleByStrtod(first, last, value);
#endif
}

std::to_chars_result writeFixed(char* first, char* last, double value) {
#ifdef TW_STD_FLOAT_CHARS
  return std::to_chars(first, last, value, std::chars_format::fixed);
#else
  return detail::writeFixedBySnprintf(first, last, value);
#endif
}

}  // namespace tw
