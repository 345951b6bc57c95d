#pragma once
// A random source for tests that passes every draw on to another and counts
// them, so a test can pin how many draws a campaign makes or check that a
// step draws nothing.
#include "sim/core/random.h"

namespace tw::test {

class CountingRandom final : public Random {
 public:
  explicit CountingRandom(Random& source) : source_(source) {}
  double uniform(double a, double b) override {
    ++draws;
    return source_.uniform(a, b);
  }
  int pick(int n) override {
    ++draws;
    return source_.pick(n);
  }
  long draws = 0;

 private:
  Random& source_;
};

}  // namespace tw::test
