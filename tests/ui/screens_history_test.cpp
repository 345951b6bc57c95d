// The workroom's report panels: the news items, the survey bars, the
// statistics chart and the data overlay worked out as data, and the panels
// on a screen: paging, questions, the tap that closes them and the overlay
// going on and off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "campaign_fixture.h"
#include "screens/layout/history_layout.h"
#include "screens/widgets.h"
#include "screens/workroom/coloured_lines.h"
#include "screens/workroom/history_rules.h"
#include "screens/workroom/news_items.h"
#include "screens/workroom/survey_panel.h"
#include "screens/workroom/workroom_panels.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"

namespace tw {
namespace {

using test::starts;
using test::wait;

// These expected colours are fixed values. The others come from the campaign's palette through
// palette() and label().
constexpr Colour kMagenta{255, 0, 255, 255};
constexpr Colour kOrange{255, 160, 64, 255};
constexpr Colour kYellow{255, 255, 0, 255};
constexpr Colour kGreen{0, 255, 0, 255};

// Alpha counts too, so two colours that differ in nothing but transparency are not the same here.
bool same(Colour a, Colour b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
// The expected colour goes through paletteColour like the game's own, so a test built on this
// checks which palette entry was chosen, not which red, green and blue that entry holds.
Colour palette(const Campaign& c, int index) {
  return colour(paletteColour(c, index));
}
// Label entries lie five apart: party 1 gives entry 2, party 2 entry 7 and party 3 entry 12. Party
// 0 would give -3, so a caller must pass a party from 1 to 3.
Colour label(const Campaign& c, int party) {
  return palette(c, 5 * (party - 1) + 2);
}

TextTable table(int language) {
  TextTable text;
  scText(text, language);
  return text;
}

// A neutral campaign in `week` whose parties chose focus 4, 9, 17 and
// managers 1, 12, 16; nothing on discount, no disaster, no trend.
Campaign newsCampaign(int week) {
  Campaign c = test::neutralCampaign(week);
  // Parties are counted from 1, so the first element of both arrays is a filler that the loop does
  // not read.
  const int focus[] = {0, 4, 9, 17}, manager[] = {0, 1, 12, 16};
  for (int p = 1; p <= kParties; ++p) {
    c.selfocus[p] = focus[p];
    c.selmanager[p] = manager[p];
  }
  // Party 2 is the one played. The news case of the player's corruption and the reputation series
  // of the chart both rest on this.
  c.selparty = 2;
  return c;
}

// Dropping the colours lets one comparison check the wording, the number and the order of the
// items at once. The colours are then checked item by item.
std::vector<std::string> texts(const std::vector<NewsItem>& items) {
  std::vector<std::string> all;
  for (const NewsItem& item : items) all.push_back(item.text);
  return all;
}

// --- News items ---------------------------------------------------------

TEST(NewsItems, WeekOneOpensWithEachPartysFocusAndManagerThenTheOpenSpaceRule) {
  const Campaign c = newsCampaign(1);
  const TextTable en = table(kEnglish);
  const std::vector<NewsItem> items = newsItems(c, en, 1);
  // In group 1 of the table, focus n is named at index 19 + n and manager n at 3 + n. So focuses
  // 4, 9 and 17 are at 23, 28 and 36, and manager 16 is at 19.
  const std::vector<std::string> expected = {
      "[ARROW PARTY] chose to focus on [" + en.at(1, 23) + "]",
      "[ARROW PARTY] chose [Student] as its manager",
      "[FLOWER PARTY] chose to focus on [" + en.at(1, 28) + "]",
      "[FLOWER PARTY] chose [Businessman] as its manager",
      "[LOVE PARTY] chose to focus on [" + en.at(1, 36) + "]",
      "[LOVE PARTY] chose [" + en.at(1, 19) + "] as its manager",
      "open-space campaigns are still forbidden",
  };
  EXPECT_EQ(texts(items), expected);
  // The comparison above lets the test run on after a failure, so the count is asserted before the
  // loop and the last check index up to item 6.
  ASSERT_EQ(items.size(), 7u);
  for (int j = 1; j <= kParties; ++j) {
    // Each party has two items in a row. For party 3 the indices are 4 and 5, which leaves 6 for
    // the open-space rule.
    const NewsItem& focus = items[2 * j - 2];
    const NewsItem& manager = items[2 * j - 1];
    EXPECT_TRUE(same(focus.first, label(c, j)) && same(manager.first, label(c, j))) << j;
    // The first bracket takes the party's label colour. The second tells the two kinds of item
    // apart: magenta for a focus, orange for a manager.
    EXPECT_TRUE(same(focus.later, kMagenta) && same(manager.later, kOrange)) << j;
    EXPECT_TRUE(same(focus.plain, kWhite)) << j;
  }
  EXPECT_TRUE(same(items[6].plain, palette(c, 7))) << "forbidden is red";

  // The Indonesian fragment "memilih " brings its own space.
  const std::vector<NewsItem> id = newsItems(c, table(kIndonesian), 1);
  // Were a space added after the verb here as well, "memilih" would be followed by two, and this
  // exact comparison would fail.
  EXPECT_EQ(id[1].text, "[PARTAI ARAH] memilih [Mahasiswa] sebagai manajer");
}

TEST(NewsItems, OpenSpaceIsForbiddenUpToWeekSixAndAllowedFromWeekSeven) {
  const TextTable en = table(kEnglish);
  // Week 1 is left out because its six focus and manager items come before the rule. From week 2
  // on the rule is the first item, which is why items[0] is read.
  for (int week = 2; week <= kWeeks; ++week) {
    const Campaign c = newsCampaign(week);
    const std::vector<NewsItem> items = newsItems(c, en, week);
    ASSERT_FALSE(items.empty()) << week;
    const bool allowed = week >= 7;
    EXPECT_EQ(items[0].text, allowed ? "open-space campaigns are allowed"
                                     : "open-space campaigns are still forbidden")
        << week;
    // The colour has to change in the same week as the wording: palette entry 7 up to week 6,
    // entry 1 from week 7.
    EXPECT_TRUE(same(items[0].plain, palette(c, allowed ? 1 : 7))) << week;
  }
}

TEST(NewsItems, EveryMediumOnDiscountInMediumOrderWithWholePercentages) {
  Campaign c = newsCampaign(4);
  const double discounts[] = {0.1, 0.2, 0.3, 0.4};
  for (int f = 0; f < 4; ++f) {
    // A discount takes two fields: a flag that there is one, and the fraction taken off. Media are
    // counted from 0 here and weeks from 1, so [f][4] is medium f in week 4.
    c.adadiskon[f][4] = 1;
    c.diskon[f][4] = discounts[f];
  }
  const std::vector<NewsItem> items = newsItems(c, table(kEnglish), 4);
  const std::vector<std::string> expected = {
      "open-space campaigns are still forbidden", "discount on [PRINT MEDIA] by [10%]",
      "discount on [ELECTRONIC MEDIA] by [20%]",  "discount on [SOCIAL MEDIA] by [30%]",
      "discount on [ONLINE MEDIA] by [40%]",
  };
  EXPECT_EQ(texts(items), expected);
  // Item 0 is the open-space rule, which has no bracketed part to check, so the loop starts with
  // the first discount.
  for (std::size_t i = 1; i < items.size(); ++i)
    EXPECT_TRUE(same(items[i].first, palette(c, 2)) && same(items[i].later, palette(c, 2)));
}

TEST(NewsItems, LastWeeksMediaTrendAndDisaster) {
  struct Case {
    double trend;
    // An empty value means that this trend makes no news, so the open-space rule stands alone.
    std::optional<std::string> item;
    int paletteIndex;
  };
  // Below 1 the text gives the effect that is left, above 1 the gain. A trend of 0.75 reads 75%,
  // while 1.25 reads 25%. A trend of exactly 1 is no news.
  const Case cases[] = {
      {1, std::nullopt, 0},
      {0.75, "network trouble: the effect of ads on [SOCIAL MEDIA & ONLINE MEDIA] is only [75%]",
       7},
      {0.5, "network trouble: the effect of ads on [SOCIAL MEDIA & ONLINE MEDIA] is only [50%]", 7},
      {1.25, "a gadget boom increases the effect of ads on [SOCIAL MEDIA & ONLINE MEDIA] by [25%]",
       12},
      {1.5, "a gadget boom increases the effect of ads on [SOCIAL MEDIA & ONLINE MEDIA] by [50%]",
       12},
  };
  const TextTable en = table(kEnglish);
  for (const Case& k : cases) {
    Campaign c = newsCampaign(5);
    // News of week 5 reports the trend kept for week 4. The different value put in week 5 would
    // change the text if the wrong week were read.
    c.gadget[4] = k.trend;
    c.gadget[5] = 0.5;  // this week's trend is next week's news
    const std::vector<NewsItem> items = newsItems(c, en, 5);
    SCOPED_TRACE(k.trend);
    // One item is the open-space rule, which stands first in week 5. A trend worth telling adds
    // the second.
    ASSERT_EQ(items.size(), k.item ? 2u : 1u);
    if (!k.item) continue;
    EXPECT_EQ(items[1].text, *k.item);
    EXPECT_TRUE(same(items[1].later, palette(c, k.paletteIndex)));
  }

  Campaign c = newsCampaign(3);
  c.bencana[2] = 3;
  // Week 3 gets a disaster as well, so the count of two items shows that the current week's
  // disaster is held back while last week's is reported.
  c.bencana[3] = 3;
  const std::vector<NewsItem> items = newsItems(c, en, 3);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].text,
            "a disaster struck last week: parties that ran a [SOCIAL] [campaign got three times "
            "the effect]");
  EXPECT_TRUE(same(items[1].first, palette(c, 12)) && same(items[1].later, palette(c, 12)));
}

TEST(NewsItems, OnlyNotableDeedsOfLastWeekAreReported) {
  struct Case {
    const char* what;
    int party, code, flag, target;
    std::optional<std::string> item;
    std::optional<Colour> later;  // the deed's colour; the party's label colour when unset
    // This is read where an item is expected and `later` is empty. It must then be a party from 1
    // to 3, since label() has no entry for 0.
    int laterParty = 0;
  };
  // The flag decides as much as the deed. Code 33 is silent when it failed but news when caught,
  // and code 39 is news when it succeeded but silent when it failed. The texts differ by deed too:
  // most caught deeds are "in the act", while surveys and uproar news are "fabricating".
  const Case cases[] = {
      {"failed black campaign", 1, 33, kFlagFailed, 0, std::nullopt, std::nullopt},
      {"fake survey unnoticed", 3, 31, kFlagSuccess, 0, std::nullopt, std::nullopt},
      {"uproar news succeeded", 1, 38, kFlagSuccess, 0, std::nullopt, std::nullopt},
      {"corruption short of funds", 3, 63, kFlagNoFunds, 0, std::nullopt, std::nullopt},
      {"player's corruption caught", 2, 64, kFlagCaught, 0,
       "[FLOWER PARTY] was caught in the act of [CORRUPTION]", kYellow},
      {"money politics caught", 1, 44, kFlagCaught, 0,
       "[ARROW PARTY] was caught in the act of [MONEY POLITICS]", kMagenta},
      {"black campaign caught", 3, 33, kFlagCaught, 0,
       "[LOVE PARTY] was caught in the act of [BLACK CAMPAIGN]", kGreen},
      {"fake survey caught", 1, 32, kFlagCaught, 0,
       "[ARROW PARTY] was caught fabricating [FAKE SURVEY]", kYellow},
      {"uproar news caught", 2, 36, kFlagCaught, 0,
       "[FLOWER PARTY] was caught fabricating [UPROAR NEWS]", kYellow},
      {"companies found out", 3, 61, kFlagCaught, 0,
       "[LOVE PARTY] saw its funds grow after [TAKE FROM COMPANIES]", Colour{128, 128, 0, 255}},
      {"national convention", 1, 55, kFlagSuccess, 0,
       "[ARROW PARTY] last week held a [NATIONAL CONVENTION]", Colour{0, 128, 128, 255}},
      {"hijack at level 2", 3, 40, kFlagSuccess, 1,
       "[LOVE PARTY] managed to hijack the elite of the [ARROW PARTY]", std::nullopt, 1},
      {"hijack of a loaded week", 1, 39, kFlagSuccess, 0,
       "[ARROW PARTY] managed to hijack the elite of the [rival party]", kWhite},
      {"hijack failed", 1, 39, kFlagFailed, 2, std::nullopt, std::nullopt},
  };
  const TextTable en = table(kEnglish);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Campaign c = newsCampaign(3);
    // Slots are numbered on through the campaign and do not start again each week. Seven are
    // resolved on entering week 3, so slot 5 can be last week's.
    const int slot = 5;  // a slot of week 2
    c.agenda[k.party][slot] = k.code;
    c.flagenda[k.party][slot] = k.flag;
    // The target matters for a hijack alone in these cases. Zero stands for no known target and
    // brings out the general words "rival party" in white.
    c.targetparty[k.party][slot] = k.target;
    const std::vector<NewsItem> items = newsItems(c, en, 3);
    ASSERT_EQ(items.size(), k.item ? 2u : 1u);
    if (!k.item) continue;
    EXPECT_EQ(items[1].text, *k.item);
    // Whatever the deed, the first bracket names the party that did it, in that party's label
    // colour.
    EXPECT_TRUE(same(items[1].first, label(c, k.party)));
    // For the hijack at level 2 `later` is empty and laterParty is 1, so the second bracket must
    // have the label colour of the robbed party, palette entry 2.
    EXPECT_TRUE(same(items[1].later, k.later ? *k.later : label(c, k.laterParty)));
  }
}

TEST(NewsItems, AHijackWithNoKnownTargetNamesARivalPartyInBothLanguages) {
  Campaign c = newsCampaign(2);
  // Slot 1 belongs to week 1, so the deed is last week's when the news of week 2 is asked for.
  c.agenda[2][1] = 40;
  c.flagenda[2][1] = kFlagSuccess;
  c.targetparty[2][1] = 0;
  // The open-space rule comes first in week 2, so the hijack is the last item.
  EXPECT_EQ(newsItems(c, table(kIndonesian), 2).back().text,
            "[PARTAI BUNGA] berhasil membajak elit dari [partai saingan]");
  EXPECT_EQ(newsItems(c, table(kEnglish), 2).back().text,
            "[FLOWER PARTY] managed to hijack the elite of the [rival party]");
}

TEST(NewsItems, AnEarlierWeekShowsItsOwnRulesAndTheEventsOfTheWeekBefore) {
  // The campaign stands in week 5 while the news is asked for week 3. Items that followed the
  // campaign's own week instead of the argument would show the print media discount.
  Campaign c = newsCampaign(5);
  c.adadiskon[1][3] = 1;  // week 3: electronic media 20 % off
  c.diskon[1][3] = 0.2;
  c.adadiskon[0][5] = 1;  // week 5: print media, not to be shown for week 3
  c.diskon[0][5] = 0.5;
  c.agenda[1][6] = 55;  // week 2's slot 6: a convention
  c.flagenda[1][6] = kFlagSuccess;
  c.agenda[3][9] = 63;  // week 3's slot 9: news of week 4
  c.flagenda[3][9] = kFlagCaught;
  // Of the four things planted, two belong to week 3's news: its own discount and the convention
  // of the week before. The discount of week 5 and the deed in slot 9 must both stay out.
  const std::vector<std::string> expected = {
      "open-space campaigns are still forbidden",
      "discount on [ELECTRONIC MEDIA] by [20%]",
      "[ARROW PARTY] last week held a [NATIONAL CONVENTION]",
  };
  EXPECT_EQ(texts(newsItems(c, table(kEnglish), 3)), expected);
}

// --- Two-colour lines ---------------------------------------------------

TEST(ColouredLines, WrapAtSpacesAndKeepEachPartsColour) {
  // Every character is 10 units wide.
  const MeasureText measure = [](std::string_view s) { return 10.0 * s.size(); };
  const Colour white = kWhite, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // The brackets mark colour and take no room. "ab" ends at 20 and a space brings "cd" to 30. "cd"
  // ends at 50 and another space brings "ef" to 60.
  const WrappedText one = wrapColoured("[ab] cd [ef]", white, red, blue, 200, measure);
  ASSERT_EQ(one.lines, 1);
  ASSERT_EQ(one.runs.size(), 3u);
  EXPECT_EQ(one.runs[0].text, "ab");
  EXPECT_TRUE(same(one.runs[0].colour, red));
  EXPECT_EQ(one.runs[1].text, "cd");
  EXPECT_DOUBLE_EQ(one.runs[1].x, 30);
  EXPECT_EQ(one.runs[2].text, "ef");
  EXPECT_TRUE(same(one.runs[2].colour, blue));
  EXPECT_DOUBLE_EQ(one.runs[2].x, 60);

  // Five-letter words in a 110-unit line: two to a line, the spaces kept
  // inside a colour's run.
  const WrappedText wrapped =
      wrapColoured("aaaaa bbbbb ccccc [ddddd]", white, red, red, 110, measure);
  ASSERT_EQ(wrapped.lines, 2);
  ASSERT_EQ(wrapped.runs.size(), 3u);
  // "aaaaa bbbbb" is 11 characters, exactly the 110 units of the line, so a text as wide as the
  // line still fits. The space at the break is in neither run.
  EXPECT_EQ(wrapped.runs[0].text, "aaaaa bbbbb");
  EXPECT_EQ(wrapped.runs[1].text, "ccccc");
  EXPECT_EQ(wrapped.runs[1].line, 1);
  EXPECT_DOUBLE_EQ(wrapped.runs[1].x, 0);
  EXPECT_EQ(wrapped.runs[2].text, "ddddd");
  // The second line starts again at 0: "ccccc" takes 50 units and the space 10, so "ddddd" begins
  // at 60.
  EXPECT_DOUBLE_EQ(wrapped.runs[2].x, 60);

  // A bracket glued to a word stays on its line; a word longer than the
  // line gets one of its own.
  const WrappedText glued = wrapColoured("x [10%]y", white, red, red, 40, measure);
  // Without its brackets the text is "x 10%y", 60 units in a line of 40. "10%y" takes exactly 40,
  // so breaking at the space alone gives two lines.
  EXPECT_EQ(glued.lines, 2);
  // The long word takes 100 units in a line of 50 and is kept whole. Cutting it up would give
  // "abcde", "fghij" and "k", three lines instead of two.
  EXPECT_EQ(wrapColoured("abcdefghij k", white, red, red, 50, measure).lines, 2);
  EXPECT_EQ(wrapColoured("", white, red, red, 50, measure).lines, 0);
}

// --- Survey bars --------------------------------------------------------

TEST(SurveyBars, GroupsLabelsAndShades) {
  Campaign c = newsCampaign(2);
  // 0.346 and 0.344 lie on either side of the half percent, so labels of 35% and 34% show rounding
  // to the nearest whole number. Element 0 is the abstainers' share.
  const double survey1[] = {0, 0.346, 0.344, 0.31};
  const double survey3[] = {0.5, 0.2, -0.01, 0.31};
  for (int q = 0; q <= kParties; ++q) {
    c.survey1[q][2] = survey1[q];
    c.survey2[q][2] = 0.25;
    c.survey3[q][2] = survey3[q];
  }
  const std::vector<SurveyBar> first = surveyBars(c, 1, 2);
  ASSERT_EQ(first.size(), 3u) << "survey 1 never has an abstainer bar";
  EXPECT_EQ(first[0].party, 1);
  EXPECT_EQ(first[0].label, "35%");
  EXPECT_EQ(first[1].label, "34%");
  // The height follows the exact share, 138.4 units, and not the rounded label, which would give
  // 140.
  EXPECT_DOUBLE_EQ(first[0].height, 0.346 * 400);

  // With the abstainers' bar in front, a bar's index is the same as its party. In survey 1 the
  // index is one less.
  for (int survey : {2, 3}) {
    const std::vector<SurveyBar> bars = surveyBars(c, survey, 2);
    ASSERT_EQ(bars.size(), 4u);
    for (int q = 0; q <= kParties; ++q) EXPECT_EQ(bars[q].party, q);
  }
  const std::vector<SurveyBar> third = surveyBars(c, 3, 2);
  EXPECT_EQ(third[2].label, "-1%") << "no share is clamped";
  // A share of -0.01 gives a height of -4, so the code that draws a bar must cope with one that
  // goes the other way.
  EXPECT_LT(third[2].height, 0);

  // Within the five palette entries of a party the bar's base is the third and its top the first:
  // 3 and 1 for party 1, 8 and 6 for party 2, 13 and 11 for party 3.
  const int base[] = {3, 8, 13}, top[] = {1, 6, 11};
  for (int p = 1; p <= kParties; ++p) {
    EXPECT_TRUE(same(barShades(c, p).base, palette(c, base[p - 1]))) << p;
    EXPECT_TRUE(same(barShades(c, p).top, palette(c, top[p - 1]))) << p;
    EXPECT_TRUE(same(barLabelColour(p), kWhite));
  }
  EXPECT_TRUE(same(barShades(c, 0).base, kWhite) && same(barShades(c, 0).top, kWhite));
  // The abstainers' bar is white, so the white label of the other parties would not show on it.
  EXPECT_TRUE(same(barLabelColour(0), kBlack));
}

// --- Statistics chart ---------------------------------------------------

TEST(StatisticsChart, OneDotPerWeekAndALineBetweenConsecutiveWeeks) {
  Campaign c = newsCampaign(1);
  c.stat[1][0] = 0.5;
  // The last series is the reputation of the party played, here party 2. It is plotted as a tenth
  // of its value, so 250 stands at 25 % and 1000 would stand at 100 %.
  c.rep[2][1] = 250;
  std::vector<ChartSeries> chart = statisticsChart(c);
  ASSERT_EQ(chart.size(), 5u);
  for (int s = 0; s < kChartSeries; ++s) {
    EXPECT_EQ(chart[s].themeShade, s);
    EXPECT_EQ(chart[s].dots.size(), 1u) << "week 1: single dots";
    EXPECT_TRUE(chart[s].lines.empty()) << "week 1: no lines";
  }
  EXPECT_DOUBLE_EQ(chart[0].percent[0], 50);
  EXPECT_DOUBLE_EQ(chart[4].percent[0], 25) << "reputation 250 plots at 25 %";

  // Moving the current week on is enough to lengthen the series. Three weeks make three dots, and
  // the two lines join 1 to 2 and 2 to 3.
  c.cw = 3;
  c.rep[2][3] = 1200;
  chart = statisticsChart(c);
  EXPECT_EQ(chart[4].dots.size(), 3u);
  ASSERT_EQ(chart[4].lines.size(), 2u);
  // lines[1] is the second and last line, so its far end must lie on the third dot.
  EXPECT_DOUBLE_EQ(chart[4].lines[1].second.x, chart[4].dots[2].x);
  // Screen y grows downwards, so a smaller y is higher up. A reputation of 1200 is 120 % and has
  // to stand above the 100 % mark.
  EXPECT_LT(chart[4].dots[2].y, chartPoint(3, 100).y) << "above the 100 % line, not clipped";
  EXPECT_DOUBLE_EQ(chartPoint(1, 0).y, layout::kChartOrigin.y);
}

// --- Data overlay -------------------------------------------------------

TEST(DataOverlay, TheTotalOfAWeekItNeverSawReadsZero) {
  Campaign c = newsCampaign(3);
  const TextTable en = table(kEnglish);
  // This stores the total of the current week, 3, and of no other. That is why the header for week
  // 2 below finds zero.
  keepTotalAll(c);
  EXPECT_EQ(dataHeader(c, en, 3), "DATA WEEK 3 - Total Voter : 100,000,015");
  EXPECT_EQ(dataHeader(c, en, 2), "DATA WEEK 2 - Total Voter : 0");
  EXPECT_EQ(dataHeader(c, table(kIndonesian), 2), "DATA MINGGU 2 - Total Voter : 0");
}

TEST(DataOverlay, FiguresOfEveryParty) {
  Campaign c = newsCampaign(1);
  const TextTable en = table(kEnglish);
  struct Case {
    int row, party;
    const char* figure;
  };
  // Rows follow the order of the labels further down: 0 is the cadre, 4 the funds, 5 the focus, 6
  // the manager and 7 the last. The 17 and the 12 are the focus of party 3 and the manager of
  // party 2 set in newsCampaign.
  const Case cases[] = {
      {0, 0, "0"}, {0, 1, "1,100,001"}, {2, 0, "42,400,001"}, {4, 1, "30,000 M"}, {4, 0, "0 M"},
      {5, 0, "0"}, {5, 3, "17"},        {6, 2, "12"},         {7, 0, "600"},      {7, 3, "0"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(dataFigure(c, k.row, k.party, 1), k.figure) << k.row << ", " << k.party;
  // Both values show rounding to the nearest unit. -2,500,000.4 is just past two and a half
  // million, so it reads -3 M, and 1234.6 voters read 1,235.
  c.fund[2][1] = -2500000.4;
  c.voterB[1][1] = 1234.6;
  EXPECT_EQ(dataFigure(c, 4, 2, 1), "-3 M");
  EXPECT_EQ(dataFigure(c, 1, 2, 1), "1,235");
  const char* labels[] = {"CADRE", "BEGINNERS", "SWING",   "CRITICAL",
                          "FUNDS", "FOCUS",     "MANAGER", "REPUTASI"};
  for (int row = 0; row < kDataRows; ++row) EXPECT_EQ(dataRowLabel(en, row), labels[row]);
}

TEST(DataOverlay, TheStripCoversEverySlotResolvedSoFar) {
  Campaign c = newsCampaign(1);
  // A slot enters the strip when its week is over, so in week 1 there is nothing to show.
  EXPECT_TRUE(slotStrip(c).empty()) << "nothing resolved in week 1";
  c.cw = 3;
  c.agenda[1][7] = 12;
  c.flagenda[1][7] = kFlagSuccess;
  c.agenda[3][1] = 65;
  c.flagenda[3][1] = kFlagCaught;
  c.tcw = 1;  // whatever week is viewed
  const std::vector<SlotEntries> strip = slotStrip(c);
  ASSERT_EQ(strip.size(), 7u);
  for (int b = 1; b <= 7; ++b) EXPECT_EQ(strip[b - 1].slot, b);
  // An entry is the action code followed by its flag in brackets: success is written as 1 and
  // caught as 3. The party array of a strip entry starts at party 1, so party[0] belongs to
  // agenda[1].
  EXPECT_EQ(strip[6].party[0], "12[1]");
  EXPECT_EQ(strip[0].party[2], "65[3]");
  c.cw = 10;
  // By week 10 the nine weeks before it have resolved 47 slots.
  EXPECT_EQ(slotStrip(c).size(), 47u);
}

TEST(Paging, StaysWithinTheWeeksPlayed) {
  struct Case {
    int tcw, cw, step, week;
  };
  // The step is taken from the viewed week and held between 1 and the current one. {1, 3, -1}
  // stays at 1 even though later weeks exist, and {3, 3, +1} stays at 3.
  const Case cases[] = {{1, 1, +1, 1}, {1, 1, -1, 1}, {3, 3, -1, 2},
                        {1, 3, -1, 1}, {2, 3, +1, 3}, {3, 3, +1, 3}};
  for (const Case& k : cases)
    EXPECT_EQ(pagedWeek(k.tcw, k.cw, k.step), k.week) << k.tcw << " " << k.cw << " " << k.step;
}

// --- The panels in the workroom -----------------------------------------

// The flower party's campaign entering the workroom of `week`, the weeks
// before it played by its manager; the tutorial off.
HeadlessGameOptions workroomInWeek(int week, int language = kEnglish) {
  return test::campaignStage(ScreenId::workroom, {.week = week, .language = language});
}

// Frames are counted from 0 again in each script given to run, so one tap follows another with its
// own short wait. `then` is the number of frames the game gets to act on it.
std::string tap(const std::string& name, int then = 2) {
  return "0 tap @" + name + "\n" + std::to_string(then) + " end\n";
}
// The panel's controls cannot be tapped until it has opened, so a test waits out the opening and
// two frames more before it reaches for them.
constexpr int kOpened = Panel::kOpeningFrames + 2;

TEST(ReportPanels, PagingButtonsComeOnceOpenAndKeepTheWeekWithinThoseSoFar) {
  for (const char* panel : {"news", "survey"}) {
    SCOPED_TRACE(panel);
    HeadlessGame game(workroomInWeek(3));
    ASSERT_EQ(game.run(wait(2)), 0);
    Campaign& c = game.campaign();
    c.tcw = 1;  // left there by another panel
    // At frame 5 the panel is still opening and the buttons must not be there yet. At frame 12 it
    // is open and they are.
    ASSERT_EQ(game.run("0 tap @" + std::string(panel) + "\n5 expect hidden @page-back\n" +
                       "12 expect visible @page-back\n12 expect visible @page-next\n"),
              0)
        << game.error();
    EXPECT_EQ(c.tcw, 3) << "each panel opens on this week";
    // Opening the panel may have sounded the same click, so the sounds are counted from here.
    const long clicks = starts(game, synth::Sound::Click21B);
    // From week 3 of 3, next stays at 3, back goes to 2 and then 1, a third back stays at 1, and
    // next goes to 2. Two of the five presses move nothing.
    const std::pair<const char*, int> steps[] = {
        {"page-next", 3}, {"page-back", 2}, {"page-back", 1}, {"page-back", 1}, {"page-next", 2}};
    for (const auto& [button, week] : steps) {
      ASSERT_EQ(game.run(tap(button)), 0) << game.error();
      EXPECT_EQ(c.tcw, week) << button;
    }
    // A press at either end clicks as well, so all five count.
    EXPECT_EQ(starts(game, synth::Sound::Click21B), clicks + 5);
    for (const char* name : {"page-back", "page-next"}) {
      // The cast gives null both when nothing by that name is visible and when the object is not a
      // button, so one assertion covers both.
      auto* button = dynamic_cast<Button*>(game.app().screen()->findVisible(name));
      ASSERT_NE(button, nullptr) << name;
      // Week 2 has a week on either side, so neither button may look inert.
      EXPECT_FALSE(button->dimmed()) << name << " in week 2 of 3";
    }
    // Closing takes the buttons with the panel.
    ASSERT_EQ(game.run(tap(std::string(panel) + "-panel")), 0) << game.error();
    // find is asked here, not findVisible: the button has to be gone from the screen and not
    // merely hidden.
    EXPECT_EQ(game.app().screen()->find("page-back"), nullptr);
    EXPECT_EQ(game.app().screen()->find("page-next"), nullptr);
  }
}

TEST(ReportPanels, InWeekOneBothPagingButtonsLeaveTheWeekAtOne) {
  HeadlessGame game(workroomInWeek(1));
  ASSERT_EQ(game.run(wait(2)), 0);
  ASSERT_EQ(game.run("0 tap @news\n14 tap @page-back\n18 tap @page-next\n22 end\n"), 0)
      << game.error();
  EXPECT_EQ(game.campaign().tcw, 1);
  EXPECT_EQ(starts(game, synth::Sound::Click21B), 2);
  // With nowhere to go, both show the inert look.
  for (const char* name : {"page-back", "page-next"}) {
    auto* button = dynamic_cast<Button*>(game.app().screen()->findVisible(name));
    ASSERT_NE(button, nullptr) << name;
    // dimmed is a callable that can be empty, and calling an empty one would break off the test,
    // so it is checked first.
    EXPECT_TRUE(button->dimmed && button->dimmed()) << name;
  }
}

TEST(SurveyPanel, OneQuestionAtATime) {
  HeadlessGame game(workroomInWeek(1));
  ASSERT_EQ(game.run(wait(2)), 0);
  // The question buttons belong to the panel, so the full opening time has to pass before they are
  // tapped.
  ASSERT_EQ(game.run(tap("survey", kOpened)), 0) << game.error();
  auto* panel = game.app().screen()->findVisible("survey-panel");
  ASSERT_NE(panel, nullptr);
  const long clicks = starts(game, synth::Sound::Click17C);
  for (const char* button : {"question-2", "question-3"})
    ASSERT_EQ(game.run(tap(button)), 0) << game.error();
  EXPECT_EQ(starts(game, synth::Sound::Click17C), clicks + 2);
  // The last question tapped replaces the one before. The same panel object is asked, so it has to
  // outlive both taps.
  EXPECT_EQ(surveyQuestionShown(*panel), 3);
  EXPECT_NE(game.app().screen()->findVisible("survey-panel"), nullptr)
      << "a question keeps it open";
}

TEST(DataPanel, TheOverlayGoesOnOverEverythingAndOffWithTheStandardControls) {
  HeadlessGame game(workroomInWeek(2));
  Campaign& c = game.campaign();
  ASSERT_EQ(game.run(wait(2)), 0);
  EXPECT_EQ(c.tcw, 2);
  // Entering the workroom already stores this week's total. The overlay need not be opened for
  // that.
  EXPECT_DOUBLE_EQ(c.totalAll[2], electorate(c, 2));
  EXPECT_DOUBLE_EQ(c.totalAll[1], 0) << "only this week is added up";

  // The overlay hides the desk's controls but leaves its own visible, since a second tap on it is
  // the way out. The tap on page-back at frame 3 takes the week from 2 to 1.
  ASSERT_EQ(
      game.run("0 tap @data\n2 expect hidden @news\n2 expect hidden @next\n"
               "2 expect visible @page-back\n2 expect visible @page-next\n"
               "2 expect visible @data\n2 expect visible @data-panel\n3 tap @page-back\n6 end\n"),
      0)
      << game.error();
  EXPECT_EQ(c.tcw, 1);
  ASSERT_EQ(
      game.run(
          "0 tap @data\n2 expect visible @news\n2 expect visible @next\n"
          "2 expect hidden @page-back\n2 expect hidden @page-next\n2 expect hidden @data-panel\n"
          "3 end\n"),
      0)
      << game.error();
  EXPECT_EQ(game.app().screen()->find("page-back"), nullptr);
}

// Shots of a later week in both languages: the news paged back a week, the
// data overlay with its slot strip. They go to $TENWEEKS_SHOTS_DIR when set
// (scripts/shots.sh), else into the test's own storage folder.
TEST(ReportPanels, ShotsOfAPagedWeekAndTheSlotStrip) {
  for (int language : {kEnglish, kIndonesian}) {
    HeadlessGameOptions o = workroomInWeek(3, language);
    const char* dir = std::getenv("TENWEEKS_SHOTS_DIR");
    // An empty variable counts as unset, so the shots then stay in the test's own folder.
    if (dir && *dir) o.shotsDir = dir;
    HeadlessGame game(o);
    // The tag goes into both file names, so the second language does not overwrite the shots of
    // the first.
    const std::string tag = language == kEnglish ? "en" : "id";
    ASSERT_EQ(
        game.run("2 tap @news\n16 tap @page-back\n20 shot 30_news_week2_" + tag +
                 "\n21 tap @news-panel\n24 tap @data\n28 shot 31_data_week3_" + tag + "\n29 end\n"),
        0)
        << game.error();
    // Page-back in the news went from 3 to 2 and the overlay leaves that as it is. The news and
    // survey panels behave differently and go back to the current week when opened.
    EXPECT_EQ(game.campaign().tcw, 2) << "the overlay opens where the news left the week";
  }
}

// The five series read apart by more than their shade: no two share a marker
// shape or a dash pattern.
TEST(StatisticsChart, EverySeriesHasAMarkerAndDashesOfItsOwn) {
  // b starts after a, so each pair of series is compared once and no series with itself.
  for (int a = 0; a < kChartSeries; ++a)
    for (int b = a + 1; b < kChartSeries; ++b) {
      EXPECT_NE(seriesLook(a).marker, seriesLook(b).marker) << a << " and " << b;
      EXPECT_NE(seriesLook(a).dashes, seriesLook(b).dashes) << a << " and " << b;
    }
}

// The legend draws each series' marker: the square of the first-time voters
// fills a corner that the cadre's circle leaves to its ink casing.
TEST(StatisticsPanel, TheLegendShowsEachSeriesMarker) {
  HeadlessGame game(workroomInWeek(2));
  ASSERT_EQ(game.run("2 tap @statistics\n16 end\n"), 0) << game.error();
  const auto shade = [&](int s) { return game.context().theme.c_theme[s]; };
  // The point lies 4 units right and 4 up from the marker's middle, about 5.7 units away along the
  // diagonal. A square reaches into that corner, a circle of about the same width does not.
  const auto markerCorner = [&](int s) {
    const Point at{layout::kLegendFirst.x + 15 + 4,
                   layout::kLegendFirst.y + s * layout::kLegendPitch - 4};
    return test::shownAt(game, at);
  };
  EXPECT_TRUE(test::sameRgb(markerCorner(1), shade(1))) << "the square";
  EXPECT_FALSE(test::sameRgb(markerCorner(0), shade(0))) << "the circle";
}

// The survey's legend names the abstainers' white bars and each party's shades.
TEST(SurveyPanel, TheLegendNamesTheAbstainersWhiteBars) {
  HeadlessGame game(workroomInWeek(2));
  ASSERT_EQ(game.run("2 tap @survey\n16 end\n"), 0) << game.error();
  // The sample is taken halfway along the swatch and 3 units above the legend's point, clear of
  // the swatch's edges. Index 0 of the legend is the abstainers.
  const auto swatch = [&](int party) {
    const Point at = layout::kSurveyLegend[party];
    return test::shownAt(game, {at.x + layout::kSurveyLegendSwatch / 2, at.y - 3});
  };
  EXPECT_TRUE(test::sameRgb(swatch(0), Rgb{255, 255, 255}));
  EXPECT_FALSE(test::sameRgb(swatch(1), Rgb{255, 255, 255}));
  EXPECT_EQ(table(kEnglish).at(0, 59), "ABSTAINERS");
}

TEST(DataOverlay, TheFocusAndTheManagerAreNamedBesideTheirNumbers) {
  const Campaign c = newsCampaign(1);
  const TextTable en = table(kEnglish), id = table(kIndonesian);
  EXPECT_EQ(dataFigureName(c, en, 5, 3), "Education & Health");
  EXPECT_EQ(dataFigureName(c, id, 5, 3), "Pendidikan & Kesehatan");
  // Manager n is named at 3 + n in group 1, so party 2's manager 12 is at index 15.
  EXPECT_EQ(dataFigureName(c, en, 6, 2), en.at(1, 3 + 12));
  EXPECT_EQ(dataFigureName(c, id, 6, 1), "Mahasiswa");
  EXPECT_EQ(dataFigureName(c, en, 5, 0), "") << "the abstainers have neither";
  // Rows that hold amounts give an empty name, as do the abstainers, so a caller can ask for any
  // row without checking first.
  EXPECT_EQ(dataFigureName(c, en, 4, 1), "") << "the funds have no name";
}

}  // namespace
}  // namespace tw
