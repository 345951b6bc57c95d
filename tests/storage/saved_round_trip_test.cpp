// Saving and continuing: every stored value back, the layout of the files,
// and what loading rebuilds.
#include <gtest/gtest.h>

#include "saved_set.h"
#include "scripted_random.h"
#include "sim/polls/polls.h"
#include "storage/savegame.h"
#include "storage_dir.h"

namespace tw {
namespace {

using SavedCampaign = test::StorageDirTest;

// Compares with exact equality, doubles included, so a value that comes back even one bit off
// fails. EXPECT rather than ASSERT lets one run report each differing field. Weeks, parties and
// slots count from 1, and index 0 is compared only where the loops below start at 0.
void expectSameStoredValues(const Campaign& a, const Campaign& b) {
  EXPECT_EQ(a.selparty, b.selparty);
  EXPECT_EQ(a.cw, b.cw);
  for (int w = 1; w <= kWeeks; ++w) {
    EXPECT_EQ(a.bencana[w], b.bencana[w]);
    EXPECT_EQ(a.gadget[w], b.gadget[w]);
    EXPECT_EQ(a.kpu[w], b.kpu[w]);
    EXPECT_EQ(a.kpk[w], b.kpk[w]);
    for (int m = 0; m < 4; ++m) {
      EXPECT_EQ(a.adadiskon[m][w], b.adadiskon[m][w]);
      EXPECT_EQ(a.diskon[m][w], b.diskon[m][w]);
    }
    // Starts at 0, not 1: row 0 of the voters, fund and rep is saved as well, and the caller
    // plants a value in fund[0] to prove it.
    for (int q = 0; q <= kParties; ++q) {
      for (int s = 0; s < 4; ++s)
        EXPECT_EQ(voters(a, q)[s][w], voters(b, q)[s][w]) << "party " << q << " seg " << s;
      EXPECT_EQ(a.fund[q][w], b.fund[q][w]);
      EXPECT_EQ(a.rep[q][w], b.rep[q][w]);
    }
  }
  for (int p = 1; p <= kParties; ++p) {
    EXPECT_EQ(a.selfocus[p], b.selfocus[p]);
    EXPECT_EQ(a.selmanager[p], b.selmanager[p]);
    EXPECT_EQ(a.leader[p], b.leader[p]);
    EXPECT_EQ(a.elite[p], b.elite[p]);
    EXPECT_EQ(a.cadre[p], b.cadre[p]);
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(a.countad[p][j], b.countad[p][j]);
      EXPECT_EQ(a.countman[p][j], b.countman[p][j]);
      EXPECT_EQ(a.countfund[p][j], b.countfund[p][j]);
      EXPECT_EQ(a.countdebat[p][j], b.countdebat[p][j]);
    }
    for (int n = 1; n <= kSlots; ++n) {
      EXPECT_EQ(a.agenda[p][n], b.agenda[p][n]) << "party " << p << " slot " << n;
      EXPECT_EQ(a.flagenda[p][n], b.flagenda[p][n]) << "party " << p << " slot " << n;
    }
  }
}

// The campaign is in week 5, yet the planted values sit in weeks 9 and 10: weeks not yet played
// must survive a save too.
TEST_F(SavedCampaign, ContinuingGivesBackEveryStoredValue) {
  Campaign saved = test::campaignInWeek(5);
  // Values whose decimal form is long or awkward must come back too.
  saved.voterA[1][9] = 0.1 + 0.2;
  saved.rep[3][10] = -123.456e-7;
  saved.fund[0][10] = 1e-300;
  // 911.666... has no finite decimal or binary form, so it comes back equal only if enough digits
  // are written.
  saved.leader[1] = 912 - 1.0 / 3;
  ASSERT_TRUE(scSavegame(saved, dir));

  // Starts from a cleared campaign, so a planted value can match only if it was read from the
  // files.
  Campaign loaded = test::readyToLoad();
  GameRandom rng(1);
  ASSERT_EQ(scOpengame(loaded, rng, dir), LoadResult::Accepted);
  expectSameStoredValues(saved, loaded);
  // The managers in force are those the saved selections name.
  for (int row = 0; row < 48; ++row) EXPECT_EQ(loaded.mng[row][0], saved.mng[row][0]) << row;
  EXPECT_TRUE(savedCampaignExists(dir));
}

TEST_F(SavedCampaign, FilesHoldTheKeysInOrderWithTheirOffsets) {
  Campaign c = test::campaignInWeek(2);
  c.flagenda[3][55] = kFlagSuccess;
  ASSERT_TRUE(scSavegame(c, dir));

  const char* names[] = {"savegame.ini", "nopar.ini", "para.ini", "parb.ini", "parc.ini"};
  const char* first[] = {"savmneme", "nosurrey", "paundepreciative", "pbovermystifying",
                         "pccomplicate"};
  const char* last[] = {"savdoddering", "noembayment", "paskiamachy", "pbawhirl", "pcalbuminoidal"};
  // Campaign keys per file without the stamp: 122 + 60 + 3 * 191 = 755, the total checked after
  // the loop.
  const std::size_t counts[] = {122, 60, 191, 191, 191};
  std::optional<std::string> stamp;
  std::size_t total = 0;
  for (int f = 0; f < kCampaignFileCount; ++f) {
    const IniDocument doc = parseIni(slurp(names[f]));
    ASSERT_EQ(doc.sections().size(), 1u) << names[f];
    const IniSection& s = doc.sections()[0];
    EXPECT_EQ(s.name(), kSavedSections[f]);
    // The keys of the list, then the stamp of the save.
    ASSERT_EQ(s.entries().size(), counts[f] + 1) << names[f];
    for (int k = 0; k < test::keyCountOf(f); ++k)
      EXPECT_EQ(s.entries()[k].first, test::keysOf(f)[k]);
    EXPECT_EQ(s.entries().front().first, first[f]);
    // The stamp follows the campaign keys, so the last of these is at counts - 1: in para.ini
    // index 190, with the stamp at 191.
    EXPECT_EQ(s.entries()[counts[f] - 1].first, last[f]);
    EXPECT_EQ(s.entries().back().first, kStampKeys[f]);
    total += counts[f];
    // One stamp for the set, stored plus each file's own offset.
    const std::optional<std::uint64_t> own = savedStampOf(f, slurp(names[f]));
    // ASSERT, because the next lines dereference the value. The first file sets the stamp that the
    // other four must match.
    ASSERT_TRUE(own.has_value()) << names[f];
    if (!stamp) stamp = std::to_string(*own);
    EXPECT_EQ(std::to_string(*own), *stamp) << names[f];
  }
  EXPECT_EQ(total, 755u);

  // The first and the last key of the set: value plus offset.
  EXPECT_EQ(*parseIni(slurp("savegame.ini")).find("savegame")->find("savmneme"), "131417");
  EXPECT_EQ(*parseIni(slurp("parc.ini")).find("parc")->find("pcalbuminoidal"), "702342");
  EXPECT_FALSE(exists("savegame.ini.tmp"));
}

// Sorting puts equal offsets side by side, so finding no equal neighbours proves all are distinct,
// and checking the two ends bounds the whole list to 100000..999999.
TEST(SavedKeys, EveryKeyHasItsOwnSixDigitOffset) {
  std::vector<long long> seen;
  for (int f = 0; f < kCampaignFileCount; ++f)
    for (int k = 0; k < test::keyCountOf(f); ++k) seen.push_back(savedKeyOffset(f, k));
  for (int f = 0; f < kSavedFileCount; ++f) seen.push_back(stampKeyOffset(f));
  // The ledger's keys: every week's count and every entry it can hold.
  for (int k = 0; k < (kWeeks + 1) * (1 + kMaxWeekEntries); ++k) seen.push_back(ledgerKeyOffset(k));
  // 755 campaign keys, 6 stamps (the ledger file has one too) and 11 * 26 = 286 ledger keys make
  // 1047. A new key in any list changes this sum.
  ASSERT_EQ(seen.size(), 755u + 6u + 11u * 26u);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
  EXPECT_GE(seen.front(), 100000);
  EXPECT_LE(seen.back(), 999999);
}

// Week 1 has no earlier week to rebuild. The scripted source records each request, so an empty
// list shows that loading drew nothing.
TEST(SavedLoad, AWeekOneSaveRecomputesNoSurveys) {
  const Campaign saved = test::campaignInWeek(1);
  Campaign loaded = test::readyToLoad();
  test::ScriptedRandom rng;
  ASSERT_EQ(loadSavedSet(loaded, rng, test::textsOf(saved)), LoadResult::Accepted);
  EXPECT_TRUE(rng.requests.empty());
  EXPECT_EQ(loaded.tcw, 0);
  EXPECT_EQ(loaded.cw, 1);
  for (int q = 0; q < 4; ++q) EXPECT_EQ(loaded.survey1[q][1], 0);
}

// A load in week 5 rebuilds weeks 1 to 4. With an empty script the draws are 0 kept inside their
// range, which makes the result repeatable.
TEST(SavedLoad, EarlierWeeksGetTheirSurveysAndStatisticsAgain) {
  const Campaign saved = test::campaignInWeek(5);
  Campaign loaded = test::readyToLoad();
  test::ScriptedRandom rng;
  ASSERT_EQ(loadSavedSet(loaded, rng, test::textsOf(saved)), LoadResult::Accepted);
  EXPECT_FALSE(rng.requests.empty());
  EXPECT_EQ(loaded.tcw, 4);  // the statistics ran last, for week cw - 1
  const int p = loaded.selparty;
  for (int w = 1; w <= 4; ++w) {
    double shares = 0;
    for (int q = 1; q <= kParties; ++q) shares += loaded.survey1[q][w];
    EXPECT_NEAR(shares, 1, 1e-12) << "week " << w;
    for (int s = 0; s < 4; ++s) {
      const double all = loaded.voterA[s][w] + loaded.voterB[s][w] + loaded.voterC[s][w];
      // Mind the index order: stat is [week][segment], voters are [segment][week]. The statistic
      // is the player's part of the three parties' voters in that segment.
      EXPECT_DOUBLE_EQ(loaded.stat[w][s], voters(loaded, p)[s][w] / all);
    }
  }
  // The current week is left to the workroom.
  for (int q = 0; q < 4; ++q) EXPECT_EQ(loaded.survey1[q][5], 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(loaded.stat[5][s], 0);
}

// Stale values are planted in the target campaign first, so the checks fail if loading merely
// leaves these fields alone. The target party set in the saved campaign must not come back either.
TEST(SavedLoad, RebuildsTargetsOutdoorBanAndManagers) {
  Campaign saved = test::campaignInWeek(3);
  saved.targetparty[1][5] = 2;
  Campaign loaded = test::readyToLoad();
  for (int p = 1; p <= kParties; ++p)
    for (int n = 1; n <= kSlots; ++n) loaded.targetparty[p][n] = 3;  // left from earlier play
  for (int w = 1; w <= kWeeks; ++w) loaded.tutup[w] = 7;
  loaded.mng[5][0] = 42;  // a stale multiplier
  GameRandom rng(3);
  ASSERT_EQ(loadSavedSet(loaded, rng, test::textsOf(saved)), LoadResult::Accepted);
  for (int p = 1; p <= kParties; ++p)
    for (int n = 1; n <= kSlots; ++n) EXPECT_EQ(loaded.targetparty[p][n], 0);
  // The 7 planted in each week must be overwritten on both sides of the boundary: -2 up to week 6,
  // 1 from week 7.
  for (int w = 1; w <= kWeeks; ++w) EXPECT_EQ(loaded.tutup[w], w <= 6 ? -2 : 1);
  int differing = 0;
  for (int row = 0; row < 48; ++row) {
    // Each party owns a block of 16 rows. Party 2 with manager 12 is row 27: 27 / 16 + 1 = 2 and
    // 27 % 16 = 11 = 12 - 1. A party without a manager (0) matches no row.
    const int p = row / kManagers + 1;
    const bool inForce = row % kManagers == saved.selmanager[p] - 1;
    EXPECT_EQ(loaded.mng[row][0], inForce ? loaded.mng[row][1] : 1) << row;
    differing += loaded.mng[row][0] != 1;
  }
  // At most one row per party is in force; fewer than three differ when a party has no manager or
  // its multiplier is 1.
  EXPECT_LE(differing, 3);
}

TEST_F(SavedCampaign, TheContinueLabelReadsPartyAndWeek) {
  EXPECT_FALSE(readSavedLabel(dir).valid);
  Campaign c = test::campaignInWeek(4);
  ASSERT_TRUE(scSavegame(c, dir));
  const SavedLabel label = readSavedLabel(dir);
  EXPECT_TRUE(label.valid);
  EXPECT_EQ(label.selparty, 2);
  EXPECT_EQ(label.cw, 4);

  // A week the label has no text for.
  put("savegame.ini", *test::withValue(test::textsOf(c), 0, "savovernursing", 11)[0]);
  // withValue stores 11 under the key's own offset and seals the set again, so the text is well
  // formed and only its week is past the last one, 10.
  EXPECT_FALSE(readSavedLabel(dir).valid);
}

}  // namespace
}  // namespace tw
