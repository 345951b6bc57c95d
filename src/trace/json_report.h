#pragma once
// The campaign as JSON lines: one object after the set-up, one after each
// week's resolution and one with the final count. Numbers read back exactly.
// With a cause ledger, each of those lines is followed by a "ledger" line
// per cause: the opening step's focus moves after the set-up, each slot and
// the drift after its week.
#include <cstdio>

#include "sim/core/autoplay.h"
#include "sim/ledger/ledger.h"

namespace tw::trace {

class JsonReport final : public AutoplayObserver {
 public:
  explicit JsonReport(std::FILE* out, const CampaignLedger* ledger = nullptr)
      : out_(out), ledger_(ledger) {}
  void afterSetUp(const Campaign& c) override;
  void afterWeek(const Campaign& c, int week) override;
  void afterTally(const Campaign& c, int verdict) override;

 private:
  void ledgerLines(int week);
  std::FILE* out_;
  const CampaignLedger* ledger_;
};

}  // namespace tw::trace
