// The week report, the voting screen and the count.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/election/result_screen.h"
#include "screens_support.h"

namespace tw {
namespace {

using test::wait;

// A campaign in week `week`, party 2, entering the week report.
HeadlessGameOptions reportOf(int week) {
  HeadlessGameOptions o = test::startingAt(ScreenId::result, 2);
  o.prepare = [week](GameContext& g) {
    test::freshCampaign(g, 2);
    g.campaign.cw = week;
  };
  return o;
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

}  // namespace
}  // namespace tw
