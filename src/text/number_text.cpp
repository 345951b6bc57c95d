// Number text with thousands separators.
#include <cmath>
#include <cstdio>
#include <string>

#include "text/presentation.h"

namespace tw {
namespace {

// Puts a comma between each group of three digits before the decimal point.
std::string groupThousands(const std::string& plain) {
  const bool negative = !plain.empty() && plain[0] == '-';
  const std::size_t digitsStart = negative ? 1 : 0;
  std::size_t digitsEnd = plain.find('.');
  if (digitsEnd == std::string::npos) digitsEnd = plain.size();

  std::string grouped = negative ? "-" : "";
  for (std::size_t i = digitsStart; i < digitsEnd; ++i) {
    grouped += plain[i];
    const std::size_t left = digitsEnd - i - 1;
    if (left > 0 && left % 3 == 0) grouped += ',';
  }
  grouped.append(plain, digitsEnd, std::string::npos);
  return grouped;
}

}  // namespace

std::string scAddcomma(double value) {
  // Nothing the campaign computes should be infinite or undefined; if one slips through,
  // show the plain C words instead of garbage.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

  // Whole numbers print plainly, anything else with two decimals, a half hundredth rounding
  // away from zero (0.625 M reads 0.63 M). The largest double has 309 digits, so the buffer
  // always holds the whole number.
  char buffer[400];
  if (value == std::trunc(value))
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  else
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(value * 100) / 100);
  std::string plain = buffer;

  // A value that rounds to zero (-0.001, or -0 itself) shows no minus sign.
  if (plain[0] == '-' && plain.find_first_not_of("-0.") == std::string::npos) plain.erase(0, 1);
  return groupThousands(plain);
}

}  // namespace tw
