// The agenda planner: draws candidates from each slot's list until one is
// likely enough to succeed and to stay unnoticed.
#include <vector>

#include "sim/core/flow.h"
#include "sim/rivals/rivals.h"
#include "sim/rivals/slot_plans.h"

namespace tw {

namespace {

// A candidate is taken when it is likely to work and unlikely to be found out.
bool acceptable(const Campaign& c, int n) {
  return c.chance[1][n] > 75 && c.chance[2][n] > 70;
}

// The manager's choice is always accepted, so any fair source ends a slot
// within a few draws; this many draws without an acceptable candidate can
// only come from a broken source, and the slot is then left to the manager.
constexpr int kMaxDraws = 10000;

// The specialities of managers 1..16.
const std::vector<int> kManagerCodes[kManagers + 1] = {
    {},           {12, 13, 14}, {15, 16, 17},
    {30, 31, 32}, {21, 22, 23}, {18, 19, 20},
    {24, 25, 26}, {39, 40},     {6, 7, 8, 9, 10, 11},
    {33, 34, 35}, {3, 4, 5},    {45, 46, 47, 48, 49, 50},
    {60, 61, 62}, {3, 4, 5},    {54, 55, 56},
    {57, 58, 59}, {63, 64, 65},
};

template <class Source>
void planSlot(Campaign& c, Source& rng, int p, int n) {
  // The test is read once: the list stays the same for every draw.
  const CodeList& list = slotList(c, p, n);
  int code = kManagersChoice;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    code = pickFrom(rng, list.entries, list.size);
    scChance(c, rng, code, n, p);
    if (acceptable(c, n)) break;
    code = kManagersChoice;
  }
  c.agenda[p][n] = code;
}

}  // namespace

void scAI(Campaign& c, Random& rng, int p, int n) {
  if (p < 1 || p > kParties || n < 1 || n > kSlots) return;
  // The planner makes most of a campaign's draws: the game's own generator
  // takes the path without virtual calls.
  if (GameRandom* game = asGameRandom(rng))
    planSlot(c, *game, p, n);
  else
    planSlot(c, rng, p, n);
}

int scManagerChoice(Campaign& c, Random& rng, int p) {
  const int manager = p >= 1 && p <= kParties ? c.selmanager[p] : 0;
  // Without a manager there is no speciality: the free door-to-door visit.
  if (manager < 1 || manager > kManagers) return makeCode(agenda::kDoorToDoor, 1);
  const std::vector<int>& codes = kManagerCodes[manager];
  return pickFrom(rng, codes.data(), static_cast<int>(codes.size()));
}

void pressManagersChoice(Campaign& c, Random& rng) {
  const int p = c.selparty;
  if (p < 1 || p > kParties || c.cw < 1 || c.cw > kWeeks) return;
  const int first = firstSlotOfWeek(c, c.cw);
  const int last = first + slotsInWeek(c, c.cw) - 1;
  for (int n = first; n <= last; ++n) {
    if (n < 1 || n > kSlots) continue;
    scAI(c, rng, p, n);
    if (c.agenda[p][n] == kManagersChoice) c.agenda[p][n] = scManagerChoice(c, rng, p);
    const int code = c.agenda[p][n];
    c.sel3[n] = code;
    c.sel1[n] = categoryOfCode(code);
    c.sel2[n] = positionOfCode(code);
  }
}

}  // namespace tw
