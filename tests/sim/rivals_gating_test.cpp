// Every slot's test of the rival planner, just inside and just outside its
// limit: the rival then plans from the slot's first list or from its second,
// seen here by the list's first entry (every draw below takes index 0). An
// inverted, shifted or misread test sends a rival to the wrong list.
#include <gtest/gtest.h>

#include "campaign_fixture.h"
#include "scripted_random.h"
#include "sim/core/flow.h"
#include "sim/rivals/rivals.h"

namespace tw {
namespace {

enum class Gate {
  kNone,
  kLeaderBelow,
  kEliteBelow,
  kCadreBelow,
  kReputationBelow,
  kFundsRatioAbove,
  kLeaderAboveShareBelow,
  kEliteAboveShareBelow,
  kCadreAboveShareBelow,
};

struct SlotGate {
  int slot;
  Gate gate;
  double limit;
  double share;        // the player's survey share must be below this
  int firstWhenHolds;  // the first entry of the list taken when the test holds
  int firstOtherwise;
};

using G = Gate;
const SlotGate kSlots[] = {
    {1, G::kNone, 0, 0, 3, 3},
    {2, G::kNone, 0, 0, 0, 0},
    {3, G::kNone, 0, 0, 45, 45},
    {4, G::kNone, 0, 0, 3, 3},
    {5, G::kNone, 0, 0, 0, 0},
    {6, G::kNone, 0, 0, 45, 45},
    {7, G::kNone, 0, 0, 0, 0},
    {8, G::kLeaderBelow, 800, 0, 45, 3},
    {9, G::kEliteBelow, 775, 0, 45, 0},
    {10, G::kCadreBelow, 750, 0, 45, 12},
    {11, G::kReputationBelow, 30, 0, 12, 15},
    {12, G::kLeaderBelow, 850, 0, 12, 3},
    {13, G::kEliteBelow, 825, 0, 45, 3},
    {14, G::kCadreBelow, 775, 0, 45, 0},
    {15, G::kReputationBelow, 50, 0, 12, 6},
    {16, G::kReputationBelow, 50, 0, 12, 0},
    {17, G::kLeaderBelow, 850, 0, 12, 9},
    {18, G::kEliteBelow, 825, 0, 45, 0},
    {19, G::kCadreBelow, 775, 0, 45, 6},
    {20, G::kReputationBelow, 50, 0, 12, 3},
    {21, G::kReputationBelow, 50, 0, 12, 0},
    {22, G::kFundsRatioAbove, 4, 0, 57, 15},
    {23, G::kLeaderBelow, 850, 0, 12, 0},
    {24, G::kEliteBelow, 825, 0, 45, 6},
    {25, G::kCadreBelow, 790, 0, 45, 3},
    {26, G::kReputationBelow, 80, 0, 12, 9},
    {27, G::kReputationBelow, 110, 0, 12, 0},
    {28, G::kFundsRatioAbove, 4, 0, 57, 0},
    {29, G::kFundsRatioAbove, 4, 0, 57, 9},
    {30, G::kLeaderBelow, 850, 0, 12, 3},
    {31, G::kEliteBelow, 825, 0, 45, 6},
    {32, G::kCadreBelow, 790, 0, 45, 3},
    {33, G::kReputationBelow, 130, 0, 12, 0},
    {34, G::kFundsRatioAbove, 4, 0, 57, 0},
    {35, G::kFundsRatioAbove, 4, 0, 57, 9},
    {36, G::kLeaderAboveShareBelow, 850, 0.4, 29, 3},
    {37, G::kEliteAboveShareBelow, 825, 0.35, 19, 6},
    {38, G::kCadreAboveShareBelow, 790, 0.3, 19, 3},
    {39, G::kFundsRatioAbove, 6, 0, 57, 0},
    {40, G::kReputationBelow, 180, 0, 12, 0},
    {41, G::kFundsRatioAbove, 5, 0, 57, 0},
    {42, G::kFundsRatioAbove, 5, 0, 57, 9},
    {43, G::kLeaderAboveShareBelow, 850, 0.4, 29, 3},
    {44, G::kEliteAboveShareBelow, 825, 0.35, 27, 6},
    {45, G::kCadreAboveShareBelow, 790, 0.3, 19, 3},
    {46, G::kFundsRatioAbove, 6, 0, 57, 0},
    {47, G::kReputationBelow, 230, 0, 12, 0},
    {48, G::kFundsRatioAbove, 4, 0, 57, 0},
    {49, G::kFundsRatioAbove, 4, 0, 57, 9},
    {50, G::kLeaderAboveShareBelow, 850, 0.4, 29, 3},
    {51, G::kEliteAboveShareBelow, 825, 0.35, 27, 6},
    {52, G::kCadreAboveShareBelow, 790, 0.3, 19, 3},
    {53, G::kFundsRatioAbove, 6, 0, 57, 0},
    {54, G::kReputationBelow, 300, 0, 12, 0},
    {55, G::kReputationBelow, 350, 0, 12, 3},
};

constexpr int kPlayer = 1;
constexpr double kStartFunds = 6e9;  // a quarter, a fifth and a sixth of it are exact
constexpr double kHair = 0.1;        // of a quality or reputation point
constexpr double kShareHair = 0.001;

int weekOfSlot(const Campaign& c, int n) {
  for (int w = 1; w <= kWeeks; ++w)
    if (n >= firstSlotOfWeek(c, w) && n < firstSlotOfWeek(c, w) + slotsInWeek(c, w)) return w;
  return 0;
}

// Which side of its limit each quantity stands on.
struct Sides {
  bool quality;  // the tested quantity inside its limit
  bool share;    // the player's share below its limit
};

// Party p's state in the slot's week with the tested quantity a hair inside
// or exactly at its limit. Everything the test should not read is set to the
// other side: the other weeks' reputation and funds, the planning party's own
// survey share and the player's share in the other weeks.
Campaign stateFor(const SlotGate& g, int p, Sides sides) {
  Campaign c = test::neutralCampaign();
  c.selparty = kPlayer;
  c.cw = weekOfSlot(c, g.slot);
  const int w = c.cw;
  // The rivals far behind, so that a drawn debate is accepted.
  for (int q = 1; q <= kParties; ++q)
    if (q != p) c.leader[q] = c.elite[q] = c.cadre[q] = 100;
  c.leader[p] = c.elite[p] = c.cadre[p] = 600;
  c.init[p][4] = kStartFunds;

  const double below = sides.quality ? g.limit - kHair : g.limit;
  const double above = sides.quality ? g.limit + kHair : g.limit;
  switch (g.gate) {
    case G::kNone:
      break;
    case G::kLeaderBelow:
      c.leader[p] = below;
      break;
    case G::kEliteBelow:
      c.elite[p] = below;
      break;
    case G::kCadreBelow:
      c.cadre[p] = below;
      break;
    case G::kReputationBelow:
      for (int x = 1; x <= kWeeks; ++x) c.rep[p][x] = sides.quality ? g.limit + 100 : 0;
      c.rep[p][w] = below;
      break;
    case G::kFundsRatioAbove: {
      const double limitFunds = kStartFunds / g.limit;
      for (int x = 1; x <= kWeeks; ++x) c.fund[p][x] = sides.quality ? kStartFunds : 1;
      c.fund[p][w] = sides.quality ? limitFunds - 1000 : limitFunds;
      break;
    }
    case G::kLeaderAboveShareBelow:
      c.leader[p] = above;
      break;
    case G::kEliteAboveShareBelow:
      c.elite[p] = above;
      break;
    case G::kCadreAboveShareBelow:
      c.cadre[p] = above;
      break;
  }
  const double share = g.share > 0 ? g.share : 0.3;
  for (int x = 1; x <= kWeeks; ++x) {
    c.survey3[kPlayer][x] = sides.share ? share + 0.2 : 0;
    c.survey3[p][x] = sides.share ? share + 0.2 : 0;
  }
  c.survey3[kPlayer][w] = sides.share ? share - kShareHair : share;
  return c;
}

bool takesShare(Gate g) {
  return g == G::kLeaderAboveShareBelow || g == G::kEliteAboveShareBelow ||
         g == G::kCadreAboveShareBelow;
}

TEST(PlannerGates, EachSlotsTestJustInsideAndJustOutsideItsLimit) {
  for (const SlotGate& g : kSlots)
    for (int p : {2, 3}) {
      // A quality test alone, or a quality and a share test that must both hold.
      struct Side {
        const char* what;
        Sides sides;
        bool holds;
      };
      const Side plain[] = {{"inside", {true, true}, true}, {"at the limit", {false, true}, false}};
      const Side shared[] = {{"both inside", {true, true}, true},
                             {"quality at its limit", {false, true}, false},
                             {"share at its limit", {true, false}, false}};
      const bool withShare = takesShare(g.gate);
      const Side* sides = withShare ? shared : plain;
      const int count = withShare ? 3 : 2;
      for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message()
                     << "slot " << g.slot << ", party " << p << ", " << sides[i].what);
        Campaign c = stateFor(g, p, sides[i].sides);
        test::ScriptedRandom rng;
        scAI(c, rng, p, g.slot);
        EXPECT_EQ(c.agenda[p][g.slot], sides[i].holds ? g.firstWhenHolds : g.firstOtherwise);
      }
    }
}

}  // namespace
}  // namespace tw
