#pragma once
// The campaign as JSON lines: one object after the set-up, one after each
// week's resolution and one with the final count. Numbers read back exactly.
#include <cstdio>

#include "sim/core/autoplay.h"

namespace tw::trace {

class JsonReport final : public AutoplayObserver {
 public:
  explicit JsonReport(std::FILE* out) : out_(out) {}
  void afterSetUp(const Campaign& c) override;
  void afterWeek(const Campaign& c, int week) override;
  void afterTally(const Campaign& c, int verdict) override;

 private:
  std::FILE* out_;
};

}  // namespace tw::trace
