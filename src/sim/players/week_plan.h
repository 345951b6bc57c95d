#pragma once
// One week's plan for the player's slots: a code and a target per slot.
#include "sim/core/campaign.h"

namespace tw {

// Every code a slot may hold: the 22 types at their levels, the hijack
// without a third.
inline constexpr int kLegalCodeCount = kCodes - 1;
inline constexpr int kLegalCodes[kLegalCodeCount] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43, 44,
    45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65,
};

struct WeekPlan {
  static constexpr int kMostSlots = 8;
  int first = 0;  // the week's first slot
  int count = 0;
  int codes[kMostSlots]{};
  int targets[kMostSlots]{};  // the rival each slot is aimed at

  // Whether a slot before `slot` holds `code`.
  bool holdsBefore(int code, int slot) const {
    for (int i = 0; i < slot; ++i)
      if (codes[i] == code) return true;
    return false;
  }
  // Whether a slot other than `slot` holds `code`.
  bool holdsElsewhere(int code, int slot) const {
    for (int i = 0; i < count; ++i)
      if (i != slot && codes[i] == code) return true;
    return false;
  }
};

// The player's slots of week `cw` as they stand.
WeekPlan weekPlanOf(const Campaign& c);
// Puts a plan into the player's agenda, targets and planner selections.
void applyWeekPlan(Campaign& c, const WeekPlan& plan);

}  // namespace tw
