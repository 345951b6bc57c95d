#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "text/presentation.h"

namespace tw {
namespace {

TEST(ScAddcomma, WritesThousandsSeparatorsAndTwoDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      // The worked values.
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {9876543, "9,876,543"},
      {187.5, "187.50"},
      {4321.5, "4,321.50"},
      {-150, "-150"},
      {-1500, "-1,500"},
      // Three digits or fewer get no comma, also when negative.
      {-999, "-999"},
      {100000, "100,000"},
      {-123456789, "-123,456,789"},
      {30000, "30,000"},
      // Decimals: rounded to the hundredth, commas only before the point.
      {155.56, "155.56"},
      {0.5, "0.50"},
      {1234567.891, "1,234,567.89"},
      {-1234.567, "-1,234.57"},
      {999.999, "1,000.00"},
      {0.625, "0.63"},
      {-2.375, "-2.38"},
      // A value that rounds to zero carries no minus sign.
      {-0.001, "0.00"},
      {-0.0, "0"},
      {1e15, "1,000,000,000,000,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(scAddcomma(c.value), c.text) << "value " << c.value;
}

TEST(ScAddcomma, HugeValuesAreWrittenInFull) {
  const std::string huge = scAddcomma(-DBL_MAX);
  EXPECT_EQ(huge.rfind("-179,769,313,486,231,570,", 0), 0u) << huge;
  int digits = 0, commas = 0;
  for (char ch : huge) {
    digits += ch >= '0' && ch <= '9';
    commas += ch == ',';
  }
  EXPECT_EQ(digits, 309);
  EXPECT_EQ(commas, 102);
}

TEST(ScAddcomma, NonFiniteValuesGetShortWords) {
  EXPECT_EQ(scAddcomma(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(scAddcomma(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(scAddcomma(-std::numeric_limits<double>::infinity()), "-inf");
}

}  // namespace
}  // namespace tw
