// The debrief after the count: reached by its control once the verdict is
// in, telling the campaign's story from its ledger, and leading back to a
// count that is already over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "screens/advisor/advisor_hint.h"
#include "screens/election/coach_run.h"
#include "screens/election/count_screen.h"
#include "screens/election/debrief_screen.h"
#include "screens/election/winner_banner.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "sim/ledger/story.h"
#include "text/keys/keys_debrief.h"

namespace tw {
namespace {

std::string shotsDir() {
  const char* dir = std::getenv("TENWEEKS_SHOTS_DIR");
  return dir && *dir ? dir : "";
}

// Hands each week's state to the game's coach, as the week report does.
struct KeepWeeksForTheCoach final : AutoplayObserver {
  explicit KeepWeeksForTheCoach(CoachRun& run) : coach(run) {}
  void beforeResolve(const Campaign& c) override { coach.keepWeek(c); }
  CoachRun& coach;
};

// The count of a campaign played to its end by manager's choice, its causes
// in the game's ledger and its weeks with the coach; from week `loadedWeek`
// on when it was continued from a save then.
HeadlessGameOptions finishedCampaign(int party, int language = kEnglish, int loadedWeek = 0,
                                     std::uint64_t seed = 1) {
  HeadlessGameOptions o = test::startingAt(ScreenId::count, party);
  o.shotsDir = shotsDir();
  o.seed = seed;
  o.prepare = [party, language, loadedWeek](GameContext& g) {
    KeepWeeksForTheCoach keep(*g.coach);
    autoplayCampaign(g.campaign, g.random, {.party = party, .focus = 4, .manager = 12}, &keep,
                     &g.ledger);
    for (int w = 0; w < loadedWeek; ++w) g.ledger.weeks[w].recorded = false;
    scColor(g.theme, g.campaign);
    g.settings.language = language;
    scText(g.text, language);
  };
  return o;
}

DebriefScreen& debrief(HeadlessGame& game) {
  return *dynamic_cast<DebriefScreen*>(game.app().screen());
}

TEST(Debrief, TheCountOffersItOnceTheVerdictIsIn) {
  HeadlessGame game(finishedCampaign(1));
  ASSERT_EQ(game.run("300 expect hidden @debrief\n"
                     "320 expect visible @debrief\n"
                     "320 tap @debrief\n"
                     "325 expect screen debrief\n"),
            0)
      << game.error();
}

TEST(Debrief, BackAndTheBackKeyReturnToACountThatIsOver) {
  for (const char* leave : {"tap @back", "key back"}) {
    SCOPED_TRACE(leave);
    HeadlessGame game(finishedCampaign(2));
    ASSERT_EQ(game.run(std::string("320 tap @debrief\n"
                                   "325 expect screen debrief\n"
                                   "330 ") +
                       leave +
                       "\n"
                       "335 expect screen count\n"
                       // No second count: the verdict and both controls at once.
                       "337 expect visible @leaderboard\n"
                       "337 expect visible @debrief\n"),
              0)
        << game.error();
    const auto& count = *dynamic_cast<CountScreen*>(game.app().screen());
    EXPECT_TRUE(count.sharesShown());
    EXPECT_TRUE(count.verdictShown());
    EXPECT_TRUE(count.banner().whole());
    // The verdict typed once already: now it shows whole.
    const auto* verdict =
        dynamic_cast<const AdvisorHint*>(game.app().screen()->findVisible("advisor"));
    ASSERT_NE(verdict, nullptr);
    EXPECT_GE(verdict->typed(), verdict->typedText().length());
  }
}

TEST(Debrief, ItTellsTheStoryOfTheLedger) {
  HeadlessGame game(finishedCampaign(3));
  ASSERT_EQ(game.run("320 tap @debrief\n325 expect screen debrief\n"), 0) << game.error();
  const Debrief& d = debrief(game).debrief();
  const Campaign& c = game.campaign();
  const CampaignLedger& ledger = game.context().ledger;
  const TextTable& text = game.context().text;
  // Each line is one action of one week, its slots summed.
  const PlayerStory every = playerStory(c, ledger, 1000);
  const auto summed = [&](const std::string& words) {
    double votes = 0;
    for (const auto* list : {&every.gains, &every.losses})
      for (const VoterMove& m : *list)
        if (causeWords(c, entryOf(ledger, m), m.week, text) == words) votes += m.total;
    return votes;
  };
  ASSERT_FALSE(d.gains.empty());
  ASSERT_FALSE(d.losses.empty());
  std::set<std::string> listed;
  for (const auto* list : {&d.gains, &d.losses})
    for (std::size_t i = 0; i < list->size(); ++i) {
      const DebriefMove& m = (*list)[i];
      EXPECT_TRUE(listed.insert(m.words).second) << "listed twice: " << m.words;
      EXPECT_DOUBLE_EQ(m.votes, summed(m.words)) << m.words;
      EXPECT_EQ(m.votes > 0, list == &d.gains) << m.words;
      if (i > 0) {
        EXPECT_GE(std::abs((*list)[i - 1].votes), std::abs(m.votes));
      }
    }
  EXPECT_LE(d.gains.size(), kDebriefMoves);
  EXPECT_LE(d.losses.size(), kDebriefMoves);
  EXPECT_GE(d.gains[0].votes, every.gains[0].total);
  EXPECT_FALSE(d.closing.empty());
  EXPECT_TRUE(d.continued.empty());  // the whole campaign was played here
  for (const DebriefSegment& s : d.segments) EXPECT_FALSE(s.cause.empty()) << s.name;
}

TEST(Debrief, ACampaignContinuedFromASaveSaysSoInOneLine) {
  HeadlessGame game(finishedCampaign(1, kEnglish, 4));
  ASSERT_EQ(
      game.run("320 tap @debrief\n325 expect screen debrief\n330 shot 40_debrief_continued\n"), 0)
      << game.error();
  const Debrief& d = debrief(game).debrief();
  EXPECT_EQ(d.continued, game.context().text.at(key::kContinuedFrom) + "4" +
                             game.context().text.at(key::kContinuedFromEnd));
}

TEST(Debrief, Shots) {
  for (int language : {kEnglish, kIndonesian}) {
    const std::string suffix = language == kEnglish ? "" : "_indonesian";
    HeadlessGame game(finishedCampaign(2, language));
    ASSERT_EQ(game.run("320 shot 39_count_with_debrief" + suffix +
                       "\n"
                       "320 tap @debrief\n"
                       "330 shot 40_debrief" +
                       suffix + "\n"),
              0)
        << game.error();
  }
}

// Every line of the debrief, the coach's pages among them, fits the room it
// is given at its own size or in two lines, never below the body size, at
// every shape of window and in both languages.
struct WindowShape {
  int width, height;
};
class DebriefFit : public testing::TestWithParam<WindowShape> {};

TEST_P(DebriefFit, EveryLineFitsItsCardInBothLanguages) {
  const WindowShape shape = GetParam();
  for (int language : {kEnglish, kIndonesian})
    for (int party = 1; party <= kParties; ++party) {
      SCOPED_TRACE(testing::Message() << "language " << language << ", party " << party << ", "
                                      << shape.width << " x " << shape.height);
      // Straight to the debrief, the coach set going as the count does.
      HeadlessGameOptions o = finishedCampaign(party, language, 0, 40 + party);
      o.start = ScreenId::debrief;
      o.prepare = [prepare = o.prepare](GameContext& g) {
        prepare(g);
        g.coach->start();
      };
      o.width = shape.width;
      o.height = shape.height;
      HeadlessGame game(o);
      ASSERT_EQ(game.run("1 expect visible @coach\n"), 0) << game.error();
      const DebriefScreen& screen = debrief(game);
      ASSERT_FALSE(screen.coachPages().empty());
      // Every page of the coach's, then the lines of the last frame drawn.
      for (std::size_t page = 0; page < screen.coachPages().size(); ++page) {
        for (const DrawnLine& line : screen.drawnLines()) {
          EXPECT_LE(line.width, line.room + 0.5) << line.text;
          EXPECT_GE(line.size, kBodySize) << line.text;
        }
        ASSERT_EQ(game.run("0 tap @page-next\n1 end\n"), 0) << game.error();
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DebriefFit,
                         testing::Values(WindowShape{960, 640}, WindowShape{800, 600},
                                         WindowShape{1280, 720}, WindowShape{1920, 1080},
                                         WindowShape{2400, 1080}, WindowShape{1080, 1920},
                                         WindowShape{3840, 2160}),
                         [](const testing::TestParamInfo<WindowShape>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// The coach's advice shows on its own once the search is done: a page for
// each week, the plan the look ahead would have made and what it expected.
TEST(Debrief, TheCoachShowsAPageAWeekWithoutATap) {
  HeadlessGame game(finishedCampaign(2, kEnglish, 0, 7));
  ASSERT_EQ(game.run("320 tap @debrief\n325 expect visible @coach\n330 shot 41_debrief_coach\n"), 0)
      << game.error();
  const DebriefScreen& screen = debrief(game);
  ASSERT_EQ(screen.coachPages().size(), static_cast<std::size_t>(kWeeks));
  EXPECT_EQ(screen.coachPage(), 0);
  EXPECT_EQ(screen.coachPages()[0].heading.rfind("Coach \xC2\xB7 Week 1 \xC2\xB7 +", 0), 0u)
      << screen.coachPages()[0].heading;
  ASSERT_EQ(game.run("0 tap @page-next\n5 tap @page-next\n10 tap @page-back\n12 end\n"), 0);
  EXPECT_EQ(screen.coachPage(), 1);
}

}  // namespace
}  // namespace tw
