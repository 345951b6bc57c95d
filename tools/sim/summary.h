#pragma once
// What many campaigns add up to, per party.
#include <cstdio>

#include "batch.h"

namespace tw::simtool {

// The 95% Wilson score interval of `wins` successes in `n` tries, as
// fractions; [0, 1] when there were none.
struct Interval {
  double low = 0;
  double high = 1;
};
Interval wilsonInterval(long wins, long n);

class Summary {
 public:
  void add(const CampaignOutcome& o);
  void print(std::FILE* out) const;

 private:
  struct PartyFigures {
    long asPlayer = 0;
    long wins = 0;
    long winsAsPlayer = 0;  // the player's first places when it led the party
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
