/*
 * Checks how splitColouredText cuts a string at square brackets into runs of text and colour. Text
 * outside brackets is expected as Current, the first bracketed part as First and later ones as
 * Later, with the enclosing brackets dropped and empty runs left out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "text/presentation.h"

namespace tw {

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it stands in tw
// and not in the unnamed namespace below.
void PrintTo(const ColouredRun& run, std::ostream* out) {
  // Indexed by the enum's value, so the names must keep the order of RunColour.
  static const char* const kNames[] = {"Current", "First", "Later"};
  *out << "{\"" << run.text << "\", " << kNames[static_cast<int>(run.colour)] << "}";
}

namespace {

constexpr RunColour kCurrent = RunColour::Current;
constexpr RunColour kFirst = RunColour::First;
constexpr RunColour kLater = RunColour::Later;

TEST(SplitColouredText, CutsPlainAndBracketedParts) {
  struct Case {
    const char* text;
    std::vector<ColouredRun> runs;
  };
  const Case cases[] = {
      {"", {}},
      {"open space campaign are allowed", {{"open space campaign are allowed", kCurrent}}},
      {"1. [DEBATE] 2  [SUCCEED]",
       {{"1. ", kCurrent}, {"DEBATE", kFirst}, {" 2  ", kCurrent}, {"SUCCEED", kLater}}},
      {"a [one] b [two] c [three] d",
       {{"a ", kCurrent},
        {"one", kFirst},
        {" b ", kCurrent},
        {"two", kLater},
        {" c ", kCurrent},
        {"three", kLater},
        {" d", kCurrent}}},
      {"[A][B]", {{"A", kFirst}, {"B", kLater}}},
      // A "]" that closes nothing is ordinary text.
      {"a] b [c]", {{"a] b ", kCurrent}, {"c", kFirst}}},
      {"[x]]y", {{"x", kFirst}, {"]y", kCurrent}}},
      // An empty bracket still counts as the first pair.
      {"[] x [B]", {{" x ", kCurrent}, {"B", kLater}}},
      // An unclosed bracket runs to the end.
      {"a [b", {{"a ", kCurrent}, {"b", kFirst}}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitColouredText(c.text), c.runs) << c.text;
}

}  // namespace
}  // namespace tw
