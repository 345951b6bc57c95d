// The advisor as a hint: typing, its sentence, the start delay and closing
// on the next touch, which still reaches what lies under it.
#include <gtest/gtest.h>

#include "planner_stage.h"
#include "screens/advisor/advisor.h"
#include "screens/advisor/advisor_hint.h"
#include "screens/advisor/chance_sentence.h"
#include "screens/advisor/typing.h"
#include "screens/widgets.h"

namespace tw {
namespace {

TEST(Typing, CountsAndCutsCharactersNotBytes) {
  struct Case {
    const char* text;
    int characters;
    int cut;
    const char* first;
  };
  // "±5%" is 3 characters in 4 bytes, so a cut at 1 must keep both bytes of the sign. A cut past
  // the end, such as 9 for "tap", returns the whole text.
  const Case cases[] = {
      {"", 0, 3, ""},      {"tap", 3, 2, "ta"},       {"tap", 3, 9, "tap"},  {"±5%", 3, 1, "±"},
      {"±5%", 3, 2, "±5"}, {"café ok", 7, 4, "café"}, {"café ok", 7, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(characterCount(c.text), c.characters) << c.text;
    EXPECT_EQ(firstCharacters(c.text, c.cut), c.first) << c.text << " cut at " << c.cut;
  }
}

TEST(Typing, WrapsAtSpacesAndKeepsEachLinesPlaceInTheText) {
  // One unit per byte, so the widths are easy to count.
  auto width = [](std::string_view s) { return static_cast<double>(s.size()); };
  struct Line {
    std::string text;
    int first;
  };
  struct Case {
    const char* text;
    double width;
    std::vector<Line> lines;
  };
  // At width 9 "one two" takes 7, and adding "three" would make 13, so a new line starts at
  // character 8. A word wider than the line stays whole on its own line, and a newline always
  // breaks. Widths here are bytes but places are characters: "é é" measures 5 and breaks at width
  // 3, yet the second letter is at 2.
  const Case cases[] = {
      {"short text", 20, {{"short text", 0}}},
      {"one two three four", 9, {{"one two", 0}, {"three", 8}, {"four", 14}}},
      {"a verylongword b", 5, {{"a", 0}, {"verylongword", 2}, {"b", 15}}},
      {"top\nbottom line", 20, {{"top", 0}, {"bottom line", 4}}},
      {"é é é", 3, {{"é", 0}, {"é", 2}, {"é", 4}}},
      // A short aside in parentheses is one word; a long one wraps.
      {"choose? (Accuracy ±5%)", 16, {{"choose?", 0}, {"(Accuracy ±5%)", 8}}},
      {"a (+14.0 points) b", 15, {{"a", 0}, {"(+14.0 points)", 2}, {"b", 17}}},
      {"(a long aside of many words)",
       10,
       {{"(a long", 0}, {"aside of", 8}, {"many", 17}, {"words)", 22}}},
  };
  for (const Case& c : cases) {
    // For the aside "(+14.0 points)", "a (+14.0" alone would fit in 15, but with the whole aside
    // the line measures 16, so the break falls before the parenthesis.
    const auto lines = wrapWords(c.text, c.width, width);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.lines[i].text) << c.text;
      EXPECT_EQ(lines[i].firstCharacter, c.lines[i].first) << c.text;
    }
  }
}

TEST(ChanceHint, TheActionsThatGetOneAndTheirSentenceForm) {
  struct Case {
    int code;
    bool hint;
    int form;
  };
  // Debates, the elite hijack and company funds state success alone; the
  // actions that can be caught add the chance of not being caught.
  const Case cases[] = {{26, false, 1}, {27, true, 1}, {29, true, 1},  {30, true, 3},
                        {38, true, 3},  {39, true, 1}, {40, true, 1},  {41, false, 1},
                        {42, true, 3},  {44, true, 3}, {45, false, 1}, {59, false, 1},
                        {60, true, 1},  {62, true, 1}, {63, true, 3},  {65, true, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(hasChanceHint(c.code), c.hint) << c.code;
    // Rows without a hint carry a form only to fill the field; it is not checked.
    if (c.hint) {
      EXPECT_EQ(sentenceForm(c.code), c.form) << c.code;
    }
  }
}

TEST(ChanceHint, SentenceBracketsTheCategoryAndTheRoundedChances) {
  TextTable english, indonesian;
  scText(english, kEnglish);
  scText(indonesian, kIndonesian);
  // The arguments after the table are the form, the category and the two chances. 44.5 is written
  // as 45 and 31.6 as 32.
  EXPECT_EQ(chanceSentence(english, 3, 3, 44.5, 31.6),
            "Your chance of success with this [STRATEGY] and of going unnoticed by the ACC/EMI is "
            "[45% & 32%].");
  // Form 1 leaves out the second chance, so the 100 passed here must not appear in the sentence.
  EXPECT_EQ(chanceSentence(english, 1, 2, 50.1, 100),
            "Your chance of success with this [CAMPAIGN] is [50%].");
  // Corruption's chance of not being caught can fall below zero.
  EXPECT_EQ(chanceSentence(indonesian, 3, 5, 12, -3.4),
            "Peluang sukes melakukan [DANA] dan tak ketahuan KPU/KPK ini sebesar [12% & -3%].");
  EXPECT_EQ(corruptionLegend(indonesian), "KAK = KOMISI ANTI KORUPSI");
  EXPECT_EQ(monitorLegend(indonesian), "LPP = LEMBAGA PEMANTAU PEMILIHAN");
  EXPECT_EQ(monitorLegend(english), "EMI = ELECTION MONITORING INSTITUTION");
}

// A control under the advisor's box that counts the touches it gets.
struct Counter : Object {
  explicit Counter(Rect r) { hitArea = r; }
  void onPress(Point) override { ++presses; }
  int presses = 0;
};

class Hint : public ::testing::Test {
 protected:
  // EXPECT is used because an ASSERT cannot return from a constructor. The run comes first so that
  // the tests have a screen to open the hint on.
  Hint() : game(test::plannerStage(1, 1, 4)) { EXPECT_EQ(game.run("0 end\n"), 0); }
  Screen& screen() { return *game.app().screen(); }
  // Gives null when no object has that name or it is of another type, which is how the tests see
  // that the hint has closed.
  AdvisorHint* hintShown() { return dynamic_cast<AdvisorHint*>(screen().find("advisor")); }
  HeadlessGame game;
};

TEST_F(Hint, DrawsNothingForFiveFramesWhileATouchThenAlreadyClosesIt) {
  auto& under = screen().add<Counter>(Rect{200, 500, 100, 60});
  // This point is inside the advisor's box but below the counter, which ends at y 560. Its colour
  // is read before the hint opens, for comparison.
  const Point inBox{250, 585};
  const Rgb background = test::shownAt(game, inBox);
  openAdvisorText(screen(), game.context(), 14);
  EXPECT_EQ(game.campaign().showm, 4);
  // Three frames are still within the start delay, so the hint exists without being drawn.
  ASSERT_EQ(game.run("3 end\n"), 0);
  ASSERT_NE(hintShown(), nullptr);
  EXPECT_TRUE(test::sameRgb(test::shownAt(game, inBox), background)) << "nothing drawn yet";
  // The tap lands in the middle of the counter. Its press at frame 0 has to close the hint and
  // also go on to the counter, exactly once.
  ASSERT_EQ(game.run("0 tap 250 530\n1 end\n"), 0);
  EXPECT_EQ(hintShown(), nullptr);
  EXPECT_EQ(game.campaign().showm, 0);
  EXPECT_EQ(under.presses, 1) << "the closing touch reaches the control under the box";
}

TEST_F(Hint, TypesItsTextOutAndStaysUntilTouched) {
  const Rgb background = test::shownAt(game, {40, 492});
  openAdvisorText(screen(), game.context(), 14);
  AdvisorHint* hint = hintShown();
  ASSERT_NE(hint, nullptr);
  const int length = hint->typedText().length();
  // The text must be long enough for ten frames past the delay to catch it partly typed.
  ASSERT_GT(length, 10);
  ASSERT_EQ(game.run(std::to_string(AdvisorHint::kDelayFrames + 10) + " end\n"), 0);
  EXPECT_FALSE(hint->waiting());
  EXPECT_GT(hint->typed(), 0);
  EXPECT_LT(hint->typed(), length);
  EXPECT_FALSE(test::sameRgb(test::shownAt(game, {40, 492}), background)) << "the box shows";
  // With the ten frames already spent typing, this leaves more than one frame for each character
  // of the length.
  ASSERT_EQ(game.run(std::to_string(length) + " end\n"), 0);
  EXPECT_GE(hint->typed(), length);
  EXPECT_EQ(hintShown(), hint) << "a typed-out text waits for the touch";
  // The press is far from the box point sampled above, and still closes the hint. The pointer kept
  // in hint must not be used after this.
  ASSERT_EQ(game.run("0 press 900 100\n1 end\n"), 0);
  EXPECT_EQ(hintShown(), nullptr);
}

// The dirty strategies state both chances: success first, then not being
// found out, each from its own estimate.
TEST_F(Hint, TheSentenceSaysEachChanceInItsPlace) {
  constexpr int kStrategy = 3;  // the dirty strategies' category
  for (int code = 30; code <= 38; ++code) {
    SCOPED_TRACE(code);
    const int slot = 2;
    showManager(screen(), game.context(),
                {.showm = 1, .ntext = 1, .atext = kStrategy, .code = code, .slot = slot});
    AdvisorHint* hint = hintShown();
    ASSERT_NE(hint, nullptr);
    Campaign& c = game.campaign();
    // The chances below are written to this slot, so the campaign's current slot has to be the
    // same one.
    ASSERT_EQ(c.urrut, slot);
    // The values are set after the hint opened, so chanceText must reflect the campaign as it is
    // now. They differ, so that swapped chances would show.
    c.chance[1][slot] = 61;  // success
    c.chance[2][slot] = 17;  // unnoticed
    // The black campaign names the rival it is aimed at.
    const int target = isAimedCode(code) ? c.targetparty[c.selparty][slot] : 0;
    EXPECT_EQ(hint->chanceText(),
              chanceSentence(game.context().text, 3, kStrategy, 61, 17, target));
    // "Your chance of success with this " is 33 characters and "[STRATEGY]" is 10, so the rival
    // must follow the category directly at 43. Other codes must not name a rival.
    EXPECT_EQ(hint->chanceText().find(" against ["), isAimedCode(code) ? 43u : std::string::npos)
        << hint->chanceText();
    // The expected text above comes from chanceSentence itself, so this literal checks the order
    // of the two chances on its own.
    EXPECT_NE(hint->chanceText().find("[61% & 17%]"), std::string::npos) << hint->chanceText();
    // The hint is closed before the next code, so that the next lookup cannot find the old one.
    ASSERT_EQ(game.run("0 press 900 100\n1 end\n"), 0);
    ASSERT_EQ(hintShown(), nullptr);
  }
}

}  // namespace
}  // namespace tw
