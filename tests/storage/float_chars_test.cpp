// Doubles to text and back: the standard library's conversions where it has
// them, the stand-ins on strtod and snprintf where it has not (the browser
// build). Both must read and write exactly what std::from_chars and
// std::to_chars do.
#include "storage/float_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace tw {
namespace {

using Reader = std::from_chars_result (*)(const char*, const char*, double&);
using Writer = std::to_chars_result (*)(char*, char*, double);
constexpr Reader kReaders[] = {readDouble, detail::readDoubleByStrtod};
constexpr Writer kWriters[] = {writeFixed, detail::writeFixedBySnprintf};

std::uint64_t bitsOf(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

TEST(FloatChars, ReadsWhatFromCharsReads) {
  const double inf = std::numeric_limits<double>::infinity();
  const double kept = 42;  // a value out of range leaves the target alone
  struct Case {
    const char* text;
    int used;  // characters read
    std::errc error;
    double value;
  } cases[] = {
      {"1", 1, {}, 1},
      {"-1.5e3", 6, {}, -1500},
      {".5", 2, {}, 0.5},
      {"5.", 2, {}, 5},
      {"0.1", 3, {}, 0.1},
      {"1e", 1, {}, 1},  // an exponent without digits is not read
      {"1e+", 1, {}, 1},
      {"2E-2x", 4, {}, 0.02},
      {"0x10", 1, {}, 0},  // no hexadecimal
      {"inf", 3, {}, inf},
      {"-Infinity", 9, {}, -inf},
      {"infinit", 3, {}, inf},
      {"4.9e-324", 8, {}, std::numeric_limits<double>::denorm_min()},
      {"2.4703282292062328e-324", 23, {}, std::numeric_limits<double>::denorm_min()},
      {"1.7976931348623157e308", 22, {}, std::numeric_limits<double>::max()},
      {"1.7976931348623159e308", 22, std::errc::result_out_of_range, kept},
      {"1e99999", 7, std::errc::result_out_of_range, kept},
      {"1e-400", 6, std::errc::result_out_of_range, kept},
      {"2e-324", 6, std::errc::result_out_of_range, kept},
      {"+1", 0, std::errc::invalid_argument, kept},
      {" 1", 0, std::errc::invalid_argument, kept},
      {"-", 0, std::errc::invalid_argument, kept},
      {".", 0, std::errc::invalid_argument, kept},
      {"", 0, std::errc::invalid_argument, kept},
  };
  for (Reader read : kReaders) {
    for (const Case& c : cases) {
      double v = kept;
      const auto [end, error] = read(c.text, c.text + std::strlen(c.text), v);
      SCOPED_TRACE(std::string("\"") + c.text + "\"" + (read == readDouble ? "" : " (strtod)"));
      EXPECT_EQ(end - c.text, c.used);
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(bitsOf(v), bitsOf(c.value));
    }
    // Not-a-number, with its sign and an optional tag.
    for (const char* text : {"nan", "NaN(abc_1)", "-nan", "nan("}) {
      double v = 0;
      const auto [end, error] = read(text, text + std::strlen(text), v);
      EXPECT_TRUE(std::isnan(v)) << text;
      EXPECT_EQ(std::signbit(v), text[0] == '-') << text;
      EXPECT_EQ(end - text, std::strcmp(text, "nan(") == 0 ? 3 : std::strlen(text)) << text;
    }
  }
}

TEST(FloatChars, WritesWhatToCharsWritesInFixed) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-1234.5, "-1234.5"},
      {1e22, "10000000000000000000000"},
      // From 2^53 up every double is whole and is written exactly.
      {1.2345678901234568e20, "123456789012345683968"},
      {9007199254740993.0, "9007199254740992"},
      {1e-7, "0.0000001"},
      {std::numeric_limits<double>::max(),
       "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
       "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
       "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
       "168738177180919299881250404026184124858368"},
  };
  for (Writer write : kWriters) {
    for (const Case& c : cases) {
      char buffer[1100];
      const auto [end, error] = write(buffer, buffer + sizeof buffer, c.value);
      EXPECT_EQ(error, std::errc{});
      EXPECT_EQ(std::string(buffer, end), c.text) << (write == writeFixed ? "" : "(snprintf)");
    }
    char small[4];
    EXPECT_EQ(write(small, small + sizeof small, 12345.5).ec, std::errc::value_too_large);
  }
}

// Doubles from every part of the range, their text read back bit for bit,
// by both the standard library and the stand-ins where both exist.
TEST(FloatChars, RandomDoublesGoRoundAndAgreeWithTheStandardLibrary) {
  std::mt19937_64 bits(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t b = bits();
    double v;
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) continue;
    char text[1100];
    const auto written = detail::writeFixedBySnprintf(text, text + sizeof text, v);
    ASSERT_EQ(written.ec, std::errc{});
    double back = 0;
    const auto read = detail::readDoubleByStrtod(text, written.ptr, back);
    ASSERT_EQ(read.ptr, written.ptr) << std::string(text, written.ptr);
    ASSERT_EQ(bitsOf(back), b) << std::string(text, written.ptr);
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char expected[1100];
    const auto standard =
        std::to_chars(expected, expected + sizeof expected, v, std::chars_format::fixed);
    ASSERT_EQ(std::string(text, written.ptr), std::string(expected, standard.ptr));
#endif
  }
}

}  // namespace
}  // namespace tw
