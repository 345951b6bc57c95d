#include "storage/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "storage/float_chars.h"

namespace tw {

namespace {

// A decimal number as a sign and a string of digits with `scale` of them
// after the point: value = (-1)^negative x digits x 10^-scale.
struct Decimal {
  bool negative = false;
  std::string digits;  // most significant first, at least one digit
  std::size_t scale = 0;
};

bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Plain decimal text: an optional sign, digits, an optional point with more
// digits, at least one digit in all. No exponent.
std::optional<Decimal> parsePlainDecimal(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
  bool point = false;
  for (; i < text.size(); ++i) {
    const char ch = text[i];
    if (isDigit(ch)) {
      d.digits.push_back(ch);
      if (point) ++d.scale;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (d.digits.empty()) return std::nullopt;
  return d;
}

void stripLeadingZeros(std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
}

// Compares two digit strings without leading zeros as whole numbers.
int compareMagnitude(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string addMagnitudes(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (std::size_t k = 0; k < std::max(a.size(), b.size()) || carry; ++k) {
    int digit = carry;
    if (k < a.size()) digit += a[a.size() - 1 - k] - '0';
    if (k < b.size()) digit += b[b.size() - 1 - k] - '0';
    sum.push_back(static_cast<char>('0' + digit % 10));
    carry = digit / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return sum;
}

// a - b for a >= b.
std::string subtractMagnitudes(const std::string& a, const std::string& b) {
  std::string diff;
  int borrow = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    int digit = (a[a.size() - 1 - k] - '0') - borrow;
    if (k < b.size()) digit -= b[b.size() - 1 - k] - '0';
    borrow = digit < 0;
    diff.push_back(static_cast<char>('0' + digit + 10 * borrow));
  }
  std::reverse(diff.begin(), diff.end());
  stripLeadingZeros(diff);
  return diff;
}

// d + whole, exactly.
Decimal addWhole(Decimal d, long long whole) {
  Decimal w;
  w.negative = whole < 0;
  const unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                 : static_cast<unsigned long long>(whole);
  w.digits = std::to_string(magnitude) + std::string(d.scale, '0');
  w.scale = d.scale;
  stripLeadingZeros(d.digits);
  stripLeadingZeros(w.digits);

  Decimal r;
  r.scale = d.scale;
  if (d.negative == w.negative) {
    r.digits = addMagnitudes(d.digits, w.digits);
    r.negative = d.negative;
  } else if (compareMagnitude(d.digits, w.digits) >= 0) {
    r.digits = subtractMagnitudes(d.digits, w.digits);
    r.negative = d.negative;
  } else {
    r.digits = subtractMagnitudes(w.digits, d.digits);
    r.negative = w.negative;
  }
  return r;
}

// Plain text of a decimal, without superfluous zeros.
std::string toText(const Decimal& d) {
  std::string digits = d.digits;
  if (digits.size() <= d.scale) digits.insert(0, d.scale + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - d.scale);
  std::string fraction = digits.substr(digits.size() - d.scale);
  stripLeadingZeros(whole);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text;
  if (d.negative && (whole != "0" || !fraction.empty())) text.push_back('-');
  text += whole;
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

// A whole-text parse as from_chars reads it; a leading '+' is allowed.
std::optional<double> parseWholeText(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = readDouble(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string encodeStored(double value, long long offset) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  // Shortest digits that read back as this very value; a double needs at
  // most a few hundred of them in fixed notation.
  char buffer[1100];
  const auto result = writeFixed(buffer, buffer + sizeof buffer, value);
  const std::optional<Decimal> exact =
      parsePlainDecimal(std::string_view(buffer, result.ptr - buffer));
  return toText(addWhole(*exact, offset));
}

std::optional<double> decodeStored(std::string_view text, long long offset) {
  if (const std::optional<Decimal> stored = parsePlainDecimal(text)) {
    // Exact subtraction, then one correctly rounded conversion.
    return parseWholeText(toText(addWhole(*stored, -offset)));
  }
  // Anything else readDouble reads (exponents, "inf", "nan"), in doubles.
  const std::optional<double> value = parseWholeText(text);
  if (!value) return std::nullopt;
  return *value - static_cast<double>(offset);
}

}  // namespace tw
