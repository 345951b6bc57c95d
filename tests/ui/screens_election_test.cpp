// The week report, the voting screen and the count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "campaign_fixture.h"
#include "screens/election/count_rules.h"
#include "screens/election/count_screen.h"
#include "screens/election/result_screen.h"
#include "screens/election/voting_screen.h"
#include "screens/election/winner_banner.h"
#include "screens/layout/count_layout.h"
#include "screens/layout/result_layout.h"
#include "screens/select_game_screen.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/rivals/rivals.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_election.h"

namespace tw {
namespace {

using test::wait;

// A campaign of the flower party (2) in week `week`, entering the week
// report; `plan` may set the week's slots before it is resolved.
HeadlessGameOptions reportOf(int week, std::function<void(Campaign&)> plan = {}) {
  HeadlessGameOptions o = test::startingAt(ScreenId::result, 2);
  // The lambda runs after this function has returned, when the game is built, so it holds week and
  // plan by value.
  o.prepare = [week, plan](GameContext& g) {
    test::freshCampaign(g, 2);
    g.campaign.cw = week;
    // The plan comes last, after the fresh campaign and the week number, so nothing here
    // overwrites the slots it sets.
    if (plan) plan(g.campaign);
  };
  return o;
}

// Good only while the week report is the current screen: on another one the cast gives null. Fetch
// it anew after a run instead of keeping the reference.
ResultScreen& report(HeadlessGame& game) {
  return *dynamic_cast<ResultScreen*>(game.app().screen());
}

// A tap on the report card, away from everything else.
std::string tapCard(int framesAfter = 1) {
  // With framesAfter at 1 the whole tap takes two frames, which tests that count frames have to
  // subtract.
  return test::tapThenWait(layout::kReportCentre, framesAfter);
}

TEST(WeekReportEntry, ResolvesTheWeekUnlessTheWeekIsZero) {
  for (int week : {0, 1}) {
    Campaign before;
    HeadlessGameOptions o = reportOf(week);
    // Replaces the prepare step of reportOf instead of wrapping it. The snapshot is its last act,
    // so it holds exactly what the screen finds on entry; it is captured by reference and declared
    // ahead of the game, so it outlives the lambda's use of it.
    o.prepare = [week, &before](GameContext& g) {
      test::freshCampaign(g, 2);
      g.campaign.cw = week;
      before = g.campaign;
    };
    HeadlessGame game(o);
    ASSERT_EQ(game.run(wait(1)), 0);
    EXPECT_EQ(game.screen(), ScreenId::result);
    const Campaign& after = game.campaign();
    // A byte comparison of three arrays; a difference in one of them is enough to count as
    // resolved. Week 0 therefore has to leave all three untouched.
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
  // Week 1 has three slots to report and week 10 eight, the fewest and the most lines tried here.
  for (Case c : {Case{1, 3}, Case{10, 8}}) {
    HeadlessGame game(reportOf(c.week));
    ASSERT_EQ(game.run(wait(kReportRevealFrames - 1)), 0);
    EXPECT_FALSE(report(game).titleShown()) << "week " << c.week;
    ASSERT_EQ(game.run(wait(1)), 0);
    ASSERT_TRUE(report(game).titleShown());
    EXPECT_EQ(report(game).lineCount(), c.lines);
    // Delays are counted from the title, not from the line before, so the frames already spent are
    // carried along and subtracted.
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
  // Pins the formula to plain numbers, 10 + 30 x 1 and 10 + 30 x 8, since the loop above takes its
  // due frames from the same function the screen may use.
  EXPECT_EQ(reportLineDelay(1), 40);
  EXPECT_EQ(reportLineDelay(8), 250);
}

TEST(WeekReportTaps, RevealIgnoresThemPendingLinesShowAllAndOnlyThenTheWeekAdvances) {
  HeadlessGame game(reportOf(3));
  // A baseline, so that only the clicks of this test's three taps are counted at the end.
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

  // This tap is used up by showing the remaining lines; it must not advance the week as well.
  ASSERT_EQ(game.run(tapCard()), 0);  // lines pending
  EXPECT_EQ(report(game).linesShown(), report(game).lineCount());
  EXPECT_EQ(game.campaign().cw, 3);
  EXPECT_EQ(game.screen(), ScreenId::result);

  // With no line pending the tap leaves the report, so report() may not be called from here on.
  ASSERT_EQ(game.run(tapCard()), 0);
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  EXPECT_EQ(game.campaign().cw, 4);
  // The count includes the first tap, which clicked although the reveal ignored it.
  EXPECT_EQ(test::starts(game, synth::Sound::Click6A), clicks + 3) << "every tap clicks";
}

TEST(WeekReportTaps, WeekNineLeadsToWeekTenAndWeekTenToVoting) {
  struct Case {
    int week;
    ScreenId next;
    int weekAfter;
  };
  // Leaving week 9 moves the week on to 10; leaving week 10 keeps it at 10, as there is no week 11
  // to plan.
  for (Case c : {Case{9, ScreenId::peralihan, 10}, Case{10, ScreenId::voting, 10}}) {
    HeadlessGame game(reportOf(c.week));
    // Waits 10 + 250 = 260 frames, until the eighth line is out. With lines still pending, the
    // single tap below would only show them and the screen would not change.
    ASSERT_EQ(game.run(wait(kReportRevealFrames + reportLineDelay(8))), 0);
    ASSERT_EQ(game.run(tapCard()), 0);
    EXPECT_EQ(game.screen(), c.next) << "week " << c.week;
    EXPECT_EQ(game.campaign().cw, c.weekAfter) << "week " << c.week;
  }
}

TEST(WeekReportLines, SayTheTypeLevelAndOutcomeInTheirColours) {
  // An agenda code is 3 x type + (level - 1): code 0 is type 0 at level 1, and 3 x 9 + 2 = 29 is
  // type 9 at level 3. The checks on the two lines below read the same types and levels back.
  constexpr int kPrintMediaLevel1 = 0;      // type 0, level 1
  constexpr int kLeaderDebate = 3 * 9 + 2;  // debate, level 3
  HeadlessGame game(reportOf(1, [](Campaign& c) {
    c.agenda[2][1] = kPrintMediaLevel1;
    c.agenda[2][2] = kLeaderDebate;
    c.fund[2][1] = 0;  // nothing to pay the print media with
    // Cleared for every party number, so the debate fails whichever of them it would draw on.
    for (int t = 1; t <= kParties; ++t) c.countdebat[2][t] = 0;  // no leader debate left
  }));
  const Campaign& c = game.campaign();
  const TextTable& text = game.context().text;

  // The last two arguments are the week and the line within it, counted from 1; in week 1 the line
  // number is also the slot number.
  const ReportLine print = reportLine(c, text, 1, 1);
  EXPECT_EQ(print.type, text.at(key::agendaTypeName(0)));
  EXPECT_EQ(print.level, 1);
  EXPECT_EQ(print.flag, kFlagNoFunds);
  EXPECT_EQ(print.outcome, text.at(key::outcomeName(kFlagNoFunds)));
  EXPECT_EQ(print.outcomeColour, (LineColour{255, 255, 0}));
  EXPECT_EQ(print.colouredText(), "1. [PRINT MEDIA] 1  [NOT ENOUGH FUNDS]");
  // Each party has a run of five palette entries and the label takes the second: 2, 7 and 12 for
  // parties 1, 2 and 3.
  const Rgb label = paletteColour(c, 5 * (2 - 1) + 2);
  EXPECT_EQ(print.typeColour, (LineColour{label.r, label.g, label.b}));

  const ReportLine debate = reportLine(c, text, 1, 2);
  EXPECT_EQ(debate.type, text.at(key::agendaTypeName(9)));
  EXPECT_EQ(debate.level, 3);
  EXPECT_EQ(debate.flag, kFlagFailed);
  EXPECT_EQ(debate.outcomeColour, (LineColour{255, 0, 0}));
  // Marks are C strings, so their characters are compared and not their addresses.
  EXPECT_STREQ(outcomeMark(debate.flag), "mark_failed");
}

TEST(WeekReportLines, OnlyALabelThatStandsOutTooLittleTakesARim) {
  // Built in a lambda called on the spot, so the campaign can be const once initVar has filled it.
  const Campaign c = [] {
    Campaign k;
    initVar(k);
    return k;
  }();
  for (int party = 1; party <= kParties; ++party) {
    // Only the label colour is set, so the answer can't come from the line's type, level or
    // outcome.
    ReportLine line;
    const Rgb label = paletteColour(c, 5 * (party - 1) + 2);
    line.typeColour = {label.r, label.g, label.b};
    EXPECT_EQ(typeLabelNeedsRim(line), party == 1) << party;
  }
}

TEST(WeekReportLines, EachOutcomeHasItsOwnColourAndMark) {
  struct Case {
    int flag;
    LineColour colour;
    const char* mark;
  };
  // Failed and caught share the red (255, 0, 0); only the mark tells the two apart.
  for (Case c : {Case{kFlagNoFunds, {255, 255, 0}, "mark_nofunds"},
                 Case{kFlagSuccess, {0, 255, 0}, "mark_success"},
                 Case{kFlagFailed, {255, 0, 0}, "mark_failed"},
                 Case{kFlagCaught, {255, 0, 0}, "mark_caught"}}) {
    EXPECT_EQ(outcomeColour(c.flag), c.colour) << c.flag;
    EXPECT_STREQ(outcomeMark(c.flag), c.mark) << c.flag;
  }
}

// Each slot line ends on its outcome's word: week 10's first four slots
// funds short, succeeded, failed and found out (a black campaign each).
TEST(WeekReportLines, EachOutcomeIsSaidInEitherLanguage) {
  auto c = std::make_unique<Campaign>(test::neutralCampaign(10));
  // reportLine is given no party, so the selected one has to match the row 2 filled below.
  c->selparty = 2;
  // Paired by index with the Indonesian words on the next line; the two lists must keep the same
  // order.
  const int flags[] = {kFlagNoFunds, kFlagSuccess, kFlagFailed, kFlagCaught};
  const char* indonesian[] = {"DANA TAK CUKUP", "BERHASIL", "GAGAL", "KETAHUAN"};
  // The arrays are indexed by slot over the whole campaign, while reportLine counts lines within
  // the week from 1: line i + 1 reads slot first + i.
  const int first = firstSlotOfWeek(*c, 10);
  for (int i = 0; i < 4; ++i) {
    c->agenda[2][first + i] = makeCode(11, 1);
    c->lv[2][first + i] = 1;
    // The outcomes are written in directly and no week is resolved, so the test covers the wording
    // alone and needs no luck from the random source.
    c->flagenda[2][first + i] = flags[i];
  }
  c->flagenda[2][first + 4] = kFlagUnresolved;
  TextTable text;
  for (int language : {kIndonesian, kEnglish}) {
    // Refills the same table for each language. English comes last and is what the table still
    // holds after the loop.
    scText(text, language);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "flag " << flags[i] << ", language " << language);
      const ReportLine line = reportLine(*c, text, 10, i + 1);
      EXPECT_EQ(line.flag, flags[i]);
      EXPECT_FALSE(line.outcome.empty());
      EXPECT_EQ(line.outcome, text.at(key::outcomeName(flags[i])));
      // Only the Indonesian words are spelled out here; for English the line is checked against
      // the text table.
      if (language == kIndonesian) {
        EXPECT_EQ(line.outcome, indonesian[i]);
      }
      EXPECT_NE(line.colouredText().find("[" + line.outcome + "]"), std::string::npos);
    }
  }
  EXPECT_EQ(reportLine(*c, text, 10, 5).outcome, "") << "an unresolved slot says nothing";
}

TEST(WeekReportTitle, NamesTheWeekInEitherLanguage) {
  TextTable text;
  scText(text, kIndonesian);
  EXPECT_EQ(reportTitle(text, 3), "HASIL MINGGU 3");
  scText(text, kEnglish);
  EXPECT_EQ(reportTitle(text, 3), "RESULTS OF WEEK 3");
}

TEST(Voting, APressLeadsToTheCountAtAnyMoment) {
  // One moment before the prompt and one after it, to show that the press doesn't have to wait for
  // it.
  for (int frames : {1, VotingScreen::kPromptFrames + 5}) {
    HeadlessGame game(test::startingAt(ScreenId::voting));
    ASSERT_EQ(game.run(wait(frames)), 0);
    // Used only before the press: that replaces the screen, and the reference must not be touched
    // afterwards.
    auto& voting = *dynamic_cast<VotingScreen*>(game.app().screen());
    EXPECT_EQ(voting.promptShown(), frames > VotingScreen::kPromptFrames);
    // The script holds a press and no release, so the screen has to change on the press itself.
    ASSERT_EQ(game.run("0 press 480 320\n1 end\n"), 0);
    EXPECT_EQ(game.screen(), ScreenId::count) << "after " << frames << " frames";
  }
}

TEST(Voting, CardsComeFromTheirOwnSourceEverySixtyFrames) {
  HeadlessGame game(test::startingAt(ScreenId::voting));
  GameContext& g = game.context();
  auto& voting = *dynamic_cast<VotingScreen*>(game.app().screen());
  // Card 0 means that none has been picked yet; the first comes after a full interval.
  EXPECT_EQ(voting.card(), 0);
  ASSERT_EQ(game.run(wait(VotingScreen::kCardFrames - 1)), 0);
  EXPECT_EQ(voting.card(), 0);
  EXPECT_EQ(voting.cardDrop(), VotingScreen::kCardFrames - 1) << "one unit a frame";
  for (int i = 0; i < 6; ++i) {
    // The first interval has already run for all but one frame, so the first round waits 1 and the
    // later ones a whole interval. Each check thus falls on the very frame a new card appears.
    ASSERT_EQ(game.run(wait(i == 0 ? 1 : VotingScreen::kCardFrames)), 0);
    EXPECT_GE(voting.card(), 1);
    EXPECT_LE(voting.card(), 3);
    EXPECT_EQ(voting.cardDrop(), 0) << "a new card starts at the top";
  }
  // Two games of the same seed: the campaign's next draw is the same
  // whether or not cards were picked.
  HeadlessGame still(test::startingAt(ScreenId::voting));
  // The second game has run no frames and so picked no card. Had the cards been drawn from the
  // campaign's source, the first game would be six cards further on in its sequence.
  EXPECT_EQ(g.random.uniform(0, 1), still.context().random.uniform(0, 1));
}

// A finished campaign whose column 11 gives the tallies `a`, `b`, `c` of the
// three parties (in segment 1, with nobody left at home to share out).
HeadlessGameOptions countOf(double a, double b, double c, int party = 2) {
  HeadlessGameOptions o = test::startingAt(ScreenId::count, party);
  // Captured by value, as the step runs after this function has returned.
  o.prepare = [=](GameContext& g) {
    test::freshCampaign(g, party);
    Campaign& k = g.campaign;
    k.cw = kWeeks;
    const double tallies[4] = {0, a, b, c};
    // Row 0 belongs to no party and gets a tally of 0, which is what leaves nobody at home to
    // share out.
    for (int p = 0; p <= kParties; ++p) {
      // All four segments are emptied first, so the tally put in segment 1 is the party's whole
      // vote.
      for (int s = 0; s < 4; ++s) voters(k, p)[s][11] = 0;
      voters(k, p)[1][11] = tallies[p];
      k.rep[p][11] = 100;
    }
  };
  return o;
}

// Valid only while the count is the current screen, like report() above.
CountScreen& count(HeadlessGame& game) {
  return *dynamic_cast<CountScreen*>(game.app().screen());
}

TEST(CountRules, CountersRiseByA300thOfTheirTallyAFrame) {
  struct Case {
    double tally;
    int remaining;
    const char* shown;
  };
  // The text is tally x (300 - remaining) / 300 as a whole number. With 200 frames remaining,
  // 30,000,000 x 100 / 300 gives 10,000,000; with 299 remaining, 1000 / 300 = 3.33 shows as 3.
  for (Case c : {Case{30000000, 300, "0"}, Case{30000000, 200, "10,000,000"},
                 Case{30000000, 250, "5,000,000"}, Case{30000000, 1, "29,900,000"},
                 Case{30000000.4, 0, "30,000,000"}, Case{1000, 299, "3"}}) {
    EXPECT_EQ(counterText(c.tally, c.remaining), c.shown) << c.tally << " " << c.remaining;
  }
  // Frames by place. The divisor stays 300 for each place, so a lower place doesn't run faster: it
  // starts part of the way up and stops sooner.
  EXPECT_EQ(countDuration(1), 300);
  EXPECT_EQ(countDuration(2), 250);
  EXPECT_EQ(countDuration(3), 200);
}

TEST(CountRules, SharesFollowTheNumberTextRule) {
  struct Case {
    double votes;
    const char* shown;
  };
  // One percent is 1,000,000 votes. A whole percentage shows no decimals, anything else shows two:
  // 45,100,000 gives 45.10%, and 100,000,015 is just off whole, so it gives 100.00% and not 100%.
  for (Case c : {Case{45000000, "45%"}, Case{45120000, "45.12%"}, Case{45100000, "45.10%"},
                 Case{0, "0%"}, Case{9880015, "9.88%"}, Case{100000015, "100.00%"}}) {
    EXPECT_EQ(shareText(c.votes), c.shown) << c.votes;
  }
}

TEST(Count, CountersRunByPlaceAndTheSharesFollow) {
  // Party 2 first, party 1 second, party 3 third; 15 voters stay at home.
  HeadlessGame game(countOf(45000000, 45120000, 9880000));
  const Campaign& c = game.campaign();
  // The places read as digits: party 2 first, party 1 second, party 3 third.
  EXPECT_EQ(c.kondisi, 213);
  EXPECT_EQ(count(game).countLeft(2), 300);
  EXPECT_EQ(count(game).countLeft(1), 250);
  EXPECT_EQ(count(game).countLeft(3), 200);
  // The first frame drawn: the third has a third, the second a sixth.
  EXPECT_EQ(count(game).counter(3), "3,293,333");
  // 45,000,000 x (300 - 250) / 300 = 7,500,000, and for the third 9,880,000 x (300 - 200) / 300 =
  // 3,293,333.
  EXPECT_EQ(count(game).counter(1), "7,500,000");
  EXPECT_EQ(count(game).counter(2), "0");
  EXPECT_FALSE(count(game).sharesShown());

  ASSERT_EQ(game.run(wait(kCountFrames - 1)), 0);
  EXPECT_FALSE(count(game).sharesShown());
  // The third's 200 frames ran out long before, and its counter holds the full tally while the
  // leader's still runs.
  EXPECT_EQ(count(game).counter(3), "9,880,000");
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_TRUE(count(game).sharesShown());
  EXPECT_EQ(count(game).counter(2), "45,120,000");
  EXPECT_EQ(shareText(c.voterAall), "45%");
  EXPECT_EQ(shareText(c.voterBall), "45.12%");
  // 15 votes are 0.000015 percent, which isn't whole and so takes two decimals; none at all would
  // read 0%.
  EXPECT_EQ(abstainersShareText(c), "0.00%");
}

TEST(Count, StopsTheMusicAndCountsToItsOwnLoop) {
  for (int sound : {0, 1}) {
    HeadlessGameOptions o = countOf(40000000, 30000000, 20000000);
    // A copy of the old step, taken before o.prepare is overwritten, so the new step can run it
    // first and then add to it.
    const auto prepare = o.prepare;
    o.prepare = [=](GameContext& g) {
      prepare(g);
      g.settings.sound = sound;
      // Started before the count is entered, so there is music for the screen to stop.
      g.audio.playLooping(synth::Sound::Working);
    };
    HeadlessGame game(o);
    // No frame has run yet: entering the screen has to do both. The music stops with sound on or
    // off, while the count's own loop needs it on.
    EXPECT_FALSE(game.context().audio.isPlaying(synth::Sound::Working));
    EXPECT_EQ(game.context().audio.isPlaying(synth::Sound::Loop21), sound == 1);
  }
}

TEST(Count, TheVerdictComesAtFrame315WithTheLeaderboardControl) {
  HeadlessGame game(countOf(40000000, 30000000, 20000000));
  // The advisor is on screen from the start, so finding it at frame 315 doesn't prove the verdict;
  // verdictShown() does.
  ASSERT_NE(game.app().screen()->findVisible("advisor"), nullptr) << "the opening line";
  EXPECT_EQ(game.campaign().showm, 4);
  ASSERT_EQ(game.run(wait(kVerdictFrames - 1)), 0);
  EXPECT_FALSE(count(game).verdictShown());
  EXPECT_EQ(game.app().screen()->findVisible("leaderboard"), nullptr);
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_TRUE(count(game).verdictShown());
  EXPECT_NE(game.app().screen()->findVisible("advisor"), nullptr) << "the verdict";
  const Object* leaderboard = game.app().screen()->findVisible("leaderboard");
  ASSERT_NE(leaderboard, nullptr);
  // Index 2 is the player's party, not the winner: party 1 leads here with 40,000,000.
  EXPECT_TRUE(leaderboard->hitArea.contains(layout::kCountLeaderboard[2].centre))
      << "below the flower party's column";
}

// The banner names the winner once the counters have stopped, and is whole
// within 30 frames of it; equal tallies rank the higher party number first.
TEST(Count, TheBannerNamesTheWinnerOnceTheCountersStop) {
  struct Case {
    double a, b, c;
    int winner;
  };
  // The last case is a three-way tie at 30,000,000, which goes to party 3.
  for (const Case k :
       {Case{40000000, 30000000, 20000000, 1}, Case{45000000, 45120000, 9880000, 2},
        Case{10000000, 20000000, 30000000, 3}, Case{30000000, 30000000, 30000000, 3}}) {
    SCOPED_TRACE(k.winner);
    HeadlessGame game(countOf(k.a, k.b, k.c));
    const std::string name = "winner-" + std::to_string(k.winner);
    ASSERT_EQ(game.run(wait(kCountFrames - 1)), 0);
    EXPECT_EQ(game.app().screen()->findVisible(name), nullptr) << "before the counters stop";
    ASSERT_EQ(game.run(wait(1)), 0);
    ASSERT_TRUE(count(game).sharesShown());
    EXPECT_NE(game.app().screen()->findVisible(name), nullptr);
    EXPECT_EQ(count(game).banner().winner(), k.winner);
    // With the frame above this makes the 30 frames the banner may take to be whole.
    ASSERT_EQ(game.run(wait(29)), 0);
    EXPECT_TRUE(count(game).banner().whole());
    for (int p = 1; p <= kParties; ++p) {
      if (p == k.winner) continue;
      EXPECT_EQ(game.app().screen()->findVisible("winner-" + std::to_string(p)), nullptr);
    }
  }
}

TEST(Count, TheBackControlWaitsForTheVerdictTheBackKeyDoesNot) {
  {
    HeadlessGame game(countOf(40000000, 30000000, 20000000));
    // Both taps fall before the verdict and must do nothing. The script ends at 310 and the ten
    // frames after it pass 315, so the next tap counts.
    ASSERT_EQ(game.run("0 tap @back\n300 tap @back\n310 end\n"), 0);
    EXPECT_EQ(game.screen(), ScreenId::count) << "inert until frame 315";
    ASSERT_EQ(game.run(wait(10)), 0);
    ASSERT_EQ(game.run("0 tap @back\n2 end\n"), 0);
    EXPECT_EQ(game.screen(), ScreenId::home);
  }
  {
    HeadlessGame game(countOf(40000000, 30000000, 20000000));
    ASSERT_EQ(game.run("0 key back\n1 end\n"), 0);
    EXPECT_EQ(game.screen(), ScreenId::home) << "the back key from the first frame";
  }
}

TEST(CountLeaderboard, EveryTapSubmitsTheTallyAndOpensTheView) {
  // The fraction is there to show that the score submitted is a whole number, 31,250,000.
  HeadlessGame game(countOf(40000000, 31250000.4, 20000000));
  GameServices& services = game.context().services;
  ASSERT_EQ(game.run(wait(kVerdictFrames + 1)), 0);
  ASSERT_EQ(game.run("0 tap @leaderboard\n2 end\n"), 0);
  EXPECT_TRUE(services.leaderboardsShown()) << "our services start signed in";
  ASSERT_NE(game.app().screen()->findVisible("leaderboard-view"), nullptr);
  // Back closes the view first, then leaves.
  ASSERT_EQ(game.run("0 key back\n1 end\n"), 0);
  EXPECT_FALSE(services.leaderboardsShown());
  EXPECT_EQ(game.screen(), ScreenId::count);
  // The view has to be closed before the control can be tapped again. Two more submissions here
  // and one above make the three expected.
  ASSERT_EQ(game.run("0 tap @leaderboard\n2 tap @leaderboard-view\n4 tap @leaderboard\n6 end\n"),
            0);
  const auto best = services.best(10);
  // Equal scores are kept as separate entries and not merged into one.
  ASSERT_EQ(best.size(), 3u) << "every tap submits again";
  for (const LeaderboardEntry& e : best) {
    EXPECT_EQ(e.score, 31250000);
    EXPECT_EQ(e.party, 2);
  }
}

TEST(CountLeaderboard, SignedOutTheFirstTapOnlyStartsTheSignIn) {
  HeadlessGameOptions o = countOf(40000000, 30000000, 20000000);
  const auto prepare = o.prepare;
  o.prepare = [=](GameContext& g) {
    prepare(g);
    // The new services keep the storage folder and leaderboard id of the old ones. The right side
    // is complete before the assignment, so reading the old id there is fine.
    g.services =
        GameServices(g.storageDir, g.services.leaderboardId(), GameServices::Start::signedOut);
  };
  HeadlessGame game(o);
  // Taken after the game is built, when prepare has already put the signed-out services in place.
  GameServices& services = game.context().services;
  ASSERT_EQ(game.run(wait(kVerdictFrames + 1)), 0);
  ASSERT_EQ(game.run("0 tap @leaderboard\n1 end\n"), 0);
  EXPECT_FALSE(services.leaderboardsShown());
  EXPECT_TRUE(services.best(10).empty()) << "nothing submitted before the sign-in";
  ASSERT_EQ(game.run(wait(10)), 0);
  ASSERT_TRUE(services.isSignedIn());
  ASSERT_EQ(game.run("0 tap @leaderboard\n2 end\n"), 0);
  EXPECT_TRUE(services.leaderboardsShown());
  // Exactly one entry: the first tap left nothing waiting to be submitted once the sign-in was
  // done.
  EXPECT_EQ(services.best(10).size(), 1u);
}

TEST(Count, AfterTheCountTheLastSavedWeekCanStillBeContinued) {
  HeadlessGameOptions o = countOf(40000000, 30000000, 20000000);
  const auto prepare = o.prepare;
  o.prepare = [=](GameContext& g) {
    prepare(g);
    // Saved when the player left the week-10 workroom by its back control.
    Campaign saved = g.campaign;
    // Set in the copy only, so the campaign being counted stays as it was.
    for (int p = 1; p <= kParties; ++p) saved.selfocus[p] = saved.selmanager[p] = p;
    // A failed ASSERT returns from this lambda, not from the test, which would go on and fail at
    // the checks below.
    ASSERT_TRUE(scSavegame(saved, g.storageDir));
  };
  HeadlessGame game(o);
  ASSERT_EQ(game.run("0 key back\n2 tap @play\n40 end\n"), 0);
  ASSERT_EQ(game.screen(), ScreenId::selectgame);
  auto* select = dynamic_cast<SelectGameScreen*>(game.app().screen());
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE(select->continueAvailable());
  // Week and party come from the saved campaign.
  EXPECT_EQ(select->continueLine(), "WEEK 10 - FLOWER PARTY");
}

// The shots of these screens, for scripts/shots.sh: they need a campaign
// in week 10, which the committed walk does not reach.
std::string shotsDir() {
  const char* dir = std::getenv("TENWEEKS_SHOTS_DIR");
  // An unset variable gives a null pointer, which must not be made into a string; unset and empty
  // both return an empty one.
  return dir && *dir ? dir : "";
}

TEST(Walk, WeekReportVotingAndCount) {
  for (int language : {kEnglish, kIndonesian}) {
    const std::string suffix = language == kEnglish ? "" : "_indonesian";
    // Weeks 1 to 9 played by manager's choice and week 10 planned the same way.
    HeadlessGameOptions o = test::campaignStage(
        ScreenId::result,
        {.week = kWeeks, .planned = true, .tutorial = std::nullopt, .language = language});
    o.shotsDir = shotsDir();
    HeadlessGame game(o);
    std::string script =
        "4 shot 30_report_growing" + suffix + "\n" + "120 shot 31_report_lines" + suffix + "\n";
    // Only the English round goes on past the report. Its 10 + 250 frames are over by 300, so the
    // tap at 310 leaves it. The tap at 630 opens the count, whose verdict is due 315 frames later,
    // about 945: the shot at 780 falls in the counting and the one at 980 after the verdict.
    if (language == kEnglish) {
      script +=
          "300 shot 32_report_complete\n"
          "310 tap 480 320\n"
          "400 shot 33_voting_card\n"
          "620 shot 34_voting_prompt\n"
          "630 tap 480 320\n"
          "780 shot 35_count_counting\n"
          "980 shot 36_count_verdict\n"
          "990 tap @leaderboard\n"
          "1000 shot 37_count_leaderboard\n"
          "1010 tap @leaderboard-view\n"
          "1020 expect screen count\n";
    }
    ASSERT_EQ(game.run(script), 0) << game.error();
  }
  // The count in Indonesian, straight from a finished campaign.
  HeadlessGameOptions o = test::startingAt(ScreenId::count, 2);
  o.shotsDir = shotsDir();
  o.prepare = [](GameContext& g) {
    autoplayCampaign(g.campaign, g.random, {.party = 2, .focus = 4, .manager = 12});
    // The colours are taken from the campaign, so this follows the autoplay.
    scColor(g.theme, g.campaign);
    g.settings.language = kIndonesian;
    // The language setting and the text table are separate; changing the setting doesn't reload
    // the words.
    scText(g.text, kIndonesian);
  };
  HeadlessGame game(o);
  ASSERT_EQ(game.run("330 shot 38_count_verdict_indonesian\n"), 0) << game.error();
}

}  // namespace
}  // namespace tw
