// The debrief's rules, apart from the screen: the race chart's count column
// against the count itself.
#include <gtest/gtest.h>

#include <memory>

#include "screens/election/debrief_rules.h"
#include "sim/core/autoplay.h"
#include "sim/ledger/story.h"
#include "sim/polls/polls.h"
#include "text/text_table.h"

namespace tw {
namespace {

int weeklyLeader(const Campaign& c) {
  int leader = 1;
  for (int p = 2; p <= kParties; ++p)
    if (partyShare(c, p, kColumns - 1) >= partyShare(c, leader, kColumns - 1)) leader = p;
  return leader;
}

void playCampaign(Campaign& c, std::uint64_t seed, int party) {
  GameRandom random(seed);
  autoplayCampaign(c, random, {.party = party});
}

// The count column holds each party's share of the three tallies, split into
// its own voters and the abstainers its reputation won, and its leader is the
// count's winner; in these campaigns the player led the last week's column
// and lost at the count.
TEST(RaceChartCount, EndsOnTheTallyEvenWhereTheLastWeeksLeaderLost) {
  struct Pinned {
    std::uint64_t seed;
    int party;
    bool weeklyLeaderLoses;
  };
  for (const Pinned pinned :
       {Pinned{71, 1, true}, Pinned{95, 1, true}, Pinned{20, 2, true}, Pinned{9, 3, true},
        Pinned{22, 3, true}, Pinned{5, 1, false}, Pinned{11, 2, false}}) {
    SCOPED_TRACE(pinned.seed);
    auto c = std::make_unique<Campaign>();
    playCampaign(*c, pinned.seed, pinned.party);
    const RaceChart chart = raceChart(*c);
    ASSERT_TRUE(chart.counted);
    const double all = c->voterAall + c->voterBall + c->voterCall;
    double shares = 0;
    for (int p = 1; p <= kParties; ++p) {
      EXPECT_DOUBLE_EQ(chart.countShare[p], partyTally(*c, p) / all) << p;
      EXPECT_DOUBLE_EQ(chart.ownVotes[p] + chart.reputationVotes[p], partyTally(*c, p)) << p;
      EXPECT_GE(chart.reputationVotes[p], 0) << p;
      shares += chart.countShare[p];
    }
    EXPECT_NEAR(shares, 1, 1e-12);
    EXPECT_LE(chart.countShare[lastLeader(chart)], chart.top);
    EXPECT_EQ(lastLeader(chart), c->kondisi / 100);
    EXPECT_EQ(weeklyLeader(*c) != c->kondisi / 100, pinned.weeklyLeaderLoses);
  }
}

// Over a thousand campaigns of each party the chart's last leader is the
// count's winner every time.
TEST(RaceChartCount, ItsLeaderIsTheWinnerInEveryCampaign) {
  auto c = std::make_unique<Campaign>();
  for (int party = 1; party <= kParties; ++party)
    for (long i = 0; i < 1000; ++i) {
      playCampaign(*c, campaignSeed(7, i), party);
      const RaceChart chart = raceChart(*c);
      ASSERT_EQ(lastLeader(chart), c->kondisi / 100) << "party " << party << " campaign " << i;
    }
}

// Before the count, or for a chart cut short of the last column, no count
// column shows and the leader is the last week's.
TEST(RaceChartCount, StaysOutBeforeTheCount) {
  auto c = std::make_unique<Campaign>();
  playCampaign(*c, 71, 1);
  EXPECT_FALSE(raceChart(*c, 6).counted);
  EXPECT_EQ(lastLeader(raceChart(*c, kColumns - 1)), c->kondisi / 100);
  c->kondisi = 0;
  const RaceChart before = raceChart(*c);
  EXPECT_FALSE(before.counted);
  EXPECT_EQ(lastLeader(before), weeklyLeader(*c));
}

// Each cause names what happened: its level, its target, and an outcome
// other than success, where a rule of the week reads as a rule.
TEST(CauseWords, NameTheLevelAndWhatHappened) {
  auto c = std::make_unique<Campaign>();
  playCampaign(*c, 71, 1);
  TextTable text;
  scText(text, kEnglish);
  const auto entry = [](int party, int code, int flag, int target = 0) {
    LedgerEntry e;
    e.party = party;
    e.code = code;
    e.level = codeLevel(code);
    e.flag = flag;
    e.target = target;
    return e;
  };
  struct Case {
    LedgerEntry e;
    int week;
    const char* words;
  };
  const Case cases[] = {
      {entry(1, makeCode(6, 2), kFlagFailed), 3,
       "Week 3 · You: open space, level 2 (not allowed this week)"},
      {entry(1, makeCode(6, 3), kFlagSuccess), 7, "Week 7 · You: open space, level 3"},
      {entry(2, makeCode(9, 1), kFlagFailed, 1), 5,
       "Week 5 · Flower Party: debate, level 1 against you (failed)"},
      {entry(3, makeCode(11, 2), kFlagCaught, 1), 6,
       "Week 6 · Love Party: black campaign, level 2 against you (found out)"},
      {entry(1, makeCode(0, 3), kFlagNoFunds), 2,
       "Week 2 · You: print media, level 3 (not enough funds)"},
      {entry(1, makeCode(9, 2), kFlagSuccess), 9,
       "Week 9 · You: debate, level 2 against both rivals"},
      {entry(1, makeCode(13, 1), kFlagSuccess, 3), 4,
       "Week 4 · You: hijack party elite, level 1 against Love Party"},
  };
  for (const Case& k : cases) EXPECT_EQ(causeWords(*c, k.e, k.week, text), k.words);
  EXPECT_TRUE(notAllowedInWeek(*c, makeCode(6, 1), 6));
  EXPECT_FALSE(notAllowedInWeek(*c, makeCode(6, 1), 7));
  EXPECT_FALSE(notAllowedInWeek(*c, makeCode(5, 1), 3));
}

}  // namespace
}  // namespace tw
