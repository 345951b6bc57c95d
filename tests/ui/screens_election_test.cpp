// The week report, the voting screen and the count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "screens/election/result_screen.h"
#include "screens/layout/result_layout.h"
#include "screens_support.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_election.h"

namespace tw {
namespace {

using test::wait;

// A campaign of the flower party (2) in week `week`, entering the week
// report; `plan` may set the week's slots before it is resolved.
HeadlessGameOptions reportOf(int week, std::function<void(Campaign&)> plan = {}) {
  HeadlessGameOptions o = test::startingAt(ScreenId::result, 2);
  o.prepare = [week, plan](GameContext& g) {
    test::freshCampaign(g, 2);
    g.campaign.cw = week;
    if (plan) plan(g.campaign);
  };
  return o;
}

ResultScreen& report(HeadlessGame& game) {
  return *dynamic_cast<ResultScreen*>(game.app().screen());
}

// A tap on the report card, away from everything else.
std::string tapCard(int framesAfter = 1) {
  return test::tapThenWait(layout::kReportCentre, framesAfter);
}

TEST(WeekReportEntry, ResolvesTheWeekUnlessTheWeekIsZero) {
  for (int week : {0, 1}) {
    Campaign before;
    HeadlessGameOptions o = reportOf(week);
    o.prepare = [week, &before](GameContext& g) {
      test::freshCampaign(g, 2);
      g.campaign.cw = week;
      before = g.campaign;
    };
    HeadlessGame game(o);
    ASSERT_EQ(game.run(wait(1)), 0);
    EXPECT_EQ(game.screen(), ScreenId::result);
    const Campaign& after = game.campaign();
    const bool changed = std::memcmp(before.voterB, after.voterB, sizeof before.voterB) != 0 ||
                         std::memcmp(before.fund, after.fund, sizeof before.fund) != 0 ||
                         std::memcmp(before.flagenda, after.flagenda, sizeof before.flagenda) != 0;
    EXPECT_EQ(changed, week != 0) << "week " << week;
    if (week == 1) {
      EXPECT_NE(game.campaign().fund[2][2], 0) << "week 1 writes week column 2";
    }
  }
}

// The frame after entry at which each line first shows: the title comes
// when the 10-frame reveal is over, line i 10 + 30 x i frames later.
TEST(WeekReportLines, ComeOnTheirScheduleAfterTheTitle) {
  struct Case {
    int week;
    int lines;
  };
  for (Case c : {Case{1, 3}, Case{10, 8}}) {
    HeadlessGame game(reportOf(c.week));
    ASSERT_EQ(game.run(wait(kReportRevealFrames - 1)), 0);
    EXPECT_FALSE(report(game).titleShown()) << "week " << c.week;
    ASSERT_EQ(game.run(wait(1)), 0);
    ASSERT_TRUE(report(game).titleShown());
    EXPECT_EQ(report(game).lineCount(), c.lines);
    int after = 0;  // frames since the title
    for (int i = 1; i <= c.lines; ++i) {
      const int due = reportLineDelay(i);
      ASSERT_EQ(game.run(wait(due - 1 - after)), 0);
      EXPECT_EQ(report(game).linesShown(), i - 1) << "week " << c.week << " line " << i;
      ASSERT_EQ(game.run(wait(1)), 0);
      EXPECT_EQ(report(game).linesShown(), i) << "week " << c.week << " line " << i;
      after = due;
    }
  }
  EXPECT_EQ(reportLineDelay(1), 40);
  EXPECT_EQ(reportLineDelay(8), 250);
}

TEST(WeekReportTaps, RevealIgnoresThemPendingLinesShowAllAndOnlyThenTheWeekAdvances) {
  HeadlessGame game(reportOf(3));
  const long clicks = test::starts(game, synth::Sound::Click6A);
  ASSERT_EQ(game.run(tapCard()), 0);  // during the reveal
  EXPECT_EQ(game.screen(), ScreenId::result);
  EXPECT_EQ(game.campaign().cw, 3);
  // The tap took two frames; the title still comes at frame 10.
  ASSERT_EQ(game.run(wait(kReportRevealFrames - 3)), 0);
  EXPECT_FALSE(report(game).titleShown());
  ASSERT_EQ(game.run(wait(1)), 0);
  ASSERT_TRUE(report(game).titleShown()) << "the reveal ran on as usual";
  EXPECT_EQ(report(game).linesShown(), 0);

  ASSERT_EQ(game.run(tapCard()), 0);  // lines pending
  EXPECT_EQ(report(game).linesShown(), report(game).lineCount());
  EXPECT_EQ(game.campaign().cw, 3);
  EXPECT_EQ(game.screen(), ScreenId::result);

  ASSERT_EQ(game.run(tapCard()), 0);
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  EXPECT_EQ(game.campaign().cw, 4);
  EXPECT_EQ(test::starts(game, synth::Sound::Click6A), clicks + 3) << "every tap clicks";
}

TEST(WeekReportTaps, WeekNineLeadsToWeekTenAndWeekTenToVoting) {
  struct Case {
    int week;
    ScreenId next;
    int weekAfter;
  };
  for (Case c : {Case{9, ScreenId::peralihan, 10}, Case{10, ScreenId::voting, 10}}) {
    HeadlessGame game(reportOf(c.week));
    ASSERT_EQ(game.run(wait(kReportRevealFrames + reportLineDelay(8))), 0);
    ASSERT_EQ(game.run(tapCard()), 0);
    EXPECT_EQ(game.screen(), c.next) << "week " << c.week;
    EXPECT_EQ(game.campaign().cw, c.weekAfter) << "week " << c.week;
  }
}

TEST(WeekReportLines, SayTheTypeLevelAndOutcomeInTheirColours) {
  constexpr int kPrintMediaLevel1 = 0;      // type 0, level 1
  constexpr int kLeaderDebate = 3 * 9 + 2;  // debate, level 3
  HeadlessGame game(reportOf(1, [](Campaign& c) {
    c.agenda[2][1] = kPrintMediaLevel1;
    c.agenda[2][2] = kLeaderDebate;
    c.fund[2][1] = 0;  // nothing to pay the print media with
    for (int t = 1; t <= kParties; ++t) c.countdebat[2][t] = 0;  // no leader debate left
  }));
  const Campaign& c = game.campaign();
  const TextTable& text = game.context().text;

  const ReportLine print = reportLine(c, text, 1, 1);
  EXPECT_EQ(print.type, text.at(key::agendaTypeName(0)));
  EXPECT_EQ(print.level, 1);
  EXPECT_EQ(print.flag, kFlagNoFunds);
  EXPECT_EQ(print.outcome, text.at(key::outcomeName(kFlagNoFunds)));
  EXPECT_EQ(print.outcomeColour, (LineColour{255, 255, 0}));
  EXPECT_EQ(print.colouredText(), "1. [PRINT MEDIA] 1  [NOT ENOUGH FUNDS]");
  const Rgb label = paletteColour(c, 5 * (2 - 1) + 2);
  EXPECT_EQ(print.typeColour, (LineColour{label.r, label.g, label.b}));

  const ReportLine debate = reportLine(c, text, 1, 2);
  EXPECT_EQ(debate.type, text.at(key::agendaTypeName(9)));
  EXPECT_EQ(debate.level, 3);
  EXPECT_EQ(debate.flag, kFlagFailed);
  EXPECT_EQ(debate.outcomeColour, (LineColour{255, 0, 0}));
  EXPECT_STREQ(outcomeMark(debate.flag), "mark_failed");
}

TEST(WeekReportLines, EachOutcomeHasItsOwnColourAndMark) {
  struct Case {
    int flag;
    LineColour colour;
    const char* mark;
  };
  for (Case c : {Case{kFlagNoFunds, {255, 255, 0}, "mark_nofunds"},
                 Case{kFlagSuccess, {0, 255, 0}, "mark_success"},
                 Case{kFlagFailed, {255, 0, 0}, "mark_failed"},
                 Case{kFlagCaught, {255, 0, 0}, "mark_caught"}}) {
    EXPECT_EQ(outcomeColour(c.flag), c.colour) << c.flag;
    EXPECT_STREQ(outcomeMark(c.flag), c.mark) << c.flag;
  }
}

TEST(WeekReportTitle, NamesTheWeekInEitherLanguage) {
  TextTable text;
  scText(text, kIndonesian);
  EXPECT_EQ(reportTitle(text, 3), "HASIL MINGGU 3");
  scText(text, kEnglish);
  EXPECT_EQ(reportTitle(text, 3), "RESULT OF WEEK 3");
}

// The shots of these screens, for scripts/shots.sh: they need a campaign
// in week 10, which the committed walk does not reach.
std::string shotsDir() {
  const char* dir = std::getenv("TENWEEKS_SHOTS_DIR");
  return dir && *dir ? dir : "";
}

TEST(Walk, WeekReportVotingAndCount) {
  for (int language : {kEnglish, kIndonesian}) {
    const std::string suffix = language == kEnglish ? "" : "_indonesian";
    HeadlessGameOptions o = reportOf(10, [](Campaign& c) {
      for (int s = 48; s <= 55; ++s) c.agenda[2][s] = 3 * ((s * 5) % kAgendaTypes) + s % 3;
    });
    o.shotsDir = shotsDir();
    const auto prepare = o.prepare;
    o.prepare = [prepare, language](GameContext& g) {
      prepare(g);
      g.settings.language = language;
      scText(g.text, language);
    };
    HeadlessGame game(o);
    ASSERT_EQ(game.run("4 shot 30_report_growing" + suffix + "\n120 shot 31_report_lines" + suffix +
                       "\n300 shot 32_report_complete" + suffix + "\n"),
              0);
  }
}

}  // namespace
}  // namespace tw
