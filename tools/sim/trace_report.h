#pragma once
// A readable account of one campaign, week by week.
#include <cstdio>

#include "sim/core/autoplay.h"

namespace tw::simtool {

class TraceReport final : public AutoplayObserver {
 public:
  explicit TraceReport(std::FILE* out) : out_(out) {}
  void afterSetUp(const Campaign& c) override;
  void afterWeek(const Campaign& c, int week) override;
  void afterTally(const Campaign& c, int verdict) override;

 private:
  void state(const Campaign& c, int column);
  std::FILE* out_;
};

}  // namespace tw::simtool
