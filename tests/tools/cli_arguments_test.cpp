// The command-line reader the game, the simulator and the scores service
// share: values after options, empty values by each program's rule, and
// whole numbers held to their ranges.
#include <gtest/gtest.h>

#include <cstdint>

#include "cli/arguments.h"

namespace tw::cli {
namespace {

TEST(CliArguments, WholeNumbersKeepToTheirRangeAndTheirDigits) {
  struct Case {
    const char* text;
    bool taken;
  };
  // Both bounds belong to the range: 16 and 16384 are taken, 15 and 16385 refused. The
  // twenty-digit number does not fit an int at all and must be refused, not wrapped round.
  const Case cases[] = {
      {"16", true},
      {"16384", true},
      {"15", false},
      {"16385", false},
      {"", false},
      {"+20", false},
      {" 20", false},
      {"20 ", false},
      {"20x", false},
      {"-20", false},
      {"99999999999999999999", false},
  };
  for (const Case& c : cases) {
    // 7 lies below the range, so no accepted number could be mistaken for the untouched value.
    int out = 7;
    EXPECT_EQ(readWhole<int>(c.text, 16, 16384, out), c.taken) << '"' << c.text << '"';
    if (!c.taken) {
      EXPECT_EQ(out, 7) << "a refused number leaves the value as it was";
    }
  }
  // The top of the range is also the top of the type, so one more cannot be caught by comparing
  // with the maximum; the reading of the digits has to notice the overflow.
  std::uint64_t seed = 0;
  EXPECT_TRUE(readWhole<std::uint64_t>("18446744073709551615", 0, UINT64_MAX, seed));
  EXPECT_EQ(seed, UINT64_MAX);
  EXPECT_FALSE(readWhole<std::uint64_t>("18446744073709551616", 0, UINT64_MAX, seed));
}

TEST(CliArguments, AnOptionTakesTheArgumentAfterItAsItsValue) {
  struct Case {
    std::vector<std::string> args;
    EmptyValue empty;
    std::string value, error;
  };
  // What follows an option is its value even when it looks like an option itself, as --seed does
  // here. EmptyValue decides only about an argument that is present but empty; a missing one is an
  // error even under taken.
  const Case cases[] = {
      {{"--data", "d"}, EmptyValue::refused, "d", ""},
      {{"--data", "--seed"}, EmptyValue::refused, "--seed", ""},
      {{"--data"}, EmptyValue::taken, "", "--data needs a value"},
      {{"--data", ""}, EmptyValue::taken, "", ""},
      {{"--data", ""}, EmptyValue::refused, "", "--data needs a value"},
  };
  for (const Case& c : cases) {
    std::string error, value;
    ArgumentReader line(c.args, error, c.empty);
    ASSERT_TRUE(line.more());
    // Steps onto the option's name, so that value() reads the argument after it.
    line.option();
    EXPECT_EQ(line.value(value), c.error.empty()) << c.args.size();
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
      EXPECT_FALSE(line.more()) << "the value is not read again as an option";
    }
  }
}

TEST(CliArguments, ANumberOutOfRangeSaysTheProgramsOwnWords) {
  std::string error;
  int port = 8470;
  ArgumentReader line({"--port", "65536", "--port", "65535", "--port"}, error);
  line.option();
  EXPECT_FALSE(line.whole(0, 65535, port, "--port needs a port number"));
  EXPECT_EQ(error, "--port needs a port number");
  // Lands on the second --port only if the refused 65536 was used up as a value by the call
  // before.
  line.option();
  EXPECT_TRUE(line.whole(0, 65535, port, "--port needs a port number"));
  EXPECT_EQ(port, 65535);
  line.option();
  EXPECT_FALSE(line.whole(0, 65535, port, "--port needs a port number"));
  // With no argument left the reader's own message is given, not the words passed to whole().
  EXPECT_EQ(error, "--port needs a value");
}

}  // namespace
}  // namespace tw::cli
