// The stamp that ties a save's five files together reads back only as the
// whole decimal number it was written as.
#include "storage/set_stamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tw {
namespace {

TEST(SetStamp, ReadsBackWhatWasWrittenUnderItsOffset) {
  const std::uint64_t stamps[] = {0, 1, 0x5A17C0DE5A17C0DEull, UINT64_MAX};
  for (std::uint64_t stamp : stamps)
    for (long long offset : {0LL, 7LL, -123456LL, 987654321LL}) {
      const std::string written = encodeStamp(stamp, offset);
      EXPECT_EQ(decodeStamp(written, offset), stamp) << written << " under " << offset;
    }
}

TEST(SetStamp, OnlyWholeDigitsAreAStamp) {
  struct Case {
    const char* text;
    std::optional<std::uint64_t> stamp;  // under offset 0
  };
  const Case cases[] = {
      {"123456789", 123456789},     {"18446744073709551615", UINT64_MAX},
      {"123456789x", std::nullopt},  // characters after the number
      {"123456789 ", std::nullopt}, {"1234567890", 1234567890},
      {"12345 6789", std::nullopt}, {"123456789.0", std::nullopt},
      {" 123456789", std::nullopt}, {"+123456789", std::nullopt},
      {"-1", std::nullopt},         {"18446744073709551616", std::nullopt},  // past 64 bits
      {"", std::nullopt},           {"x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeStamp(c.text, 0), c.stamp) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tw
