#pragma once
// A random source for tests: returns the values it is given, in order, and
// records every request so a test can check the order of the draws.
#include <algorithm>
#include <deque>
#include <vector>

#include "sim/core/random.h"

namespace tw::test {

struct DrawRequest {
  char kind;    // 'U' uniform, 'P' pick
  double a, b;  // range of a uniform draw
  int n;        // list length of a pick
};

class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

  // Queue further values; a pick takes the value as its index.
  ScriptedRandom& then(double value) {
    values_.push_back(value);
    return *this;
  }

  // Once the script is used up, a uniform draw gives 0 kept inside its range
  // (the "random term at 0" of a symmetric range) and a pick gives index 0.
  double uniform(double a, double b) override {
    requests.push_back({'U', a, b, 0});
    if (values_.empty()) return std::clamp(0.0, a, b);
    const double v = values_.front();
    values_.pop_front();
    return v;
  }
  int pick(int n) override {
    requests.push_back({'P', 0, 0, n});
    if (values_.empty()) return 0;
    const int v = static_cast<int>(values_.front());
    values_.pop_front();
    return std::clamp(v, 0, n - 1);
  }

  std::size_t remaining() const { return values_.size(); }
  std::vector<DrawRequest> requests;

 private:
  std::deque<double> values_;
};

}  // namespace tw::test
