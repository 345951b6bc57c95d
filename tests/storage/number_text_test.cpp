/*
 * Checks the stored form of numbers: encodeStored writes a value plus an offset as decimal text,
 * and decodeStored takes the offset off again or returns no value for text that is not a number.
 * The tests cover the exact round trip, the text itself, other spellings and refused text.
 */
#include "storage/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tw {
namespace {

// The sum has to be carried exactly in the text. Added as doubles, 1e-300 + 1000 would round to
// 1000 and read back as 0.
TEST(StoredNumber, EveryValueReadsBackBitForBit) {
  const double values[] = {0,
                           1,
                           -1,
                           0.1,
                           0.1 + 0.2,
                           0.86,
                           0.93,
                           1.05,
                           1234567.123456789,
                           -0.000123,
                           30000000001,
                           50000000000.5,
                           41000000.000000007,
                           45654.4375 * 1.0000001,
                           1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::max(),
                           1e22,
                           45500.123456789};
  const long long offsets[] = {100000, 131415, 999999, 1000, 9999};
  for (double v : values)
    for (long long offset : offsets) {
      const std::string text = encodeStored(v, offset);
      const std::optional<double> back = decodeStored(text, offset);
      ASSERT_TRUE(back.has_value()) << text;
      EXPECT_EQ(*back, v) << text << " offset " << offset;
    }
}

TEST(StoredNumber, TheTextIsTheValuePlusTheOffset) {
  EXPECT_EQ(encodeStored(2, 131415), "131417");
  EXPECT_EQ(encodeStored(-1, 131415), "131414");
  EXPECT_EQ(encodeStored(0.75, 131415), "131415.75");
  // An offset smaller than the value's size leaves the text negative: -200000.5 + 131415 is
  // -68585.5.
  EXPECT_EQ(encodeStored(-200000.5, 131415), "-68585.5");
  EXPECT_EQ(encodeStored(30000000001, 100000), "30000100001");
}

TEST(StoredNumber, ReadsTextsWrittenOtherwise) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"131417", 2},       {"131417.000000", 2}, {"+131417", 2}, {"1.31417e5", 2},
      {"131415.75", 0.75}, {".5", 0.5 - 131415}, {"131416.", 1},
  };
  for (const Case& c : cases) {
    const std::optional<double> v = decodeStored(c.text, 131415);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

TEST(StoredNumber, TextsThatAreNoNumber) {
  // The whole text must be a number, so 12abc is refused despite its leading digits, and so is
  // 1e99999, which no double can hold.
  for (const char* text : {"", "-", ".", "abc", "12abc", "1 2", "0x10", "--1", "1e99999", "1.2.3"})
    EXPECT_FALSE(decodeStored(text, 131415).has_value()) << text;
}

// Non-finite values do decode to a value here, so a caller that needs finite numbers has to test
// for them itself.
TEST(StoredNumber, NonFiniteValuesComeBackNonFinite) {
  EXPECT_TRUE(std::isnan(*decodeStored(encodeStored(std::nan(""), 5000), 5000)));
  EXPECT_TRUE(std::isinf(*decodeStored("inf", 5000)));
  EXPECT_TRUE(std::isnan(*decodeStored("nan", 5000)));
}

}  // namespace
}  // namespace tw
