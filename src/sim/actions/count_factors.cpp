// Count factors: how a party's repetition counter of an action group scales
// the action's effect.
#include "sim/actions/actions.h"

namespace tw {

namespace {
// Factor for a count of 1 (or less), 2, 3, 4, 5..10 and 11 or more.
double countFactor(int count, const double (&factors)[6]) {
  if (count <= 1) return factors[0];
  if (count <= 4) return factors[count - 1];
  if (count <= 10) return factors[4];
  return factors[5];
}

int counterOf(const int (&counters)[4][4], int party, int column) {
  if (party < 1 || party > kParties || column < 0 || column > 3) return 0;
  return counters[party][column];
}
}  // namespace

// Advertising wears out: best from the fifth to the tenth run, useless after.
double scCountadcheck(const Campaign& c, int party, int medium) {
  static constexpr double kFactors[6] = {0.7, 0.8, 0.9, 1, 1.25, 0};
  return countFactor(counterOf(c.countad, party, medium), kFactors);
}

// Party building grows stronger with practice.
double scCountman(const Campaign& c, int party, int slot) {
  static constexpr double kFactors[6] = {1, 1.2, 1.4, 1.6, 1.8, 2};
  return countFactor(counterOf(c.countman, party, slot), kFactors);
}

double scCountfund(const Campaign& c, int party, int slot) {
  static constexpr double kFactors[6] = {0.8, 0.9, 1, 1.2, 1.4, 2};
  return countFactor(counterOf(c.countfund, party, slot), kFactors);
}

}  // namespace tw
