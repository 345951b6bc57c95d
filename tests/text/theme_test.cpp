/*
 * Checks how scColor copies a party's shades into a Theme, how paletteColour answers for good and
 * bad indexes, and how contrastRatio compares two colours. The fixture runs initVar on a new
 * Campaign before each of its tests, so the palette is filled before anything reads it. The tests
 * then set selparty by hand and call scColor, which reads the party from the campaign and writes
 * to the Theme it is given.
 */
#include <gtest/gtest.h>

#include "sim/core/tables.h"
#include "text/presentation.h"

namespace tw {
namespace {

// Argument-dependent lookup from inside gtest does not see into an unnamed namespace, so the tests
// write EXPECT_TRUE(a == b) rather than EXPECT_EQ.
bool operator==(const Rgb& a, const Rgb& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

class ThemeTest : public testing::Test {
 protected:
  void SetUp() override { initVar(c); }
  Campaign c;
};

TEST_F(ThemeTest, TakesOverTheFiveShadesOfTheChosenParty) {
  struct Case {
    int party;
    Rgb lightest, label, darkest;
  };
  const Case cases[] = {
      {1, {101, 165, 209}, {10, 100, 164}, {3, 64, 106}},  // blue
      {2, {250, 112, 128}, {245, 0, 29}, {159, 0, 19}},    // red
      {3, {255, 233, 115}, {255, 215, 0}, {166, 140, 0}},  // yellow
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "party " << k.party);
    c.selparty = k.party;
    Theme theme;
    scColor(theme, c);
    EXPECT_TRUE(theme.chosen);
    EXPECT_TRUE(theme.c_theme[0] == k.lightest);
    EXPECT_TRUE(theme.c_theme[2] == k.label);
    EXPECT_TRUE(theme.c_theme[4] == k.darkest);
    // Each party has five entries in a row: party 2 starts at 5 * (2 - 1) = 5 and ends at 9.
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(theme.c_theme[i] == paletteColour(c, 5 * (k.party - 1) + i)) << "shade " << i;
  }
}

TEST_F(ThemeTest, NoPartyChosenLeavesTheThemeAsItWas) {
  c.selparty = 2;
  Theme theme;
  scColor(theme, c);
  // These values lie on both sides of the valid 1 to 3; after each of them the shades of party 2
  // must still stand.
  for (int party : {0, 4, -1}) {
    c.selparty = party;
    scColor(theme, c);
    EXPECT_TRUE(theme.chosen);
    EXPECT_TRUE(theme.c_theme[0] == paletteColour(c, 5)) << "selparty " << party;
    EXPECT_TRUE(theme.c_theme[4] == paletteColour(c, 9)) << "selparty " << party;
  }
  Theme untouched;
  c.selparty = 0;
  scColor(untouched, c);
  EXPECT_FALSE(untouched.chosen);
}

TEST_F(ThemeTest, PaletteOutsideItsFifteenEntriesIsBlack) {
  // Entry 7 is party 2's third shade, 5 + 2, the label red of the first test.
  EXPECT_TRUE(paletteColour(c, 7) == (Rgb{245, 0, 29}));
  EXPECT_TRUE(paletteColour(c, 15) == Rgb{});
  EXPECT_TRUE(paletteColour(c, -1) == Rgb{});
}

TEST(ContrastRatio, RunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  struct Case {
    Rgb a, b;
    double ratio;
  };
  const Case cases[] = {
      {{255, 255, 255}, {0, 0, 0}, 21},
      {{0, 0, 0}, {255, 255, 255}, 21},  // either way round
      {{120, 40, 200}, {120, 40, 200}, 1},
      {{255, 255, 255}, {255, 215, 0}, 1.40},       // white on the bright yellow of the love party
      {{255, 255, 255}, {3, 64, 106}, 10.8},        // white on the arrow party's darkest blue
      {{255, 255, 255}, {0x1E, 0x1E, 0x2A}, 16.5},  // white on ink
  };
  for (const Case& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.05);
}

}  // namespace
}  // namespace tw
