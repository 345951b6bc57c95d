#pragma once
// What the planner may choose in each agenda slot: one list, or two lists and
// a test of the planning party's state that picks between them.
#include <initializer_list>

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

// A candidate list as fixed data, entries in their listed order.
struct CodeList {
  static constexpr int kLongest = 13;
  constexpr CodeList() = default;
  // A longer list keeps its length, which the table's check refuses.
  constexpr CodeList(std::initializer_list<int> codes) : size(static_cast<int>(codes.size())) {
    int i = 0;
    for (int code : codes)
      if (i < kLongest) entries[i++] = code;
  }
  constexpr const int* begin() const { return entries; }
  constexpr const int* end() const { return entries + size; }
  constexpr int front() const { return entries[0]; }
  int size = 0;
  int entries[kLongest]{};
};

struct SlotPlan {
  SlotTest test = SlotTest::kNone;
  double limit = 0;       // threshold of the quality, reputation or funds test
  double shareLimit = 0;  // the player's survey share must be below this
  CodeList whenHolds;     // the only list of a slot without a test
  CodeList otherwise;
};

// The plan of slot 1..55.
const SlotPlan& slotPlan(int n);
// Whether the test of slot n holds for party p this week (a slot without a
// test has only the list taken when it holds).
bool slotTestHolds(const Campaign& c, int p, int n);
// The list slot n draws from for party p this week.
const CodeList& slotList(const Campaign& c, int p, int n);

}  // namespace tw
