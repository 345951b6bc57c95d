// The debrief's words and figures on small hand-made campaigns whose
// answers are known: which gains and losses it keeps when more happened
// than its lists hold, how a cause reads, how a small loss is written and
// where the race chart's top lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "campaign_fixture.h"
#include "screens/election/debrief_rules.h"
#include "text/keys/keys_debrief.h"

namespace tw {
namespace {

constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212, the minus sign

// One slot of `party` in week 1 moving `amount` swing voters into the
// player's table from the abstainers' (out of it, when negative), with an
// action of agenda type `type` (one action's slots would be summed).
LedgerEntry swingMove(int party, int slot, int player, double amount, int type) {
  LedgerEntry e;
  e.cause = Cause::action;
  e.party = party;
  e.slot = slot;
  e.code = makeCode(type, 1);
  e.level = 1;
  e.flag = kFlagSuccess;
  e.change.voters[player][2] = amount;
  e.change.voters[0][2] = -amount;
  return e;
}

TEST(DebriefMoves, MoreMovesThanTheListsHoldKeepTheBiggest) {
  auto c = std::make_unique<Campaign>(test::neutralCampaign(1));
  c->selparty = 2;
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) voters(*c, q)[s][1] = 0;
  for (int p = 1; p <= kParties; ++p) voters(*c, p)[2][1] = 5000000;
  auto ledger = std::make_unique<CampaignLedger>();
  clearLedger(*ledger);
  WeekLedger& week = beginWeek(*ledger, 1);
  // Seven gains and seven losses of the player, neither in order of size.
  const double sizes[] = {20000, 70000, 10000, 50000, 30000, 60000, 40000};
  int slot = 1;
  for (int type = 0; type < static_cast<int>(std::size(sizes)); ++type, ++slot)
    addEntry(week, swingMove(2, slot, 2, sizes[type], type));
  for (int type = 0; type < static_cast<int>(std::size(sizes)); ++type, ++slot)
    addEntry(week, swingMove(1, slot, 2, -sizes[type], type));
  const LedgerFigures sum = weekChange(week);
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) voters(*c, q)[s][2] = voters(*c, q)[s][1] + sum.voters[q][s];

  TextTable text;
  scText(text, kEnglish);
  const Debrief d = debriefOf(*c, *ledger, text);
  const double largestFirst[] = {70000, 60000, 50000, 40000, 30000, 20000, 10000};
  struct List {
    const char* what;
    const std::vector<DebriefMove>& moves;
    double sign;
  };
  for (const List& list : {List{"gains", d.gains, 1}, List{"losses", d.losses, -1}}) {
    SCOPED_TRACE(list.what);
    ASSERT_FALSE(list.moves.empty());
    ASSERT_LT(list.moves.size(), std::size(sizes)) << "the story had more moves than fit";
    for (std::size_t i = 0; i < list.moves.size(); ++i)
      EXPECT_EQ(list.moves[i].votes, list.sign * largestFirst[i]) << "place " << i + 1;
  }
}

// A rival's black campaign against the player in week 6, with its outcome.
TEST(DebriefCauses, EveryOutcomeButSuccessIsSaidAfterTheDeed) {
  auto c = std::make_unique<Campaign>(test::neutralCampaign(6));
  c->selparty = 2;
  TextTable indonesian, english;
  scText(indonesian, kIndonesian);
  scText(english, kEnglish);
  struct Case {
    int flag;
    const char* indonesian;  // the outcome's words at the end of the cause
    const char* english;
  };
  const Case cases[] = {
      {kFlagSuccess, "", ""},
      {kFlagNoFunds, " (dana tak cukup)", " (not enough funds)"},
      {kFlagFailed, " (gagal)", " (failed)"},
      {kFlagCaught, " (ketahuan)", " (found out)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flag);
    LedgerEntry e;
    e.cause = Cause::action;
    e.party = 1;
    e.slot = 20;
    e.code = makeCode(11, 1);  // black campaign
    e.level = 1;
    e.target = 2;
    e.flag = k.flag;
    const std::string deed = english.at(key::typeInSentence(11)) + english.at(key::kCauseLevel) +
                             "1" + english.at(key::kAgainstYou);
    EXPECT_EQ(causeWords(*c, e, 6, english),
              "Week 6 \xC2\xB7 " + english.at(key::partyInSentence(1)) + ": " + deed + k.english);
    const std::string said = causeWords(*c, e, 6, indonesian);
    EXPECT_EQ(said.substr(said.size() - std::string(k.indonesian).size()), k.indonesian);
    EXPECT_NE(said.find(indonesian.at(key::typeInSentence(11)) + ", tingkat 1 terhadapmu"),
              std::string::npos)
        << said;
  }
}

TEST(DebriefFigures, VotersReadInThousandsAndASmallLossHasNoMinus) {
  const std::string minus = kMinus;
  struct Case {
    double votes;
    std::string written;  // empty: a loss too small to show, "+0 K" or "0 K"
  };
  const Case cases[] = {
      {0, "+0 K"},
      {499, "+0 K"},
      {-1, ""},
      {-499, ""},
      {-499.9, ""},
      {-500, minus + "1 K"},
      {-87000, minus + "87 K"},
      {1234567, "+1,235 K"},
      {-1234567, minus + "1,235 K"},
  };
  for (const Case& k : cases) {
    const std::string written = signedThousands(k.votes);
    if (!k.written.empty()) {
      EXPECT_EQ(written, k.written) << k.votes;
    } else {
      EXPECT_TRUE(written == "+0 K" || written == "0 K") << k.votes << " reads " << written;
      EXPECT_EQ(written.find(minus), std::string::npos) << k.votes;
    }
  }
}

// A campaign whose parties hold `share` (player 2), and the rest split
// between the rivals, in every week column; the surveys read `survey` for
// the player when it is above zero, and nothing otherwise.
std::unique_ptr<Campaign> campaignWithShares(double share, double survey) {
  auto c = std::make_unique<Campaign>(test::neutralCampaign(10));
  c->selparty = 2;
  for (int w = 1; w < kColumns; ++w) {
    for (int q = 0; q <= kParties; ++q)
      for (int s = 0; s < 4; ++s) voters(*c, q)[s][w] = 0;
    // The player peaks in week 6, a little below elsewhere.
    const double player = w == 6 ? share : share * 0.9;
    voters(*c, 2)[2][w] = 1e6 * player;
    voters(*c, 1)[2][w] = voters(*c, 3)[2][w] = 1e6 * (1 - player) / 2;
  }
  double(*surveys[3])[kWeeks + 1] = {c->survey1, c->survey2, c->survey3};
  for (int w = 1; w <= kWeeks; ++w)
    for (auto* s : surveys)
      for (int p = 0; p <= kParties; ++p)
        s[p][w] = survey > 0 ? (p == 2 ? survey : p == 0 ? 0 : (1 - survey) / 2) : 0;
  return c;
}

TEST(DebriefRace, TheChartsTopIsTheHighestReadingRoundedUp) {
  struct Case {
    double share, survey;
    double top;
  };
  // Below half the top stays at half; a survey above every line sets it.
  const Case cases[] = {{0.41, 0, 0.5}, {0.52, 0, 0.6},    {0.61, 0, 0.7},   {0.68, 0, 0.7},
                        {0.95, 0, 1.0}, {0.44, 0.63, 0.7}, {0.66, 0.38, 0.7}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "share " << k.share << ", survey " << k.survey);
    const auto c = campaignWithShares(k.share, k.survey);
    const RaceChart chart = raceChart(*c);
    EXPECT_NEAR(chart.top, k.top, 1e-9);
    for (int w = 1; w <= chart.lastColumn; ++w)
      for (int p = 1; p <= kParties; ++p) EXPECT_LE(chart.share[p][w], chart.top) << w;
    for (int w = 1; w <= kWeeks; ++w)
      for (int s = 0; s < 3; ++s) EXPECT_LE(chart.survey[s][w], chart.top) << w;
  }
}

}  // namespace
}  // namespace tw
