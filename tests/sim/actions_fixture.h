#pragma once
// A campaign at the start, in a neutral world, and small readers of one week
// column, shared by the action tests.
#include <utility>
#include <vector>

#include "campaign_fixture.h"
#include "scripted_random.h"
#include "sim/actions/actions.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"

namespace tw::test {

// One week column: voters [party 0..3][segment 0..3], funds and reputation.
struct Column {
  double v[4][4]{};
  double fund[4]{};
  double rep[4]{};
};

inline Column columnOf(const Campaign& c, int w) {
  Column col;
  for (int q = 0; q <= kParties; ++q) {
    for (int s = 0; s < 4; ++s) col.v[q][s] = voters(c, q)[s][w];
    col.fund[q] = c.fund[q][w];
    col.rep[q] = c.rep[q][w];
  }
  return col;
}

// What changed in a column: after minus before.
inline Column change(const Column& before, const Column& after) {
  Column d;
  for (int q = 0; q <= kParties; ++q) {
    for (int s = 0; s < 4; ++s) d.v[q][s] = after.v[q][s] - before.v[q][s];
    d.fund[q] = after.fund[q] - before.fund[q];
    d.rep[q] = after.rep[q] - before.rep[q];
  }
  return d;
}

// The ranges of the draws a source was asked for, in order; a pick of n
// shows as (-1, n).
inline std::vector<std::pair<double, double>> drawRanges(const ScriptedRandom& rng) {
  std::vector<std::pair<double, double>> out;
  for (const auto& r : rng.requests)
    out.emplace_back(r.kind == 'U' ? std::make_pair(r.a, r.b) : std::make_pair(-1.0, 1.0 * r.n));
  return out;
}

using Ranges = std::vector<std::pair<double, double>>;

}  // namespace tw::test
