// Continuing refuses sets whose electorate was raised, whose files are
// damaged or whose values fall outside their tables, and deletes them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "saved_set.h"
#include "storage/savegame.h"
#include "storage_dir.h"

namespace tw {
namespace {

using test::textsOf;
using test::withRawText;
using test::withValue;

// The order matches the file numbers 0 to 4 in the value tests below, whose keys begin with sav,
// no, pa, pb and pc.
const char* const kFiveFiles[] = {"savegame.ini", "nopar.ini", "para.ini", "parb.ini", "parc.ini"};

// Column w holding `s01` voters in segments 0 and 1 together, `s2` in
// segment 2 and `s3` in segment 3, spread over several parties.
void setColumn(Campaign& c, int w, double s01, double s2, double s3) {
  // Clears the column for parties 0 to 3 first, so that the sums depend on nothing but the amounts
  // set below.
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) voters(c, q)[s][w] = 0;
  // The parts add up to s01: for 41,000,000 they are 1,000,000 + 39,000,000 + 1,000,000. A check
  // that skipped segment 0 or one of these parties would come out too low and miss a case at the
  // limit.
  c.voterA[0][w] = 1000000;
  c.voter0[1][w] = s01 - 2000000;
  c.voterC[1][w] = 1000000;
  c.voter0[2][w] = s2 - 500000;
  c.voterB[2][w] = 500000;
  c.voterB[3][w] = s3;
}

// In the first two cases each segment is within its own limit, so only the total decides:
// 41,000,000 + 48,000,000 + 16,000,015 is just allowed. Negative sums pass as long as they are
// finite, but -1e308 twice overflows to minus infinity and is refused.
TEST(SavedCheck, LimitsAreInclusiveAndOnlyTheSavedWeekCounts) {
  struct Case {
    double s01, s2, s3;
    bool accepted;
  } cases[] = {
      {41000000, 48000000, 16000015, true},   // total exactly 105,000,015
      {41000000, 48000000, 16000016, false},  // one voter more
      {41000000, 40000000, 10000000, true},   // segments 0 and 1 at their limit
      {41000001, 40000000, 10000000, false},
      {30000000, 48000000, 10000000, true},  // segment 2 at its limit
      {30000000, 48000001, 10000000, false},
      {30000000, 40000000, 17000000, true},  // segment 3 at its limit
      {30000000, 40000000, 17000001, false},
      {-1e308, -1e308, 0, false},             // a sum that overflows
      {-50000000, 10000000, 10000000, true},  // tested from above only
  };
  for (const Case& k : cases) {
    Campaign c = test::campaignInWeek(3);
    setColumn(c, 3, k.s01, k.s2, k.s3);
    setColumn(c, 4, 90e6, 90e6, 90e6);  // other weeks beyond every limit
    // Week 2 is also far beyond the limits, so a check that read the week before or after the
    // saved one would refuse the accepted cases.
    c.voterA[1][2] = 1e15;
    EXPECT_EQ(scCekvoter(c), k.accepted) << k.s01 << " " << k.s2 << " " << k.s3;

    // The same campaign goes through the saved texts as well, since loading must reach the same
    // verdict as the direct check.
    Campaign loaded = test::readyToLoad();
    GameRandom rng(5);
    EXPECT_EQ(loadSavedSet(loaded, rng, textsOf(c)),
              k.accepted ? LoadResult::Accepted : LoadResult::Rejected);
  }
}

using SavedRejection = test::StorageDirTest;

TEST_F(SavedRejection, ARejectedSetLeavesNoneOfItsFiles) {
  Campaign c = test::campaignInWeek(4);
  // Raises segment 2 of the saved week. Saving still succeeds, so the refusal comes only when the
  // set is opened.
  c.voter0[2][4] += 5000000;
  ASSERT_TRUE(scSavegame(c, dir));
  // This file is not one of the five and must survive their deletion.
  put("options.ini", "[options]\n");

  Campaign loaded = test::readyToLoad();
  GameRandom rng(9);
  EXPECT_EQ(scOpengame(loaded, rng, dir), LoadResult::Rejected);
  for (const char* name : kFiveFiles) EXPECT_FALSE(exists(name)) << name;
  EXPECT_FALSE(savedCampaignExists(dir));
  EXPECT_FALSE(readSavedLabel(dir).valid);
  EXPECT_TRUE(exists("options.ini"));
}

TEST_F(SavedRejection, AMissingOrDamagedCompanionFileRejectsTheSet) {
  const Campaign c = test::campaignInWeek(2);
  struct Case {
    const char* name;
    const char* what;
  } cases[] = {
      {"parb.ini", "missing"}, {"parb.ini", "bytes"},     {"parc.ini", "no section"},
      {"nopar.ini", "empty"},  {"para.ini", "too large"}, {"savegame.ini", "no section"},
  };
  for (const Case& k : cases) {
    // Saved anew for each case, because the rejection before it deleted the set.
    ASSERT_TRUE(scSavegame(c, dir));
    const std::string what = k.what;
    // Removing the file is all that the missing case does; the others then put damaged content in
    // its place.
    std::filesystem::remove(pathOf(k.name));
    // The explicit length keeps the bytes after the leading zero.
    if (what == "bytes") put(k.name, std::string("\x00\x9f[parb\n=\xff\x01", 11));
    // The key lines are well formed, but without a section header the reader drops them.
    if (what == "no section") put(k.name, "selfocus=1\nselmanager=1\n");
    if (what == "empty") put(k.name, "");
    if (what == "too large")
      put(k.name, slurp("parb.ini") + std::string(std::size_t{2} << 20, ';'));

    Campaign loaded = test::readyToLoad();
    GameRandom rng(2);
    EXPECT_EQ(scOpengame(loaded, rng, dir), LoadResult::Rejected) << k.name << " " << k.what;
    EXPECT_FALSE(savedCampaignExists(dir));
    std::filesystem::remove_all(pathOf(k.name));
  }
}

// Each case puts a single bad value into a set that is otherwise good, so the rejection can only
// come from that key. The cases cover values past either end of a range, fractions where whole
// numbers are needed, gaps inside a range such as 41 for pbpolemics, and text that is not a finite
// number.
TEST(SavedValues, ValuesOutsideTheirTablesRejectTheSet) {
  const SavedTexts good = textsOf(test::campaignInWeek(3));
  struct Case {
    int file;
    const char* key;
    double value;
    const char* raw;  // stored text in place of the value, when given
  } cases[] = {
      {0, "savmneme", 0, nullptr},
      {0, "savmneme", 4, nullptr},
      {0, "savmneme", 2.5, nullptr},
      {0, "savmneme", 0, "nan"},
      {0, "savmneme", 0, "two"},
      {0, "savovernursing", 0, nullptr},
      {0, "savovernursing", 11, nullptr},
      {0, "savovernursing", -1e300, nullptr},
      {3, "pbovermystifying", 21, nullptr},
      {3, "pbovermystifying", 0, nullptr},
      {3, "pbdefensible", 17, nullptr},
      {4, "pcexpatiated", 0, nullptr},
      {3, "pbpolemics", 41, nullptr},
      {3, "pbpolemics", 66, nullptr},
      {3, "pbpolemics", -2, nullptr},
      {3, "pbpolemics", 98, nullptr},
      {3, "pbpolemics", 3.5, nullptr},
      {3, "pbgesticulator", 4, nullptr},
      {3, "pbgesticulator", -2, nullptr},
      {3, "pbhoosegow", -1, nullptr},
      {3, "pbhoosegow", 56, nullptr},
      {3, "pbdoty", 1e9, nullptr},
      {3, "pblining", 4, nullptr},
      {3, "pblining", -1, nullptr},
      {0, "savaliphatic", 2, nullptr},
      {0, "savintransigently", 0.6, nullptr},
      {0, "savschoolroom", 1, nullptr},
      {0, "savcorbelled", 0.8, nullptr},
      {0, "savconvive", 0.5, nullptr},
      {0, "savunloafing", 0.15, nullptr},
      {3, "pboverweary", 0, "inf"},
      {1, "noungated", 0, "-inf"},
      {2, "paflatter", 0, "nan"},
      {3, "pbprealleged", 0, "1e999"},
      {3, "pbprealleged", 0, ""},
      {4, "pcspryest", 0, "12 34"},
  };
  for (const Case& k : cases) {
    // A raw text takes precedence and the value is then ignored. It is needed for text that is no
    // number at all, such as two or an empty entry.
    const SavedTexts bad =
        k.raw ? withRawText(good, k.file, k.key, k.raw) : withValue(good, k.file, k.key, k.value);
    Campaign loaded = test::readyToLoad();
    GameRandom rng(4);
    EXPECT_EQ(loadSavedSet(loaded, rng, bad), LoadResult::Rejected)
        << k.key << " " << (k.raw ? k.raw : std::to_string(k.value));
  }
}

// The counterpart of the rejections above, with values right at the edge: pbpolemics keeps 65
// where 66 is refused, and pbhoosegow keeps 55 where 56 is refused. Large or negative amounts are
// no reason for refusal in keys without such a range, as with -5000 for pbprepetition.
TEST(SavedValues, UnusualButPossibleValuesAreKept) {
  const SavedTexts good = textsOf(test::campaignInWeek(3));
  struct Case {
    int file;
    const char* key;
    double value;
  } cases[] = {
      {3, "pbpolemics", kManagersChoice},
      {3, "pbpolemics", kNotPlanned},
      {3, "pbpolemics", 65},
      {3, "pbgesticulator", kFlagCaught},
      {3, "pbprepetition", -5000},
      {3, "pbhoosegow", 55},
      {3, "pblining", 0},
      {0, "savunloafing", 0.5},
      {2, "paflatter", 1e12},
      {1, "nosurrey", 2.5e9},  // abstainers' cadre of week 1: not the saved week
  };
  for (const Case& k : cases) {
    // A fresh campaign for each case, so that nothing loaded by the one before carries over.
    Campaign loaded = test::readyToLoad();
    GameRandom rng(4);
    EXPECT_EQ(loadSavedSet(loaded, rng, withValue(good, k.file, k.key, k.value)),
              LoadResult::Accepted)
        << k.key;
  }
}

}  // namespace
}  // namespace tw
