#pragma once
// What the planner may choose in each agenda slot: one list, or two lists and
// a test of the planning party's state that picks between them.
#include <vector>

#include "sim/core/campaign.h"

namespace tw {

enum class SlotTest {
  kNone,
  kLeaderBelow,
  kEliteBelow,
  kCadreBelow,
  kReputationBelow,
  kFundsRatioAbove,
  // A strong quality while the player trails in the hundred survey.
  kLeaderAboveShareBelow,
  kEliteAboveShareBelow,
  kCadreAboveShareBelow,
};

struct SlotPlan {
  SlotTest test = SlotTest::kNone;
  double limit = 0;            // threshold of the quality, reputation or funds test
  double shareLimit = 0;       // the player's survey share must be below this
  std::vector<int> whenHolds;  // the only list of a slot without a test
  std::vector<int> otherwise;
};

// The plan of slot 1..55.
const SlotPlan& slotPlan(int n);
// Whether the test of slot n holds for party p this week (a slot without a
// test has only the list taken when it holds).
bool slotTestHolds(const Campaign& c, int p, int n);

}  // namespace tw
