#pragma once
// What many campaigns add up to, per party.
#include <cstdio>

#include "sim/core/autoplay.h"

namespace tw::simtool {

class Summary {
 public:
  void add(const Campaign& c, const AutoplayResult& result);
  void print(std::FILE* out) const;

 private:
  struct PartyFigures {
    long asPlayer = 0;
    long wins = 0;
    double tallySum = 0;
    double tallyMin = 0;
    double tallyMax = 0;
    long verdicts[15]{};  // entries 1..13 when the party was the player's
  };
  PartyFigures parties_[4];
  long campaigns_ = 0;
  long refusedWeeks_ = 0;
};

}  // namespace tw::simtool
